/*
 * Checks which skill a unit picks round by round, and what a unit takes over from a monster, a pet
 * or an imprint. Choices plays the rounds without a battle, by calling OnBeforeRound and then
 * GetAction on the unit. Cool-downs are kept between these calls, so each expected list depends on
 * the rounds before it.
 */
#include "BattleTestTools.h"
#include "store/Records.h"
#include "support/store/StoreFixture.h"

using namespace testing;
using namespace RoundBattle;
using namespace SmallGame;

namespace {

class Units : public StoreFixture {
protected:
    /// The skills that a unit uses in its next rounds.
    static std::vector<int> Choices(BattleUnit& unit, int rounds) {
        std::vector<int> ids;
        while (std::ssize(ids) < rounds) {
            unit.OnBeforeRound();
            // Throws if the action is not a skill, which fails the test.
            ids.push_back(std::get<SkillActionArg>(unit.GetAction()).battleSkill.skillConfig->Id);
        }
        return ids;
    }
};

TEST_F(Units, TakeTheirSkillsInTurnAndFallBackOnTheBasicAttack) {
    using namespace Skill;  // Bite has no cool-down, Slash one of 2 and Firestorm one of 3.
    EXPECT_THAT(Choices(*Fighter({}), 2), Each(BasicAttack));
    EXPECT_THAT(Choices(*Fighter({}, {Firestorm}), 4),
                ElementsAre(Firestorm, BasicAttack, BasicAttack, Firestorm));
    // Firestorm, used in round 2, is ready again in round 5. Its turn in round 4 therefore passes
    // to Bite.
    EXPECT_THAT(Choices(*Fighter({}, {Bite, Firestorm}), 6),
                ElementsAre(Bite, Firestorm, Bite, Bite, Firestorm, Bite));

    // By priority the list order decides in each round: Slash whenever it is ready, else Bite.
    // Bite is always ready, so Firestorm behind it is never reached.
    const auto byPriority = Fighter({}, {Slash, Bite, Firestorm});
    byPriority->skillReleaseType = SkillReleaseType::Priority;
    EXPECT_THAT(Choices(*byPriority, 4), ElementsAre(Slash, Bite, Slash, Bite));
}

TEST_F(Units, AMonstersCoolDownsOutlastItsUnit) {
    const auto& wolf = ConfigManager::Require<MonsterInfoConfig>(Monster::Wolf);
    // Both units are built from this one list. The second is new, yet it finds Firestorm still
    // cooling down from the first.
    const BattleSkills skills = {BattleSkill::Create(Skill::Firestorm, 1)};
    for (const int expected : {Skill::Firestorm, Skill::BasicAttack}) {
        EXPECT_THAT(Choices(*BattleUnit::CreateByMonster(wolf, 1, skills, GameQualityType::Ordinary), 1),
                    ElementsAre(expected));
    }
}

TEST_F(Units, ComeFromPetsAndImprints) {
    GameLogic::DB_Pet pet(std::int64_t{1}, Monster::Wolf);
    pet.lv = 2;
    pet.attrs.emplace_back(pet.guid, BattleAttrType::Health, 50);
    pet.skills.emplace_back(pet.guid, Skill::Bite, 2);
    const auto petUnit = BattleUnit::Create(pet);
    EXPECT_EQ(std::tie(petUnit->type, petUnit->monsterId, petUnit->lv, petUnit->quality),
              std::tuple(BattleUnitType::Pet, Monster::Wolf, 2u, 1u));
    EXPECT_EQ(petUnit->curHp, 2000u + 300 + 1000);
    // The Id ends in the skill's level, here 2.
    EXPECT_EQ(petUnit->battleSkills.at(0)->skillEffectConfig->Id, 110012);

    GameLogic::DB_Share share(1);
    share.name = "苏晚";
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so the health comes
    // out one lower.
    share.attrs = {{1, 16777217}};
    const auto imprint = BattleUnit::Create(share);
    EXPECT_EQ(imprint->roleName, "苏晚");
    EXPECT_EQ(imprint->curHp, 16777216u);

    share.skills = {{Skill::Slash, 4}};
    EXPECT_ANY_THROW(BattleUnit::Create(share));
}

}  // namespace
