/*
 * Fights small battles and checks the record, the winner, the chosen targets and the logged
 * errors. The tests fill two formations, hand them to a Battle, call Execute and read the battle's
 * public record; the target test skips Execute and asks GetTargets directly. Blows flattens a
 * record into lines of text, so that one matcher covers the order, round, skill, slots and damage.
 * The attackers are team 1 and the defenders team 2, with slots 0 to 4 as the front row and 5 to 9
 * behind them.
 */
#include "BattleTestTools.h"
#include "core/random/Random.h"
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace RoundBattle;
using namespace SmallGame;
using enum BattleAttrType;

namespace {

class Battles : public ConfigFixture {
protected:
    /// Never misses and falls to any blow.
    static BattleUnitPtr Duelist(int speed, std::initializer_list<int> skillIds = {}) {
        return Fighter({{Health, 100}, {Speed, speed}, {Hit, 1000}, {PhysicalDamage, 100}}, skillIds);
    }

    /// Each blow of a record as "round: skill team/slot>team/slot -damage".
    static std::vector<std::string> Blows(const GameProtocol::PB_BATTLE_RECORD& record) {
        std::vector<std::string> lines;
        for (int round = 0; round < record.proc().rounds_size(); ++round) {
            for (const auto& event : record.proc().rounds(round).evt()) {
                EXPECT_EQ(event.type(), 1u);
                for (const auto& effect : event.skill_result().skill_effect_results()) {
                    for (const auto& blow : effect.skill_damage_results()) {
                        lines.push_back(fmt::format("{}: {} {}/{}>{}/{} -{}", round + 1,
                                                    event.skill_result().config_id(), blow.atk_team(),
                                                    blow.atk_unit_index(), blow.def_team(),
                                                    blow.def_unit_index(), blow.damage()));
                    }
                }
            }
        }
        return lines;
    }
};

TEST_F(Battles, TheFastStrikeFirstAndTheFallenLoseTheirTurn) {
    // The speeds lie at least a factor of ten apart, because each round scales them by a random
    // 0.7 to 1: 1000 × 0.7 still beats 100, so the order is certain.
    BattleFormation attackers;
    attackers.Set(7, Duelist(10000, {Skill::Pounce}));
    attackers.Set(0, Duelist(1));
    BattleFormation defenders;
    defenders.Set(2, Duelist(1000));
    defenders.Set(5, Duelist(100));

    Battle battle(attackers, defenders);
    battle.Execute();

    // Slot 7 faces slot 2 and fells it with the first part of Pounce; the second part finds no
    // health left and records 0. Defender 2 and attacker 0 fall before their turns and so never
    // strike. In round 2 Pounce is still cooling down, which leaves the basic attack, 10000.
    EXPECT_THAT(Blows(battle.record), ElementsAre("1: 11004 1/7>2/2 -100", "1: 11004 1/7>2/2 -0",
                                                  "1: 10000 2/5>1/0 -100", "2: 10000 1/7>2/5 -100"));
    EXPECT_TRUE(battle.atkIsWin);
    EXPECT_TRUE(battle.record.has_result());

    // The start part keeps the state before the first blow: all ten slots, the empty ones marked
    // as null, and slot 2 with its full health although it falls later.
    const auto& start = battle.record.start().def().members();
    ASSERT_EQ(start.size(), 10);
    EXPECT_EQ(start[0].ShortDebugString(), "is_null: true");
    EXPECT_EQ(start[2].hp(), 100u);
    EXPECT_EQ(start[2].role_name(), "林远");
}

TEST_F(Battles, ADrawAfterTwentyRoundsIsALossAndEveryDrawHasItsPlace) {
    // Neither fighter has an attack attribute, so no blow takes the single point of health and the
    // battle runs to its last round.
    BattleFormation attackers;
    attackers.InsertBySort({Fighter({{Health, 1}, {Speed, 10000}, {Hit, 1000}})});
    BattleFormation defenders;
    defenders.InsertBySort({Fighter({{Health, 1}, {Speed, 10000}, {Hit, 1000}})});
    // Must be taken before the battle, so that it yields the same numbers as the battle draws.
    auto draws = ZelvoEngine::Random::Generator();

    Battle battle(attackers, defenders);
    battle.Execute();

    EXPECT_FALSE(battle.atkIsWin);
    ASSERT_EQ(battle.record.proc().rounds_size(), 20);
    for (const auto& round : battle.record.proc().rounds()) {
        // At speed 10000 the drawn factor is itself the speed. The attacker draws first, and a tie
        // goes to team 1.
        const int attackerSpeed = draws.Next(7000, 10001);
        std::uint32_t team = attackerSpeed >= draws.Next(7000, 10001) ? 1 : 2;
        for (const auto& event : round.evt()) {
            const auto& blow = event.skill_result().skill_effect_results(0).skill_damage_results(0);
            // The sides alternate within a round: 3 - team turns 1 into 2 and 2 into 1.
            EXPECT_EQ(blow.atk_team(), std::exchange(team, 3 - team));
            draws.Next(10000);  // The hit, which is certain.
            EXPECT_EQ(blow.is_crit(), draws.Next(10000) <= 1000);
        }
    }
}

TEST_F(Battles, BothSidesNeedSomeoneAlive) {
    // A fallen unit counts as little as an empty slot. Here both sides lack a living unit, and the
    // attackers are reported first.
    EXPECT_THAT([] { Battle(Drawn("x"), Drawn("")).Execute(); },
                ThrowsMessage<std::exception>(StrEq("进攻队伍没有活跃的战斗单位")));
    EXPECT_THAT([] { Battle(Drawn("o"), Drawn("x")).Execute(); },
                ThrowsMessage<std::exception>(StrEq("防御队伍没有活跃的战斗单位")));
}

TEST_F(Battles, SkillsChooseTheirTargets) {
    const Battle battle(Drawn("oo.x.....o"), Drawn("x...o.o..."));
    // The choosing unit is a defender, so its own side is team 2. It stands in the back row and
    // faces slot 1 of the attackers, which is the answer to choice 2.
    auto& self = *battle.defTeam.GetMembers()[6];
    // Each target as 100 × team + slot.
    const std::vector<int> expected[] = {{},         {206},           {101}, {204, 206}, {100, 101, 109},
                                         {204, 206}, {100, 101, 109}, {204}, {100, 101}};

    for (int choice = 0; choice <= 8; ++choice) {
        SkillEffectConfig skill;
        skill.Target = SkillConfig::SkillTargetSelect{choice};
        // No side has more than three living units, so even a random choice must take them all and
        // the result is certain.
        skill.RandomCount = 3;
        std::vector<int> targets;
        for (const auto* unit : battle.GetTargets(skill, self)) {
            const auto [index, teamId] = battle.GetSelfIndexAndTeamId(*unit);
            targets.push_back(static_cast<int>(100 * teamId + index));
        }
        EXPECT_THAT(targets, UnorderedElementsAreArray(expected[choice])) << choice;
    }
}

TEST_F(Battles, GoOnDespiteAMisconfiguredSkill) {
    tables.Put("SkillEffectValue", R"({"Id": 3, "Target": "2,4"})");
    // Target 4 is every living enemy, as in the test above. The entry that starts with 9 is logged
    // and passed over, while the next one still deals its damage to both defenders.
    PutRows("SkillEffect", R"({"Id": 110041, "Target": 4, "EffectArg": "9,1,0|1,1,0"})");
    BattleFormation attackers;
    attackers.Set(0, Duelist(100, {Skill::Pounce}));

    Battle battle(attackers, Drawn("oo"));
    battle.Execute();

    EXPECT_THAT(Blows(battle.record), ElementsAre("1: 11004 1/0>2/0 -100", "1: 11004 1/0>2/1 -100"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("错误的攻击动画配置,MultiNormalAtk只能用于对单一目标使用", "TODO:9"));
}

}  // namespace
