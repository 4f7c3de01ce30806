/*
 * Fights the monsters of an area through the handler and checks rewards, pushes, the streak kept
 * in battle_map_grade, and how monsters are chosen. Each test fixes the player's level, the table
 * rows and the battle plan, then fights once or often enough to judge random results by their
 * average or range. MakeEasy gives battles that are won, a monster level of 30 gives one that is
 * lost, and the rest is read from the returned record and the pushes.
 */
#include <set>

#include "game/handlers/BattleHandle.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/BattleRecords.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class IdleBattle : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
    }

    /// Fixes the level of the first area's monsters.
    void MonstersOfLevel(int level) {
        // Both columns get the same value, which leaves one possible monster level. Doubled braces
        // are literal ones for fmt.
        PutRows("BattleMap", fmt::format(R"({{"Id": 1, "LvLimit": {0}, "MonsterMaxLv": {0}}})", level));
    }
    /// A player of level 10 against monsters of level 2.
    void MakeEasy() {
        SetLevel(LevelType::Cultivation, 10);
        MonstersOfLevel(2);
    }

    static DB_Battle_Plan& plan() { return *gameData().GetBattlePlan(0); }
    static std::shared_ptr<DB_Skill> CarrySkill() {
        const auto skill = Put(DB_Skill(role().guid, Skill::Slash));
        // Replaces the whole skill list of the plan. The shared record is returned so that a test
        // can read the experience it gains.
        plan().skills = {skill->guid};
        return skill;
    }

    PB_BATTLE_RECORD Fight() { return Send<CS_BATTLE_MONSTER_REQ>().record(); }
};

TEST_F(IdleBattle, AWinPaysThenCountsThenRaisesTheGrade) {
    MakeEasy();
    const auto skill = CarrySkill();
    role().ls = 0;

    const auto record = Fight();

    ASSERT_TRUE(record.result().atk_is_win());
    EXPECT_EQ(Triples(record.result().rewards()), (RewardTriples{{1, Item::Fang, 1}, {3, 1, 4}}));
    // The first role update belongs to the payment and the last one to the grade, with the task
    // and the skill between them. That is why the grade is read from the last role push.
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_ITEM", "SYNC_UPDATE_ROLE", "SYNC_UPDATE_TASK",
                                      "SYNC_UPDATE_SKILL", "SYNC_UPDATE_ROLE"));
    EXPECT_EQ(Pushed<SYNC_UPDATE_ROLE>().back().role().battle_map_grade(), 5u);
    EXPECT_EQ(skill->exp, 5u);

    Restart();
    // No test code stores the role here, so the payment and the grade must have been written by
    // the battle itself.
    EXPECT_EQ(SignIn().role().ls(), 4u);
    EXPECT_EQ(role().battle_map_grade, 5u);
}

TEST_F(IdleBattle, ALossGivesOnlyPracticeAndEndsTheStreak) {
    MonstersOfLevel(30);
    const auto skill = CarrySkill();
    // A grade well above 0 is needed to see the loss reset it. The skill still learns, 3 instead
    // of the 5 of a win.
    role().battle_map_grade = 100;

    const auto record = Fight();

    EXPECT_FALSE(record.result().atk_is_win());
    EXPECT_THAT(record.result().rewards(), IsEmpty());
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_SKILL", "SYNC_UPDATE_ROLE"));
    EXPECT_EQ(skill->exp, 3u);
    EXPECT_EQ(role().battle_map_grade, 0u);
}

TEST_F(IdleBattle, TheGradeScalesTheMonstersAndStartsOverAfterItsTop) {
    MakeEasy();
    const struct {
        std::uint32_t grade, health, next;
    } cases[] = {{0, 600, 5}, {70, 2000, 75}, {195, 4500, 200}, {200, 4600, 0}};
    for (const auto& [grade, health, next] : cases) {
        role().battle_map_grade = grade;
        EXPECT_NEAR(Defenders(Fight()).at(0).max_hp(), health, 1) << grade;
        EXPECT_EQ(role().battle_map_grade, next) << grade;
    }
}

TEST_F(IdleBattle, TheBattleTypeAndTheGradeAddToEveryDropChance) {
    MakeEasy();
    PutRows("MonsterCommonReward", R"({"Id": 1, "Reward": "1020001,1,1,0"})");
    const struct {
        std::uint32_t battleType, grade;
        double dropsPerMonster, tolerance;
    } cases[] = {{0, 0, 0.5, 0.15}, {0, 50, 1, 0}, {1, 0, 1, 0}, {7, 0, 0, 0.01}};
    for (const auto& [battleType, grade, dropsPerMonster, tolerance] : cases) {
        plan().battle_type = battleType;
        // Give sets the amount held, so 0 clears the drops of the case before.
        Give(Item::Fang, 0);
        double monsters = 0;
        for (int battle = 0; battle < 100; ++battle) {
            // Each win raises the grade, so it has to be put back before the next battle or the
            // chance would drift.
            role().battle_map_grade = grade;
            monsters += static_cast<double>(Defenders(Fight()).size());
        }
        EXPECT_NEAR(CountOf(Item::Fang) / monsters, dropsPerMonster, tolerance) << battleType << " " << grade;
    }
}

TEST_F(IdleBattle, TheNumberOfMonstersFollowsTheBattleTypeAndTheParty) {
    MakeEasy();
    const struct {
        std::uint32_t battleType, pets;
        std::size_t least, most;
    } cases[] = {{0, 0, 1, 1}, {1, 0, 1, 3}, {7, 0, 1, 10}, {0, 4, 3, 5}, {1, 8, 9, 10}};
    for (const auto& [battleType, pets, least, most] : cases) {
        plan().battle_type = battleType;
        plan().battle_units.clear();
        for (std::uint32_t i = 0; i < pets; ++i) {
            const auto pet = Put(DB_Pet::SimpleRandom(role().guid, Monster::Wolf));
            // Slot 7 is skipped: eight pets take slots 0 to 6 and then 8.
            plan().battle_units.emplace_back(i < 7 ? i : i + 1, FormationUnitType::Pet, pet->guid);
        }

        std::set<std::size_t> counts;
        for (int battle = 0; battle < 60; ++battle) counts.insert(Defenders(Fight()).size());
        // Just the ends of the range are checked, so the 60 battles have to be enough for both the
        // smallest and the largest number to appear.
        EXPECT_EQ(*counts.begin(), least) << battleType << " " << pets;
        EXPECT_EQ(*counts.rbegin(), most) << battleType << " " << pets;
    }
}

TEST_F(IdleBattle, MonstersAreOfThePlayersRealmAndOfTheAreasLevels) {
    PutRows("BattleMap", R"([{"Id": 3, "MonsterTypes": "1", "LvLimit": 25, "MonsterMaxLv": 5}])");
    const struct {
        int area, roleLevel;
        std::set<std::uint32_t> levels, kinds;
        std::size_t qualities;
    } cases[] = {{1, 2, {1, 2}, {Monster::Wolf}, 1},
                 {1, 12, {9, 10}, {Monster::Tiger}, 1},
                 {2, 16, {13, 14, 15, 16}, {Monster::Ghost, Monster::Tiger}, 2},
                 {3, 1, {25}, {Monster::Wolf}, 3}};
    for (const auto& expected : cases) {
        std::vector<BattleHandle::Monster> monsters;
        for (int i = 0; i < 10; ++i) {
            BattleHandle::CreateMonsterBattleFormation(expected.area, expected.roleLevel, 10, 0, monsters);
        }

        std::set<std::uint32_t> levels, kinds;
        std::set<GameQualityType> qualities;
        for (const auto& monster : monsters) {
            levels.insert(monster.lv);
            kinds.insert(monster.config_id);
            qualities.insert(monster.qualityType);
            // The number of skills equals the numeric value of the quality.
            ASSERT_THAT(monster.skills, SizeIs(ToInt(monster.qualityType)));
        }
        EXPECT_EQ(levels, expected.levels) << expected.area;
        EXPECT_EQ(kinds, expected.kinds) << expected.area;
        EXPECT_THAT(qualities, SizeIs(expected.qualities)) << expected.area;
    }
}

TEST_F(IdleBattle, AGapInTheTablesEndsTheRequestAndKeepsTheStreak) {
    // Asking for the plan creates it. Done before the request, this keeps the push for a new plan
    // out of the lists checked below.
    plan();
    role().battle_map_grade = 50;
    for (const auto* types : {"", "6"}) {
        PutRows("BattleMap", fmt::format(R"({{"Id": 1, "MonsterTypes": "{}"}})", types));
        SendFailing(CS_BATTLE_MONSTER_REQ());
        EXPECT_THAT(Pushes(), IsEmpty());
        EXPECT_EQ(role().battle_map_grade, 50u);
    }
    // One entry for two failing requests: the type without a matching monster is logged, while the
    // empty list of types adds nothing.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("6类型的怪物不存在1境界的配置"));
}

TEST_F(IdleBattle, TheTestBattleAnswersWithoutARecord) {
    EXPECT_FALSE(Send<CS_TEST_BATTLE_REQ>().has_record());
}

}  // namespace
