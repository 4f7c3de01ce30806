/*
 * Checks the text helpers: lists of numbers read from table cells, joined texts, numbers shown to
 * the player, and UTF-8. The lenient list readers turn a bad piece into 0, while the strict ones
 * throw. Tables of cases pair an input with its expected result, and a failure prints the input.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/text/NumberText.h"
#include "core/text/StringExtend.h"
#include "core/text/StringList.h"
#include "core/text/Utf8.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Pair, testing::PrintToString;
using namespace std::string_literals;

TEST(StringExtendTest, AListCellGivesOneNumberAPiece) {
    // An empty cell has no pieces, but a blank one has a single piece that reads as 0. Spaces
    // around a number are ignored and spaces inside it are not, so " 7 " is 7 and "1 2" is 0. A
    // number too large for 32 bits becomes 0 and does not wrap, and a piece keeps its place even
    // when it is empty.
    const std::map<std::string, std::vector<int>> cases{
        {"", {}},
        {" ", {0}},
        {"1,,3", {1, 0, 3}},
        {"1,", {1, 0}},
        {" 7 ,x,1.5,0x10,1 2", {7, 0, 0, 0, 0}},
        {"-4,+9,+-9,+", {-4, 9, 0, 0}},
        {"2147483647,2147483648", {2147483647, 0}},
        {"1001,5|1002,3", {1001, 0, 3}},
    };
    for (const auto& [cell, numbers] : cases)
        EXPECT_EQ(StringExtend::GetIntArray(cell, ','), numbers) << cell;

    EXPECT_THAT(StringExtend::GetFloatArray("0.5|x|-2e1"), ElementsAre(0.5f, 0, -20));
    EXPECT_THAT(StringExtend::SimpleSplit("1,2||3"),
                ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3)));
}

TEST(StringExtendTest, StrictReadersThrow) {
    EXPECT_THAT(StringExtend::Simple1ParseString("1,2|3, 4"), ElementsAre(Pair(1, 2), Pair(3, 4)));
    EXPECT_THROW(StringExtend::Simple1ParseString("1,2|3"), std::invalid_argument);
    EXPECT_THROW(StringExtend::Simple1ParseString("1,x"), std::invalid_argument);
    EXPECT_THROW(StringExtend::GetFloat(""), std::invalid_argument);
}

TEST(StringExtendTest, JoinedTextsHaveNoTrailingSeparator) {
    const auto format = [](int key, char value) { return std::to_string(key) + value; };
    EXPECT_EQ(StringExtend::GetString(std::map{std::pair{1, 'a'}, {2, 'b'}}, format, ';'), "1a;2b");
    EXPECT_EQ(StringExtend::GetString(std::map<int, char>(), format, ';'), "");

    StringList lines;
    // Clearing an empty list is allowed.
    lines.TryClearLastLine();
    lines.AppendLine("攻击\n");
    lines.TryClearLastLine();
    lines.Append("防御");
    // The text does not end in a line break now, so this must leave it whole.
    lines.TryClearLastLine();
    EXPECT_EQ(lines.ToString(), "攻击\n防御");
}

TEST(NumberTextTest, EveryHalfPercentRoundsAwayFromZero) {
    // A percent is 100 units, so 1249 shows as 12%, 1250 as 13% and -1250 as -13%. Every step is
    // tried, as an error of binary fractions would show at some halves and not at others.
    for (int percent = 0; percent < 1000; ++percent) {
        const auto rounded = std::to_string(percent + 1) + "%";
        ASSERT_EQ(StringExtend::ToPercentage(percent * 100 + 49), std::to_string(percent) + "%");
        ASSERT_EQ(StringExtend::ToPercentage(percent * 100 + 50), rounded);
        ASSERT_EQ(StringExtend::ToPercentage(-percent * 100 - 50), "-" + rounded);
    }
    // A negative value that rounds to nothing must not show as "-0%".
    EXPECT_EQ(StringExtend::ToPercentage(-1), "0%");
}

TEST(NumberTextTest, FractionsShowWithoutBinaryNoise) {
    EXPECT_EQ(NumberText::Fixed(9.96f, 1), "10.0");
    // The decimal half counts as exact and rounds away from zero, although binary cannot hold
    // 0.045 exactly.
    EXPECT_EQ(NumberText::Fixed(-0.045, 2), "-0.05");
    EXPECT_EQ(NumberText::Fixed(-0.004f, 1), "0.0");
    EXPECT_EQ(NumberText::Fixed(1e10f), "10000000000");
    EXPECT_EQ(NumberText::Fixed(HUGE_VALF), "Infinity");
    EXPECT_EQ(NumberText::General(1.1f), "1.1");
    EXPECT_EQ(NumberText::General(2.0), "2");
}

TEST(Utf8Test, CountsAndCutsCharacters) {
    const auto text = "aé闲😀"s;
    EXPECT_EQ(Utf8::Decode(text), U"aé闲😀");
    EXPECT_EQ(Utf8::Encode(U"aé闲😀"), text);
    // The four characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10.
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Left(text, 3), "aé闲");
    EXPECT_EQ(Utf8::Trim("\u3000 林 远\n"), "林 远");
    EXPECT_EQ(Utf8::Trim(" \t"), "");
}

TEST(Utf8Test, ReadsAnyFileAsValidText) {
    // The byte order mark chooses the encoding. The UTF-32 little-endian mark begins with the
    // UTF-16 one, so the longer has to be tried first. The literals with zero bytes need the s
    // suffix, or they would end at the first zero.
    const std::map<std::string, std::string> cases{
        {"\xEF\xBB\xBF闲", "闲"},
        {"\xFF\xFE\xF2\x95\x3D\xD8\x00\xDE"s, "闲😀"},
        {"\xFE\xFF\xD8\x3D\x00z\x00"s, "\uFFFDz\uFFFD"},
        {"\xFF\xFE\0\0\x00\xF6\x01\x00"s, "😀"},
        {"\0\0\xFE\xFF\0\0\x95\xF2\0\x11\0\0"s, "闲\uFFFD"},
        {"\xE9\x97z\xE9", "\uFFFDz\uFFFD"},                // cut short
        {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last character
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Utf8::FromFileBytes(bytes), text) << PrintToString(bytes);
}

}  // namespace
