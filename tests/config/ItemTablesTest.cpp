/*
 * Loads hand-written rows over the fixture's tables and checks how item, task and constant rows
 * are read: the texts they show, the attributes they roll, the limits they heed and the errors
 * they raise. Each test puts its rows with PutRows and then asks ConfigManager for them. PutRows
 * also loads, so anything staged with tables.Put has to come before it. Errors logged on loading
 * are taken from the log and compared.
 */
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace SmallGame;
using enum BattleAttrType;

namespace {

class ItemTables : public ConfigFixture {
protected:
    static const ItemInfoConfig& ItemRow(int id) { return ConfigManager::Require<ItemInfoConfig>(id); }

    template <class Entries>
    static std::vector<std::string> Texts(const Entries& entries) {
        std::vector<std::string> texts;
        for (const auto& entry : entries) texts.push_back(entry.ToString());
        return texts;
    }
};

TEST_F(ItemTables, DescribeEveryEffectAndLimit) {
    PutRows("ItemInfo", R"({"Id": 1, "UseLimit": "1,2,0|2,2,0|3,5,0|4,6,0|5,1,10",
        "UseEffect": "1,3600,0|2,5,0|3,6,0|4,1250,0|5,10001,0|6,1,0|7,9,0|8|9,1,0|10,1010001,3|11|12"})");
    EXPECT_THAT(
        Texts(ItemRow(1).GetItemUseLimits()),
        ElementsAre("境界限制:筑基", "丹师以上", "5级以上", "修为等级限制:6级", "修为等级限制:1级到10级"));
    // Rates are in ten-thousandths and are rounded to a whole percent, so 1250 is 12.5% and shows
    // as 13%. Effects 8, 11 and 12 stand without arguments and still parse.
    EXPECT_THAT(
        Texts(ItemRow(1).GetItemUseEffects()),
        ElementsAre("修炼时间:+3600秒", "生命:+5", "真气:+6", "境界突破时概率提升:+13%", "学会技能:斩击",
                    "学会丹方:聚气丹", "灵宠修为:+9", "随机获取一个灵兽", "学会功法:铁骨功",
                    "获取奖励:灵草*3", "灵兽技能等级重新随机", "灵兽资质数值重新随机"));

    PutRows("ItemInfo", R"({"Id": 1, "UseEffect": "13,0,0|"})");
    const auto& effects = ItemRow(1).GetItemUseEffects();
    EXPECT_THAT([&] { effects.at(0).ToString(); }, ThrowsMessage<std::exception>(StrEq("TODO:13")));
    // The trailing bar yields a second, empty entry. Building the list succeeds, and only asking
    // that entry for its type throws. The size is asserted because the next line indexes the entry
    // unchecked.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_THROW(effects[1].type(), std::out_of_range);
}

TEST_F(ItemTables, DescribeTasks) {
    PutRows(
        "TaskInfo",
        R"({"Id": 1, "Target": "1,1041001,2|2,101,5|3,5,0|4,1,0|5,2,0|6,3,0", "Rewards": "1,1010001,2|2,1,500|3,2,7"})");
    const auto& task = ConfigManager::Require<TaskInfoConfig>(1);
    EXPECT_THAT(Texts(task.GetTargets()),
                ElementsAre("收集道具:<color=#2FCC00>法宝碎片</color>*2", "击杀怪物:灰狼*5", "战斗胜利5次",
                            "炼丹成功1次", "采集灵草2次", "炼器成功3次"));
    EXPECT_THAT(Texts(task.GetRewards()), ElementsAre("<color=#ffffff>灵草</color>*2", "修为*500", "仙石*7"));
    EXPECT_THAT([] { ConfigManager::GetMoneyName(3); },
                ThrowsMessage<std::exception>(StrEq("未处理的货币类型:3")));
    EXPECT_THROW(ConfigManager::GetExpName(0), std::out_of_range);
}

TEST_F(ItemTables, ForgingMaterialsRollTheirGroups) {
    tables.Put("AttrGroup", R"({"Id": 9})");
    PutRows("ItemInfo",
            R"([{"Id": 1, "IsForgeMat": 1, "Attrs": "2|1|2"}, {"Id": 2, "IsForgeMat": 2, "Attrs": "1"},
                            {"Id": 3, "IsForgeMat": 1, "Attrs": "1|9", "UseEffect": "8"}])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("词条组为空:9", HasSubstr("AttrGroupConfig 9")));

    // Groups are joined in the order of Attrs and repeats are kept: 2|1|2 gives two types, then
    // one, then the same two again.
    EXPECT_THAT(ItemRow(1).GetBattleAttrTypes(),
                ElementsAre(Health, PhysicalDefense, PhysicalDamage, Health, PhysicalDefense));
    EXPECT_EQ(ItemRow(1).GetAttrsString(), "防御类\n攻击类\n防御类");
    EXPECT_THAT(ItemRow(Item::Fang).GetBattleAttrTypes(), ElementsAreArray(AllBattleAttrTypes));
    EXPECT_EQ(ItemRow(Item::Fang).GetAttrsString(), "所有词条");
    EXPECT_EQ(ItemRow(Item::Silver).GetForgeValue(), 20);

    EXPECT_THAT(ItemRow(2).GetBattleAttrTypes(), IsEmpty());
    EXPECT_THAT([] { ItemRow(2).GetForgeValue(); },
                ThrowsMessage<std::exception>(StrEq("该道具不是炼器材料:2")));
    // One empty group costs the item all its types, even those of group 1, but the row itself
    // stays loaded.
    EXPECT_THAT(ItemRow(3).GetBattleAttrTypes(), IsEmpty());
    EXPECT_TRUE(ItemRow(3).IsExistEffect(UseEffectType::RandomPet));
}

TEST_F(ItemTables, BreakthroughAidsHeedTheFirstLimitOfEachKind) {
    PutRows(
        "ItemInfo",
        R"({"Id": 1, "UseEffect": "7,200,0|4,500,0|4,900,0", "UseLimit": "5,11,20|4,25,0|5,1,30|4,26,0"})");
    // Only the first limit of each kind counts, and meeting either kind is enough: 11 to 20 by
    // 5,11,20, or exactly 25 by 4,25,0. Levels 10, 21 and 26 would pass only by the later limits,
    // which are ignored, as is the second rate, 900.
    for (const int level : {11, 20, 25}) EXPECT_EQ(ItemRow(1).IsCultivationUpProItem(level), 500) << level;
    for (const int level : {10, 21, 26}) EXPECT_FALSE(ItemRow(1).IsCultivationUpProItem(level)) << level;

    EXPECT_EQ(ItemRow(1).TryGetPetExp(), 200);
    EXPECT_FALSE(ItemRow(1).GetPetExpValue()) << "only pills feed pets";
    EXPECT_EQ(ItemRow(Item::PetPill).GetPetExpValue(), 100);
}

TEST_F(ItemTables, ConstantsMatchAsTextsAndTheFirstWins) {
    PutRows(
        "Const",
        R"([{"Id": 50, "Type": "法宝类型", "Value": "2", "Name": "后来者"}, {"Id": 51, "Type": "法宝类型", "Value": "04"}])");
    // Row 50 repeats a value that an earlier row names, and the earlier name stays. Row 51 does
    // not match because 04 and 4 differ as texts.
    EXPECT_EQ(ConfigManager::GetEquipTypeName(2), "防御");
    EXPECT_ANY_THROW(ConfigManager::GetEquipTypeName(4));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("找不到ConstConfig: type:法宝类型 value:4"));
}

}  // namespace
