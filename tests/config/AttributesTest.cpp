/*
 * Checks the arithmetic behind battle attributes, from single stats and attribute sets up to
 * monsters, pets, equipment and GongFa records. Configuration rows come from the fixture, and some
 * tests replace them with values that make rounding visible. Ratios are mostly in ten-thousandths,
 * and results are cut to whole numbers on the way, so the order of the steps changes the outcome.
 * Many results are compared as text, which also fixes the order and absence of entries.
 */
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace GameProtocol;
using namespace SmallGame;
using enum BattleAttrType;

namespace {

/// The text form of the attribute set that the arguments build.
template <class... Args>
std::string Built(const Args&... args) {
    return GameBattleAttr::GetGameBattleAttr(args...).ToString();
}

class Attributes : public ConfigFixture {
protected:
    static const MonsterInfoConfig& Wolf() {
        return ConfigManager::Require<MonsterInfoConfig>(Monster::Wolf);
    }
    static const BattleAttrNumberConfig& Numbers(int level) {
        return ConfigManager::Require<BattleAttrNumberConfig>(level);
    }
};

TEST(BattleStat, TruncatesInSinglePrecision) {
    EXPECT_EQ(BattleStat(100, 0.5f).GetModifiedValue(), 150);
    // 7 * 1.1 is 7.7 and is cut to 7, not rounded up.
    EXPECT_EQ(BattleStat(7, 0.1f).GetModifiedValue(), 7);
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so it becomes
    // 16777216.
    EXPECT_EQ(BattleStat(16777217).GetModifiedValue(), 16777216);
    // A single float is split into its whole part and a fractional modifier.
    EXPECT_EQ(BattleStat(12.75f), BattleStat(12, 0.75f));
    EXPECT_EQ(BattleStat(3, 0.25f) - BattleStat(5, 0.5f), BattleStat(-2, -0.25f));
    // The text is the whole part times 100 plus the modifier, 12 * 100 + 0.75, and not the
    // modified value.
    EXPECT_EQ(BattleStat(12, 0.75f).ToString(), "1200.75%");
}

TEST(GameBattleAttr, ScalingFoldsModifiersInAndSumsDropUnknownTypes) {
    GameBattleAttr attr;
    EXPECT_EQ(attr.ToString(), "");
    EXPECT_THROW(attr[BattleAttrType{0}], std::out_of_range);

    // The values are set out of order, but the text lists them by type number. Type 99 has no name
    // and is printed as its number.
    attr.SetSnapshotValue(99, 4);
    attr.SetSnapshotValue(3, 16777217);
    attr.Set(Health, 5);
    attr.Set(Speed, {100, 0.5f});
    EXPECT_EQ(attr.ToString(), "Health:5\nSpeed:10000.5%\nHit:16777216\n99:4\n");
    // Scaling uses the modified value: Speed is 100 * 1.5 * 0.5 = 75 and has no modifier left.
    // Health is 2.5 cut to 2, and type 99 is dropped.
    EXPECT_EQ((attr * 0.5f).ToString(), "Health:2\nSpeed:75\nHit:8388608\n");
    // A sum adds both parts separately, so Speed becomes 200 with modifier 1, printed as 200 * 100
    // + 1.
    EXPECT_EQ((attr + attr).ToString(), "Health:10\nSpeed:20001%\nHit:33554432\n");

    attr.SetSnapshotValue(1, 4294967295);
    // A value above the 32-bit range is held at the maximum instead of wrapping round to a
    // negative number.
    EXPECT_EQ(attr[Health].GetModifiedValue(), Numeric::Int32Max);
}

TEST_F(Attributes, TenLevelsMakeARealm) {
    // Levels 10 and 11 lie on either side of a realm's edge. A negative level is logged as an
    // error and treated as realm 1.
    for (const auto& [level, state] : {std::pair(1, 1), {10, 1}, {11, 2}, {21, 3}, {-5, 1}}) {
        EXPECT_EQ(ConfigManager::Level2State(level), state);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("错误的等级:-5"));
    EXPECT_THAT(ConfigManager::State2Level(3), FieldsAre(21, 30));
    EXPECT_EQ(ConfigManager::GetExp(0), 0);
    // Adds up the experience of the levels below 3, here levels 1 and 2.
    EXPECT_EQ(ConfigManager::GetExp(3), 100 + 200);
}

TEST_F(Attributes, FormulasCutAtEveryDivision) {
    tables.Put(
        "StateInfo",
        R"([{"Id": 1, "ForgeValue": 1234, "MatForgeValue": 0}, {"Id": 2, "ForgeValue": 5, "MatForgeValue": 2}])");
    tables.Put("ForgingInfo", R"({"Id": 2, "ForgeValueAdd": 2500})");
    tables.Put("BattleAttrNumber", R"({"Id": 10, "Speed": 12345, "Hit": 16777217})");
    tables.Put("BattleAttr", R"({"Id": 2, "EquipValue": 3000, "CultivationValue": 5000})");
    tables.Put("GradeInfo", R"([{"Id": 10, "UpExp": 1000}, {"Id": 20, "UpExp": 333}])");
    PutRows("AttrQualityValue",
            R"([{"Id": 2, "GongFaValue": 30000, "EquipAttrValue": 15000}, {"Id": 3, "GongFaValue": 30}])");

    // 1234 raised by 2500 ten-thousandths is 1542.5, cut to 1542.
    EXPECT_EQ(ConfigManager::GetForgeValue(1, 2), 1542);
    // 12345 * 3000 / 10000 is cut to 3703, and 3703 * 15000 / 10000 is cut to 5554. Cutting once
    // at the end would give 5555.
    EXPECT_EQ(ConfigManager::GetEquipAttrValue(2, 2, 1), 5554u);
    EXPECT_EQ(ConfigManager::GetBattleAttrNumber(10, Hit), 16777216);
    // 12345 * 5000 / 10000 is 6172.5, cut to 6172.
    EXPECT_EQ(GameBattleAttr::GetGameBattleAttr(10)[Speed], 6172);
    EXPECT_EQ(ConfigManager::GetStateAndQualityExtraAttrValue(1, 2), 2 * 30000);
    EXPECT_EQ(ConfigManager::GetStateAndQualityExtraAttrValue(2, 2), 2 * 30000 + 3 * 15000 * 2);
    EXPECT_EQ(ConfigManager::Require<GongFaInfoConfig>(GongFa::IronBody).GetExp(), 5250);
    EXPECT_EQ(ConfigManager::Require<GongFaInfoConfig>(GongFa::SwiftWind).GetExp(), 999);
    EXPECT_THAT([] { Numbers(1).GetValue(BattleAttrType{27}); },
                ThrowsMessage<std::exception>(StrEq("未使用的战斗属性:27")));
}

TEST_F(Attributes, AMonstersQualityRaisesTheAttributesOfItsKind) {
    // The lowest quality adds nothing to the plain attributes of the level.
    EXPECT_EQ(Built(2, Wolf(), GameQualityType::Ordinary), Built(2));

    // The extra value of 26000 is shared between Health and PhysicalDamage.
    auto expected = GameBattleAttr::GetGameBattleAttr(2);
    // Half of 26000 is 13000 ten-thousandths, so Health gains 2000 * 1.3 = 2600 and PhysicalDamage
    // gains 200 * 1.3 = 260.
    expected.Set(Health, 2000 + 2600);
    expected.Set(PhysicalDamage, 200 + 260);
    EXPECT_EQ(Built(2, Wolf(), GameQualityType::Profound), expected.ToString());

    PutRows("MonsterInfo", R"([{"Id": 101, "Attr": "1,3,1"}, {"Id": 102, "Attr": ""}])");
    // Health is listed twice in the row but gets the same 9 as Hit, so a repeated type is not
    // added up.
    EXPECT_EQ(Built(Wolf(), Numbers(30), 10), "Health:9\nHit:9\n");
    // A negative extra value leaves no entries at all. The empty attribute list below also gives
    // an empty set, although there is nothing to share the value between.
    EXPECT_EQ(Built(Wolf(), Numbers(30), -30000), "");
    EXPECT_EQ(Built(ConfigManager::Require<MonsterInfoConfig>(Monster::Ghost), Numbers(30), 10), "");
}

TEST_F(Attributes, APetIsItsLevelItsRaceAndItsAptitudes) {
    PB_PET pet;
    pet.set_config_id(Monster::Wolf);
    pet.set_lv(2);
    // Speed has two aptitudes, 33 and 10 percent. They add up to 43 percent of 200, which is the
    // 86 expected below.
    for (const auto& [type, percent] : {std::pair(1, 50), {2, 33}, {2, 10}}) {
        auto& aptitude = *pet.add_attrs();
        aptitude.set_attr_type(type);
        aptitude.set_value(percent);
    }
    const auto parts = GameBattleAttr::GetPetParts(pet);
    EXPECT_THAT(log.TakeInfos(), Contains("灵兽额外属性系数:9000"));
    // The 9000 is shared between the race's two attributes, 4500 each: 2000 * 0.45 = 900 and 200 *
    // 0.45 = 90.
    EXPECT_EQ(parts.raceAttr.ToString(), "Health:900\nPhysicalDamage:90\n");
    EXPECT_EQ(parts.aptitudeAttr.ToString(), "Health:1000\nSpeed:86\n");
    EXPECT_EQ(GameBattleAttr::GetGameBattleAttr(pet)[Health], 2000 + 900 + 1000);
}

TEST_F(Attributes, EquipmentLinesAddUpWithTheirRefiningBonus) {
    PB_EQUIP plain;
    for (const int quality : {1, 2}) {
        auto& line = *plain.add_attrs();
        line.set_attr_type(ToInt(Speed));
        line.set_quality(quality);
        line.set_lv(2);
    }
    // Copied before the refining count is set, so the two pieces differ in that count alone.
    auto refined = plain;
    refined.set_enhanced_count(3);
    EXPECT_EQ(Built(plain), "Speed:600\n");
    // Three refinings add 30 percent to the same lines: 600 + 780 = 1380.
    EXPECT_EQ(Built(std::vector{plain, refined}), "Speed:1380\n");
}

TEST_F(Attributes, AGongFaGrowsWithItsExperience) {
    const auto& config = ConfigManager::Require<GongFaInfoConfig>(GongFa::IronBody);
    // Asserted because the cases below depend on it: 1650 is half of 3300 and gives half the
    // attributes, while 99999 is beyond it and gives no more than the full 2000 and 200.
    ASSERT_EQ(config.GetExp(), 3300);
    EXPECT_EQ(config.GetAttrsName(), "Health|PhysicalDamage");

    const auto gongFa = std::make_shared<PB_GONGFA>();
    gongFa->set_config_id(GongFa::IronBody);
    for (const auto& [exp, text] : {std::pair(0, ""),
                                    {1650, "Health:1000\nPhysicalDamage:100\n"},
                                    {99999, "Health:2000\nPhysicalDamage:200\n"}}) {
        gongFa->set_exp(exp);
        EXPECT_EQ(Built(std::vector{gongFa}), text);
    }
}

}  // namespace
