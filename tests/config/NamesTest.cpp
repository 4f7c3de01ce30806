/*
 * Checks the forbidden word list and the random names of people and sects. Tests that set a word
 * list do so before LoadTables, which reads it. The name tests draw often enough for every
 * expected part to turn up, and assert on what the large sample holds and lacks.
 */
#include <set>

#include "config/names/ClanNameHelper.h"
#include "config/names/GetNameHelper.h"
#include "core/text/Utf8.h"
#include "support/config/ConfigFixture.h"

using namespace testing;

namespace {

using Names = ConfigFixture;

TEST_F(Names, ForbiddenWordsAreTrimmedLinesThatMatchExactly) {
    tables.SetForbiddenWords("外挂\r\n\r\n   \n\u3000cheat \r\n");
    LoadTables();
    // Both words occur, and the one listed first is reported, not the one met first in the text. A
    // blank line kept as a word would match every text.
    EXPECT_EQ(ConfigManager::CheckSensitiveWords("cheat卖外挂"), "外挂");
    EXPECT_EQ(ConfigManager::CheckSensitiveWords("cheater"), "cheat");
    EXPECT_FALSE(ConfigManager::CheckSensitiveWords("Cheat 外 挂"));
}

TEST_F(Names, PeopleAreNamedFromTheSetOfTheirSexAndAvoidForbiddenWords) {
    tables.SetForbiddenWords("伟\n司马");
    LoadTables();

    std::string men;
    std::string women;
    std::set<std::size_t> lengths;
    for (int i = 0; i < 3000; ++i) {
        const auto man = GetNameHelper::GetManName();
        lengths.insert(Utf8::Length(man));
        // The space keeps the end of one name and the start of the next from forming a word, and
        // lets a part with a trailing space match only at the end of a name.
        men += man + " ";
        women += GetNameHelper::GetWomanName() + " ";
    }
    EXPECT_THAT(lengths, ElementsAre(2, 3, 4));
    for (const auto* part : {"刚", "弘 ", "赵", "南宫"}) EXPECT_TRUE(men.find(part) != men.npos) << part;
    for (const auto* part : {"伟", "司马", "娟"}) EXPECT_TRUE(men.find(part) == men.npos) << part;
    EXPECT_TRUE(women.find("娟") != women.npos && women.find("刚") == women.npos);
}

TEST_F(Names, SectsAreNamedBySide) {
    std::set<std::string> righteous;
    std::set<std::string> demonic;
    for (int i = 0; i < 1000; ++i) {
        righteous.insert(ClanNameHelper::GetName(ClanType::ZhengDao));
        demonic.insert(ClanNameHelper::GetName(ClanType::MoDao));
    }
    EXPECT_THAT(righteous, AllOf(SizeIs(36), Contains("罗烟宫")));
    EXPECT_THAT(demonic, AllOf(SizeIs(32), Contains("万妖谷")));
}

}  // namespace
