#include <gmock/gmock.h>

#include <string>

#include "core/text/LineBreaks.h"
#include "core/text/Utf8.h"

namespace {

/// Whether a line has no more than `most` characters.
Elide::Fits AtMost(std::size_t most) {
    return [most](std::u32string_view line) { return line.size() <= most; };
}

std::string Laid(const std::string& sentence, std::size_t most) {
    return Utf8::Encode(LineBreaks::AtPauses(Utf8::Decode(sentence), U" ，。\n", AtMost(most)));
}

TEST(LineBreaksTest, ALineBreaksOnlyAfterAPauseAndTakesAsManyPiecesAsFit) {
    struct Case {
        const char* sentence;
        std::size_t most;
        const char* laidOut;
    };
    const Case cases[] = {
        {"一二，三四。五六", 8, "一二，三四。五六"},
        {"一二，三四。五六", 6, "一二，三四。\n五六"},
        {"一二，三四。五六", 3, "一二，\n三四。\n五六"},
        // The space where a line breaks gives way to the break, and no empty line follows a piece too wide.
        {"see the folder /a/very/long/one。", 10, "see the\nfolder\n/a/very/long/one。"},
        // A line break among the pauses ends its line, wherever the room.
        {"一，\n二，三", 10, "一，\n二，三"},
        {"", 4, ""},
    };
    for (const auto& [sentence, most, laidOut] : cases) EXPECT_EQ(Laid(sentence, most), laidOut) << sentence;
}

}  // namespace
