/*
 * Checks which colour notations are read, and that a colour is written as eight digits with
 * opacity last.
 */
#include "engine/Color.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Short forms double each digit, so #f80 is FF8800; a wrong length, a bad digit or a missing #
// gives no colour.
TEST(ColorTest, ReadsEveryHtmlFormAndWritesOpacityLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"#2fCC00", "2FCC00FF"}, {"#11223344", "11223344"}, {"#f80", "FF8800FF"}, {"#f808", "FF880088"},
        {"blue", "0000FFFF"},    {"#12345", "none"},        {"#12345g", "none"},  {"#", "none"},
        {"2FCC00", "none"},
    };
    for (const auto& [html, expected] : cases) {
        const auto color = Color::Parse(html);
        EXPECT_EQ(color ? color->ToHex() : "none", expected) << html;
    }
}

}  // namespace
}  // namespace Engine
