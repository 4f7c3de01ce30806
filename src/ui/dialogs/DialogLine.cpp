#include "ui/dialogs/DialogLine.h"

#include <variant>

#include "core/text/Utf8.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIManager.h"

Elide::Fits FitsADialogLine() {
    const auto measure = UIManager::Canvas()->Find("dialogLine");
    const auto room = measure->view().GetOr<double>("width");
    return [measure, room](std::u32string_view text) {
        const auto width = measure->view().Call("widthOf", {Utf8::Encode(text)});
        return !std::holds_alternative<double>(width) || std::get<double>(width) <= room;
    };
}

std::string InDialogLines(std::string_view sentence) {
    const auto fits = FitsADialogLine();
    const auto isPause = [](char32_t character) {
        return std::u32string_view(U" ，。：；！？").find(character) != std::u32string_view::npos;
    };
    const auto withoutEndSpace = [](std::u32string line) {
        if (line.ends_with(U' ')) line.pop_back();
        return line;
    };
    std::u32string laidOut;
    std::u32string line;
    std::u32string piece;
    const auto place = [&] {
        if (!line.empty() && !fits(withoutEndSpace(line + piece))) {
            // The space where the line breaks gives way to the break.
            laidOut += withoutEndSpace(std::move(line)) + U'\n';
            line.clear();
        }
        line += piece;
        piece.clear();
    };
    for (const auto character : Utf8::Decode(sentence)) {
        piece += character;
        if (isPause(character)) place();
    }
    place();
    return Utf8::Encode(laidOut + line);
}
