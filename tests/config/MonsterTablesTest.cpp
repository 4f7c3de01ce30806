/*
 * Checks how monster, skill and tower rows are loaded, looked up and turned into random results.
 * The tests change rows in the fixture's tables, take the errors that loading logs, and then query
 * ConfigManager. Taking the errors empties the log, so a later check sees only what came after.
 * Random monster and quality picks are tested by repetition, while the tower is seeded and tested
 * against an exact sequence of draws.
 */
#include <set>

#include "core/random/SeededRandom.h"
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace SmallGame;
using enum GameQualityType;

namespace {

using MonsterTables = ConfigFixture;
using SkillTables = ConfigFixture;
using Tower = ConfigFixture;

TEST_F(MonsterTables, ThePickPassesOverRowsThatDidNotLoad) {
    const auto row = [](int id, std::string_view states, std::string_view skills) {
        return fmt::format(R"({{"Id":{},"Name":"","Type":1,"Attr":"","State":"{}","Skills":"{}","Des":""}})",
                           id, states, skills);
    };
    // Id 1 appears twice, and only its later row, for realm 4, is ever drawn. Row 2 has an empty
    // entry among its skills and is never drawn, though it names realm 3.
    tables.SetAsset("Config/MonsterInfo",
                    fmt::format("[{},{},{},{}]", row(1, "3", ""), row(1, "4", ""),
                                row(2, "3", "10001,1||10002,1"), row(3, "3,4", "10001,1|404")));
    LoadTables();
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    std::map<int, std::set<int>> idsByState;
    for (int i = 0; i < 100; ++i) {
        for (const int state : {3, 4})
            idsByState[state].insert(ConfigManager::GetRandomMonsterByTypeAndState(1, state)->Id);
    }
    EXPECT_THAT(idsByState, ElementsAre(Pair(3, ElementsAre(3)), Pair(4, ElementsAre(1, 3))));
    // An unknown skill id leaves a null in the list rather than shortening it, so each entry has
    // to be checked before use.
    EXPECT_THAT(ConfigManager::Require<MonsterInfoConfig>(3).GetSkillConfigs(),
                ElementsAre(NotNull(), IsNull()));

    EXPECT_EQ(ConfigManager::GetRandomMonsterByTypeAndState(2, 3), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("2类型的怪物不存在3境界的配置"));
}

TEST_F(MonsterTables, DropsGoByTypeRealmAndQuality) {
    PutRows("MonsterCommonReward",
            R"([{"Id": 8, "Reward": "1030003,1,2,300|1041001,1,1,1"}, {"Id": 1, "Reward": ""}])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("MonsterCommonReward配置错误:1"));

    const auto& wolf = ConfigManager::Require<MonsterInfoConfig>(Monster::Wolf);
    EXPECT_THAT(ConfigManager::GetMonsterReward(wolf, 25, Profound)->at(0), FieldsAre(Item::Gold, 1, 2, 300));
    EXPECT_EQ(wolf.GetRewardString(25, 2), "<color=#5397FF>金矿</color>;<color=#2FCC00>法宝碎片</color>;");
    // Level 1 gives null and logs nothing, whereas quality 6 logs the miss and then throws while
    // the text is built.
    EXPECT_EQ(ConfigManager::GetMonsterReward(wolf, 1, Ordinary), nullptr);
    EXPECT_ANY_THROW(wolf.GetRewardString(25, 6));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("找不到怪物奖励:灰狼 Lv.25 品质:Divine"));
}

TEST_F(MonsterTables, QualitiesAreDrawnByWeight) {
    PutRows("MonsterStateInfo",
            R"([{"Id": 1, "QualityArray": "1,0,9;2,5,3;3,0,9;4,1"}, {"Id": 2, "QualityArray": ""}])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("错误的怪物等阶品质:1", "错误的怪物等阶品质:2"));

    const auto& mix = ConfigManager::Require<MonsterStateInfoConfig>(1);
    // Each entry is quality, weight, level offset. The entry 4,1 lacks a number and is dropped
    // with an error, while the rest of its row stays. Weight 0 keeps a quality in this list but
    // out of the draw, so only 2,5,3 can come up.
    EXPECT_THAT(mix.GetGameQualityTypes(), ElementsAre(Ordinary, Profound, Spiritual));
    for (int i = 0; i < 20; ++i) EXPECT_THAT(mix.GetRandomQuality(), FieldsAre(Profound, 3));
}

TEST_F(SkillTables, FactorsAddTheBonusesOfLevelQualityAndRow) {
    tables.Put("SkillInfo", R"({"Id": 52, "Quality": 3, "MaxLevel": 2})");
    tables.Put("SkillEffectValue",
               R"([{"Id": 4, "Target": "6,4", "EffectCount": 2, "EffectValue": "5000,333"},
                                       {"Id": 5, "Target": "4", "EffectCount": 2, "EffectValue": "1,1"}])");
    PutRows("SkillEffect", R"([{"Id": 521, "Target": 2, "EffectArg": "1,0,0"},
                               {"Id": 522, "Target": 4, "EffectArg": "1,1,1|1,2,3", "Value": 500}])");

    const auto& skill = ConfigManager::Require<SkillConfig>(52);
    const auto& effects = skill.GetSkillEffectConfig(2).GetSkillEffects();
    // Both factors rise by the same 35%: 5000 becomes 6750, and 333 becomes 449.55, cut to 449.
    // Value row 5 also fits target 4 with two effects, but row 4 comes first and is used.
    EXPECT_EQ(effects.at(0).DamageFactor, 6750);
    EXPECT_EQ(effects.at(1).DamageFactor, 449);
    EXPECT_EQ(effects.at(0).ToString(), "金系外功伤害:68%");
    EXPECT_EQ(effects.at(1).ToString(), "水系法术伤害:4%");
    EXPECT_EQ(skill.GetSkillEffectConfig(1).GetSkillEffects().at(0).ToString(), "动态伤害:120%");
}

TEST_F(SkillTables, AMissingLevelEndsTheSkillThere) {
    RemoveRow("SkillEffect", 100012);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SkillEffectConfig中不存在Id为100012的数据"));

    const auto& slash = ConfigManager::Require<SkillConfig>(Skill::Slash);
    EXPECT_EQ(slash.GetSkillEffectConfig(1).CD, 2);
    // Levels count from 1, so 0 is as invalid as the removed level 2 and what would follow it.
    for (const unsigned level : {0, 2, 3}) EXPECT_THROW(slash.GetSkillEffectConfig(level), std::out_of_range);
}

TEST_F(Tower, ASeedFixesThePlaces) {
    const auto places = [](int seed) {
        std::string occupied;
        for (const auto& monster : ConfigManager::GetTowerUnitInfo(seed, 1).monsters)
            occupied += monster ? 'x' : '.';
        return occupied;
    };
    EXPECT_EQ(places(1), ".x.x...x..");
    EXPECT_EQ(places(12345), ".xx..xx...");
    EXPECT_EQ(places(2), "xxxxxxx.xx");

    // Floor 0 logs an error and gives the monsters of floor 1; floor 6 has no such fallback and
    // throws.
    EXPECT_EQ(ConfigManager::GetTowerUnitInfo(2, 0).monsters, ConfigManager::GetTowerUnitInfo(2, 1).monsters);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("错误的通天塔等级:0"));
    EXPECT_ANY_THROW(ConfigManager::GetTowerUnitInfo(2, 6));
}

TEST_F(Tower, EachMonsterTakesEightDrawsInAFixedOrder) {
    PutRows("TowerInfo", R"({"Id": 1, "MonsterLv": 25})");
    const auto formation = ConfigManager::GetTowerUnitInfo(1, 1);
    const auto monsters = ConfigManager::GetConfigs<MonsterInfoConfig>();
    const auto skills = ConfigManager::GetConfigs<SkillConfig>();

    ZelvoEngine::SeededRandom random(1);
    // Eleven draws go before the first monster. Then each of the three takes eight: one for the
    // row, one for the quality and two for each of three skills, 35 draws in all. An extra or
    // moved draw would shift everything behind it.
    for (int i = 0; i < 11; ++i) random.NextDouble();
    // The monsters are drawn in this order, not from left to right, while GetFirst goes by the
    // lowest place.
    for (const int place : {3, 1, 7}) {
        const auto& monster = formation.monsters[place].value();
        EXPECT_EQ(monster.lv, 25u);
        EXPECT_EQ(static_cast<int>(monster.config_id), monsters[random.Next(3)]->Id);
        EXPECT_EQ(ToInt(monster.qualityType), 1 + random.Next(3));
        for (int i = 0; i < 3; ++i) {
            // The skill is drawn in a statement of its own because its MaxLevel bounds the next
            // draw.
            const auto* skill = skills[random.Next(7)];
            EXPECT_EQ(monster.skills.at(i), std::pair(skill->Id, 1 + random.Next(skill->MaxLevel)));
        }
    }
    EXPECT_EQ(&formation.GetFirst(), &*formation.monsters[1]);
}

}  // namespace
