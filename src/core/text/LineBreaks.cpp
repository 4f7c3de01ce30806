#include "core/text/LineBreaks.h"

namespace LineBreaks {

std::u32string AtPauses(std::u32string_view sentence, std::u32string_view pauses, const Elide::Fits& fits) {
    const auto withoutEndSpace = [](std::u32string line) {
        if (line.ends_with(U' ')) line.pop_back();
        return line;
    };
    std::u32string laidOut;
    std::u32string line;
    std::u32string piece;
    const auto place = [&] {
        if (!line.empty() && !fits(withoutEndSpace(line + piece))) {
            laidOut += withoutEndSpace(std::move(line)) + U'\n';
            line.clear();
        }
        line += piece;
        piece.clear();
        if (line.ends_with(U'\n')) {
            laidOut += line;
            line.clear();
        }
    };
    for (const auto character : sentence) {
        piece += character;
        if (pauses.find(character) != std::u32string_view::npos) place();
    }
    if (!piece.empty()) place();
    return laidOut + line;
}

}  // namespace LineBreaks
