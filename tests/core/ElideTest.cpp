#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "core/text/Elide.h"
#include "core/text/Utf8.h"

namespace {

/// A font in which capitals, spaces and Chinese characters draw twice as wide as anything else.
double WidthOf(std::u32string_view text) {
    double width = 0;
    for (const auto letter : text)
        width += (letter >= U'A' && letter <= U'Z') || letter == U' ' || letter >= 0x2E80 ? 2 : 1;
    return width;
}

Elide::Fits Within(double room) {
    return [room](std::u32string_view text) { return WidthOf(text) <= room; };
}

TEST(ElideTest, TheMiddleGivesWayForAsManyCharactersAsAreKeptOrFit) {
    EXPECT_EQ(Elide::Middle(U"abcdef", 3), U"a…ef");
    EXPECT_EQ(Elide::Middle(U"abcdef", 0), U"…");
    EXPECT_EQ(Elide::Middle(U"abcdef", 6), U"abcdef");
    EXPECT_EQ(Elide::Middle(U"abcdefgh", Within(8)), U"abcdefgh");
    EXPECT_EQ(Elide::Middle(U"abcdefgh", Within(7)), U"abc…fgh");
    EXPECT_EQ(Elide::Middle(U"ABCDEFGH", Within(7)), U"A…GH");
    EXPECT_EQ(Elide::Middle(U"abcdefgh", Within(0)), U"…");
}

TEST(ElideTest, APathKeepsItsEndsAndAsManyNamesBesideThemAsFit) {
    const std::tuple<const char*, std::string, double, std::string> cases[] = {
        {"whole", "/home/lin/saves", 15, "/home/lin/saves"},
        {"names-from-both-ends", "/home/a/b/c/d/e/f/saves", 19, "/home/a/b/…/f/saves"},
        {"one-end-full", "/home/abcdefghij/b/c/saves", 20, "/home/…/b/c/saves"},
        {"capitals-draw-wider", "/MY DOCUMENTS/WEEKLY BACKUP/GAME SAVES FROM WINDOWS", 80,
         "/MY DOCUMENTS/…/GAME SAVES FROM WINDOWS"},
        // No name is left out between two, so no "…" stands between them; each loses its own middle.
        {"two-long-names", "/abcdefghij/klmnopqrst", 12, "/ab…ij/kl…st"},
        {"a-long-first-name", "/abcdefghijklmnopqrst/x/y", 14, "/abcd…qrst/…/y"},
        {"a-long-last-name", "/x/y/abcdefghijklmnopqrst", 14, "/x/…/abcd…qrst"},
        {"one-name", "/abcdefghij", 8, "/abc…hij"},
        {"chinese", "/坚果云/闲云存档备份闲云存档备份", 22, "/坚果云/闲云存…档备份"},
        {"nothing-fits", "/abc/def", 2, "/…/…"},
        {"relative", "a/b/c/d", 5, "a/…/d"},
    };
    for (const auto& [name, path, room, shortened] : cases) {
        const auto result = Elide::Path(Utf8::Decode(path), Within(room));
        EXPECT_EQ(Utf8::Encode(result), shortened) << name;
        if (name != std::string_view("nothing-fits")) {
            EXPECT_LE(WidthOf(result), room) << name;
        }
    }
}

}  // namespace
