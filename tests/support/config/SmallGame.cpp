// A whole game in round numbers, for the tests of the rules: three realms, a handful of everything else.
// Cells left out at the end of a row are empty. A chance of 10001 never fails.

#include <fmt/format.h>

#include "config/GameEnums.h"
#include "support/config/TestTables.h"

namespace {

/// The rows that `row(n)` gives for n from 1 to `count`.
template <class Row>
std::string RowsUpTo(int count, Row row) {
    std::string rows;
    for (int n = 1; n <= count; ++n) rows += row(n);
    return rows;
}

}  // namespace

void TestTables::DefineLevels() {
    // Level n is called "n级", costs 100 n to leave, and earns 10 n a round for up to an hour.
    Define("GradeInfo", "Id Name UpExp ExpSpeed State MaxCultivationTime UpProbability",
           RowsUpTo(30, [](int n) {
               return fmt::format(R"([{0}, "{0}级", {1}, {2}, {3}, 3600, 10001])", n, 100 * n, 10 * n,
                                  (n + 9) / 10);
           }));
    Define("PetInfo", "Id UpExp", RowsUpTo(30, [](int n) { return fmt::format("[{}, {}]", n, 100 * n); }));
    Define("CultivationInfo", "Id Name", R"([1, "炼气"] [2, "筑基"] [3, "金丹"])");
    Define("StateInfo",
           "Id MatSellLimit PlantAddTime ExpDanUseCount ForgeValue MatForgeValue EquipValue EquipCount "
           "GongfaCount",
           R"(
        [1, 1000, 600,  5,  30, 10, 0, 3, 2]
        [2, 2000, 1200, 10, 60, 20, 0, 3, 2]
        [3, 3000, 1800, 15, 90, 30, 0, 4, 3])");
    Define("GongFaInfo", "Id Name Quality LvLimit Level CultivationSpeed Attr", R"(
        [2039999, "吐纳术", 1, 1,  1, 10000, "1"]
        [1,       "铁骨功", 2, 1,  1, 15000, "1|5"]
        [2,       "疾风诀", 3, 11, 2, 20000, "2"])");
}

void TestTables::DefineAttributes() {
    // At level n, Health and Hit are 1000 n and every other attribute is 100 n, so equals never miss.
    // Every weight is 100%, and an attribute is called by its English name.
    std::string columns = "Id";
    for (const auto type : AllBattleAttrTypes) columns += " " + EnumName(type);
    Define("BattleAttrNumber", columns, RowsUpTo(30, [](int n) {
               std::string row = fmt::format("[{}", n);
               for (const auto type : AllBattleAttrTypes) {
                   const bool isLarge = type == BattleAttrType::Health || type == BattleAttrType::Hit;
                   row += fmt::format(", {}", (isLarge ? 1000 : 100) * n);
               }
               return row + "]";
           }));
    Define("BattleAttr", "Id Name CultivationValue EquipValue GongFaValue", RowsUpTo(26, [](int n) {
               return fmt::format(R"([{}, "{}", 10000, 10000, 10000])", n, EnumName(BattleAttrType{n}));
           }));
    // Of the numbers at its realm's top level, a gong fa of quality q gives 20 q% and an equipment line 10
    // q%.
    Define("AttrQualityValue", "Id GongFaValue EquipAttrValue",
           RowsUpTo(6, [](int q) { return fmt::format("[{}, {}, {}]", q, 2000 * q, 1000 * q); }));
    Define("AttrGroup", "Id Group Des", R"([1, "5", "攻击类"] [2, "1|6", "防御类"])");
}

void TestTables::DefineItems() {
    Define("ItemInfo", "Id Name Type1 Type2 Price Quality Icon Des UseEffect UseLimit IsForgeMat Level Attrs",
           R"(
        [1010001, "灵草",     1, 1, 10,  1, "Herb", "炼丹的草药"]
        [1020001, "狼牙",     1, 2, 20,  1, "Fang", "", "", "", 1, 1]
        [1030001, "铁矿",     1, 3, 100, 1, "Ore",  "", "", "", 1, 1, "1"]
        [1030002, "银矿",     1, 3, 200, 2, "Ore",  "", "", "", 1, 2, "2"]
        [1030003, "金矿",     1, 3, 300, 3, "Ore",  "", "", "", 1, 3, "1|2"]
        [1041001, "法宝碎片", 1, 4, 10,  2, "Shard"]
        [2010001, "悟性丹",   2, 5, 100, 3, "Pill", "", "11,0,0"]
        [2010002, "洗髓丹",   2, 5, 100, 3, "Pill", "", "12,0,0"]
        [2010003, "培养丹",   2, 1, 50,  2, "Pill", "", "7,100,0"]
        [2011001, "聚气丹",   2, 1, 50,  1, "Pill", "", "1,600,0",  "1,1,0"]
        [2012001, "破境丹",   2, 1, 100, 2, "Pill", "", "4,1000,0", "5,1,10"]
        [2020001, "聚气丹方", 2, 2, 200, 1, "Book", "", "6,1,0",    "2,1,0"]
        [2030001, "铁骨功法", 2, 3, 300, 2, "Book", "", "9,1,0",    "3,1,0"]
        [2040001, "斩击秘籍", 2, 4, 400, 1, "Book", "", "5,10001,0"]
        [2051001, "灵兽蛋",   2, 5, 500, 3, "Egg",  "", "8,0,0"]
        [2051002, "入门礼包", 2, 5, 0,   1, "Gift", "", "10,2011001,2|10,1030001,3"]
        [3010001, "灵草苗",   3, 1, 10,  1, "Seed"])");
    Define("Goods", "Id Name StoreId Type", "[2020001] [2030001] [2040001] [2051001] [3010001]");
}

void TestTables::DefineCrafts() {
    Define("AlchemyFormula", "Id Name MatArray BaseRate Reward Exp LvLimit", R"(
        [1, "聚气丹", "1010001,2",           10001, "2011001,1,1", 10, 1]
        [2, "培养丹", "1010001,1|1020001,1", 5000,  "2010003,1,3", 20, 2])");
    Define("AlchemyInfo", "Id Name UpExp UpCondition",
           R"([1, "丹童", 100] [2, "丹师", 200] [3, "丹王", 300])");
    Define("PlantInfo", "Id Name Reward GrowthTime Exp LingQiCondition PlantingLv",
           R"([3010001, "灵草", "1010001,2,2", 600])");
    Define("ForgingInfo", "Id Name UpExp ForgeValueAdd",
           R"([1, "学徒", 100, 0] [2, "匠人", 200, 5000] [3, "大师", 300, 10000])");
    // Refining step n always succeeds and adds 10 n%.
    Define("EquipMelting", "Id SucRate AttrAdd",
           RowsUpTo(10, [](int n) { return fmt::format("[{}, 10001, {}]", n, 1000 * n); }));
    Define("EquipName", "Id Name Type Quality Des",
           R"([1, "铁剑", 1, 1] [2, "铁盾", 2, 1] [3, "铜铃", 3, 1])");
}

void TestTables::DefineSkills() {
    Define("SkillInfo", "Id Name Quality Des MaxLevel IsPetSkill", R"(
        [10000, "普通攻击", 1, "", 1]
        [10001, "斩击",     1, "劈向前方", 3]
        [10002, "火雨",     2, "灼烧全场", 2]
        [11001, "撕咬",     1, "", 2, 1]
        [11002, "利爪",     1, "", 1, 1]
        [11003, "长啸",     1, "", 1, 1]
        [11004, "连扑",     1, "", 1, 1])");
    Define("SkillEffect", "Id Target EffectArg UpExp Value Animation CD Cost RandomCount", R"(
        [100001, 2, "1,0,0"]
        [100011, 2, "1,1,0", 10, 5000, 0, 2, 10]
        [100012, 2, "1,1,0", 20, 5000, 0, 2, 10]
        [100013, 2, "1,1,0", 30, 5000, 0, 2, 10]
        [100021, 4, "1,2,4", 10, 0,    0, 3, 20]
        [100022, 4, "1,2,4", 20, 0,    0, 3, 20]
        [110011, 2, "1,1,0", 10]
        [110012, 2, "1,1,0", 20]
        [110021, 8, "1,1,0", 10, 0,    0, 2]
        [110031, 6, "1,2,0", 10, 0,    0, 2, 0, 2]
        [110041, 2, "1,1,0|1,1,0", 10, 0, 1, 2])");
    // One target takes 100%, several take 50% each, and two blows 60% each.
    Define("SkillEffectValue", "Id Target EffectCount EffectValue", R"(
        [1, "1,2",         1, "10000"]
        [2, "3,4,5,6,7,8", 1, "5000"]
        [3, "2",           2, "6000,6000"])");
    // Each level and each quality above the first adds 10%.
    const auto tenPercentSteps = [](int n) { return fmt::format("[{}, {}]", n, 1000 * (n - 1)); };
    Define("SkillLevel", "Id Value", RowsUpTo(10, tenPercentSteps));
    Define("SkillQuality", "Id Value", RowsUpTo(6, tenPercentSteps));
}

void TestTables::DefineMonsters() {
    Define("MonsterInfo", "Id Name Type Attr State Skills Des", R"(
        [101, "灰狼", 1, "1,5", "1",     "11001,1", "山里的狼"]
        [102, "游魂", 2, "7",   "1,2,3", "",        "夜里的影子"]
        [201, "猛虎", 1, "1,5", "2,3",   "11002,1", "林中之王"])");
    Define("MonsterStateInfo", "Id QualityArray",
           R"([1, "1,100,0"] [2, "1,70,0;2,30,5"] [3, "1,60,0;2,30,3;3,10,6"])");

    // Type 1 always drops one fang and type 2 one herb, in every realm and quality.
    std::string drops;
    int id = 0;
    for (const auto& [type, item] : {std::pair(1, 1020001), std::pair(2, 1010001)}) {
        for (int state = 1; state <= 3; ++state) {
            for (int quality = 1; quality <= 3; ++quality) {
                drops += fmt::format(R"([{}, {}, {}, {}, "{},1,1,10000"])", ++id, type, state, quality, item);
            }
        }
    }
    Define("MonsterCommonReward", "Id Type State Quality Reward", drops);
}

void TestTables::DefinePlaces() {
    Define("BattleMap", "Id NodeName MonsterTypes LvLimit MonsterMaxLv MapId NodeType Des", R"(
        [1, "后山", "1",   1,  10]
        [2, "荒坟", "1|2", 11, 20])");
    // Floor n has monsters of level n, pays n pet pills, and is cleared by two wins.
    Define("TowerInfo", "Id MonsterLv Reward DropAddValue NextNum", RowsUpTo(5, [](int n) {
               return fmt::format(R"([{0}, {0}, "2010003,{0},{0},10000", 1000, 2])", n);
           }));

    Define("MapInfo", "Id Name Path", R"([1, "山谷", "Map1"])");
    Define("MapNodeInfo", "Id NodeName MonsterTypes MonsterStates PlantList MapId NodeType Des", R"(
        [1, "村口"]
        [2, "小径"]
        [3, "狼窝", "1", "1"]
        [4, "古墓", "2", "2"])");
    Define("NPCInfo", "Id Name Type TransmitInfo", R"([1, "货郎", 1] [2, "船夫", 2])");
    SetAsset("Map/Map1", R"({"name": "山谷", "defaultX": 0, "defaultY": 0, "nodes": [
        {"x": 0, "y": 0, "name": "村口", "npcs": [1]},
        {"x": 1, "y": 0, "name": "小径", "npcs": []},
        {"x": 2, "y": 0, "name": "狼窝", "npcs": []},
        {"x": 1, "y": 1, "name": "古墓", "npcs": []}]})");
}

void TestTables::DefineTasksAndNames() {
    Define("TaskInfo", "Id Name Quality Target Rewards Type ReceiveConditions RepeatType", R"(
        [1001001, "除妖", 1, "3,2,0", "3,1,100",           3]
        [1001002, "炼丹", 2, "4,1,0", "2,1,50",            3]
        [1001003, "采药", 1, "5,1,0", "1,3010001,2",       3]
        [1001004, "炼器", 3, "6,1,0", "3,1,100|1,1041001,1", 3]
        [2001001, "猎狼", 1, "2,101,5", "3,1,500",         1])");
    Define("TaskDes", "Id Des", R"([1001001, "打赢两场战斗"])");
    Define("Const", "Id Type Value Name Key", R"(
        [1, "道具类型", "1", "材料", "ItemType_Mat"] [2, "道具类型", "2", "消耗品"] [3, "道具类型", "3", "其他"]
        [4, "法宝类型", "1", "攻击"] [5, "法宝类型", "2", "防御"] [6, "法宝类型", "3", "辅助"]
        [7, "妖兽类型", "1", "兽类"] [8, "妖兽类型", "2", "鬼类"]
        [9, "道具品质", "1", "凡品"] [10, "妖兽品阶", "1", "凡兽"])");
}
