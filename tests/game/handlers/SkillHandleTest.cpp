/*
 * Equips skills into the numbered slots of a battle plan and raises skill levels with proficiency.
 * The slot list is only as long as its last filled slot, with 0 standing for an empty one before
 * it.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;
using testing::ElementsAre;

using SkillHandleTest = HandlerFixture;

TEST_F(SkillHandleTest, SlotsArePaddedWhenFilledAndTrimmedWhenEmptied) {
    const auto a = Put(DB_Skill(role().guid, Skill::Slash))->guid;
    const auto b = Put(DB_Skill(role().guid, Skill::Firestorm))->guid;
    // A reference, so later checks see the list as each request leaves it.
    const auto& slots = gameData().GetBattlePlan(0)->skills;

    EXPECT_EQ(Ret<CS_EQUIP_SKILL_REQ>("guid: 1"), -1);
    EXPECT_EQ(Ret<CS_EQUIP_SKILL_REQ>("guid: {} index: 6", a), -3);
    // Slot 5 of an empty list needs five zeros in front of it. The second skill then replaces the
    // zero in slot 1 without changing the length.
    EXPECT_EQ(Ret<CS_EQUIP_SKILL_REQ>("guid: {} index: 5", a), 0);
    EXPECT_EQ(Ret<CS_EQUIP_SKILL_REQ>("guid: {} index: 0", a), -2);
    EXPECT_EQ(Ret<CS_EQUIP_SKILL_REQ>("guid: {} index: 1", b), 0);
    EXPECT_THAT(slots, ElementsAre(0, b, 0, 0, 0, a));

    EXPECT_EQ(Ret<CS_UNEQUIP_SKILL_REQ>("index: 6"), -1);
    EXPECT_EQ(Ret<CS_UNEQUIP_SKILL_REQ>("index: 2"), -2);
    EXPECT_EQ(Ret<CS_UNEQUIP_SKILL_REQ>("index: 5"), 0);
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_EQUIP_PLAN"});
    // Emptying slot 5 also removes the zeros before it, back to slot 1. The zero in slot 0 stays,
    // or the skill would move.
    EXPECT_THAT(slots, ElementsAre(0, b));

    // The request is refused, yet naming plan 4 has created that plan.
    EXPECT_EQ(Send<CS_UNEQUIP_SKILL_REQ>("plan_index: 4").ret(), -1);
    EXPECT_EQ(Pushes(), Names{"SYNC_ADD_EQUIP_PLAN"});
}

TEST_F(SkillHandleTest, ALevelCostsItsProficiencyUpToTheLast) {
    const auto skill = Put(DB_Skill(role().guid, Skill::Slash));
    const auto raise = [&] { return Ret<CS_UP_SKILL_LEVEL_REQ>("guid: {}", skill->guid); };
    EXPECT_EQ(Ret<CS_UP_SKILL_LEVEL_REQ>("guid: 1"), -1);
    // The two raises cost 30 together: after the first, 29 falls one short of the second, and
    // adding 1 brings the rest to exactly 0 at level 3, the last.
    skill->exp = 29;
    EXPECT_EQ(raise(), 0);
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_SKILL"});
    EXPECT_EQ(raise(), -3);
    skill->exp += 1;
    EXPECT_EQ(raise(), 0);
    EXPECT_EQ(std::pair(skill->lv, skill->exp), std::pair(3u, 0u));
    EXPECT_EQ(raise(), -2);
}

}  // namespace
}  // namespace GameLogic
