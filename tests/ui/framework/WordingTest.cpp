/*
 * Checks the texts that the client builds from config rows and the player's synced state: money
 * amounts, item names and descriptions, use limits and task targets. Except for money, the tests
 * push server messages or replace config rows first and then call the text functions directly,
 * with no page open. A kind of limit or target that the code doesn't handle counts as unmet and
 * logs an error, which the tests take from the log.
 */
#include <gmock/gmock.h>

#include "protocol/codes/ShortNames.h"
#include "support/client/ClientFixture.h"
#include "support/config/SmallGame.h"
#include "ui/text/CommonText.h"
#include "ui/text/ItemText.h"
#include "ui/text/TaskText.h"

using testing::ElementsAre;
using testing::Field;
using testing::MatchesRegex;

namespace {

// Digits are cut, not rounded: 1999 gives 1.9 thousand, and 999'999 stays at 99.9 of its unit
// instead of reaching 100.0. Negative amounts get no unit, however large.
TEST(MoneyText, TruncatesToOneDecimalOfTheLargestUnit) {
    const std::pair<std::int32_t, const char*> cases[] = {{-2000, "-2000"},       {999, "999"},
                                                          {1000, "1.0千"},        {1999, "1.9千"},
                                                          {10'000, "1.0万"},      {999'999, "99.9万"},
                                                          {1'000'000, "1.0百万"}, {99'999'999, "99.9百万"},
                                                          {100'000'000, "1.0亿"}, {2'147'483'647, "21.4亿"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GetMoneyText(number), text);
}

class Wording : public ClientFixture {
protected:
    static const ItemInfoConfig& Item(int id) { return ConfigManager::Require<ItemInfoConfig>(id); }
};

TEST_F(Wording, UseLimitsIncludeTheirBounds) {
    Push<SYNC_ALL_DATA>("levels { type: 1 lv: 12 } levels { type: 4 lv: 2 }");
    // The first number is the kind of limit, the rest its bounds. Kinds 1 and 2 compare the level
    // of type 4, which is 2: at most and at least. Kinds 3 and 4 compare the level of type 1,
    // which is 12: at least and at most. Kind 5 is a range with both ends included, so 12 to 12 is
    // met.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{1, 2}, true},      {{1, 1}, false},     {{2, 2}, true},      {{2, 3}, false},
        {{3, 12}, true},     {{3, 13}, false},    {{4, 12}, true},     {{4, 11}, false},
        {{5, 12, 12}, true}, {{5, 1, 11}, false}, {{5, 13, 20}, false}};
    for (const auto& [args, isMet] : cases)
        EXPECT_EQ(CheckLimit({{args}}), isMet) << testing::PrintToString(args);

    EXPECT_FALSE(CheckLimit({{{9, 1}}}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TODO:9"));
}

TEST_F(Wording, AnUnmetLimitIsRedAndBarsTheItem) {
    // Two limits of kind 3, at least 1 and at least 5. The first is met and shown in white, the
    // second is not and shown in red; a single unmet limit is enough to bar the item.
    PutRows("ItemInfo", R"({"Id": 2011001, "UseLimit": "3,1,0|3,5,0"})");
    const auto& pill = Item(SmallGame::Item::ExpPill);
    EXPECT_THAT(GetLimitName(pill),
                MatchesRegex("<color=#FFFFFFFF>[^<]+</color>\n<color=#FF5D5DFF>[^<]+</color>"));
    EXPECT_FALSE(CheckUseItem(pill));

    const auto& egg = Item(SmallGame::Item::PetEgg);
    EXPECT_EQ(GetLimitName(egg), "无");
    EXPECT_TRUE(CheckUseItem(egg));
}

TEST_F(Wording, AnItemIsDescribedByItsKind) {
    // Matches a row by its label alone, for rows whose value doesn't matter to the test.
    const auto label = [](const char* text) { return Field(&InfoRow::label, text); };
    EXPECT_THAT(GetItemInfos(Item(SmallGame::Item::Herb)),
                ElementsAre(label("名称:"), InfoRow{"类型:", "材料"}));
    EXPECT_THAT(GetItemInfos(Item(SmallGame::Item::Silver)),
                ElementsAre(label("名称:"), label("类型:"), label("炼器属性:"), InfoRow{"等阶:", "2阶"}));
    EXPECT_THAT(GetItemInfos(Item(SmallGame::Item::ExpPill)),
                ElementsAre(label("名称:"), label("类型:"), InfoRow{"使用效果:", "修炼时间:+600秒"},
                            label("使用条件:")));
    EXPECT_EQ(GetItemDesc(Item(SmallGame::Item::Iron)), "暂无描述\n");

    const auto& book = Item(SmallGame::Item::GongFaBook);
    EXPECT_THAT(GetItemDesc(book),
                MatchesRegex("暂无描述\n修炼等级:.+\n最大等级:.+\n修炼速度:.+\n提供属性:.+\n"));
    EXPECT_EQ(GetItemName(book), "铁骨功法");
    // The same config row now gets a different name, because the name also depends on what the
    // player has learned.
    Push<SYNC_ALL_DATA>("gongfas { config_id: 1 }");
    EXPECT_EQ(GetItemName(book), "铁骨功法(已学会)");
}

TEST_F(Wording, EachTaskTargetReadsItsOwnCounter) {
    // Each target is a kind and the number needed. The counters below all differ, so a target that
    // read the wrong one would show the wrong number.
    PutRows("TaskInfo", R"({"Id": 1001001, "Target": "3,2,0|4,2,0|5,2,0|6,5,0"})");
    PB_TASK task;
    task.set_battle_win_count(1);
    task.set_alchemy_suc_count(2);
    task.set_collect_plant_count(3);
    task.set_forging_suc_count(4);
    // A target is green from the moment the counter equals the need, and the counter isn't cut
    // down to it: 3 of 2 is shown as it is.
    EXPECT_EQ(GetTaskTargetString(ConfigManager::Require<TaskInfoConfig>(SmallGame::Task::WinBattles), task),
              "战斗胜利2次<color=#FF5D5DFF>(1/2)</color>\n"
              "炼丹成功2次<color=#00BB00FF>(2/2)</color>\n"
              "采集灵草2次<color=#00BB00FF>(3/2)</color>\n"
              "炼器成功5次<color=#FF5D5DFF>(4/5)</color>");

    EXPECT_FALSE(CheckTaskTargetState({{{2, 101, 0}}}, task).isReached);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TODO:Kill"));
}

}  // namespace
