/*
 * Places units in the battle plan and takes them out again, and changes the plan's battle type.
 * Place sends the request and gives its return code, while Standing reads the plan itself, so that
 * a code of 0 can be told apart from a real change.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;
using testing::ElementsAre;
using testing::Pair;

class BattlePlanHandleTest : public HandlerFixture {
protected:
    // These are the unit_type values that Place sends. Each needs a guid from its own kind of
    // record, a DB_Pet or a DB_Share.
    static constexpr int Pet = 0;
    static constexpr int Imprint = 1;

    int Place(int slot, int type, std::int64_t guid) {
        return Ret<CS_BATTLE_PLAN_UP_UNIT_REQ>("unit {{ index: {} unit_type: {} unit_guid: {} }}", slot, type,
                                               guid);
    }
    static std::vector<std::pair<int, std::int64_t>> Standing() {
        std::vector<std::pair<int, std::int64_t>> units;
        for (const auto& unit : gameData().GetBattlePlan(0)->battle_units)
            units.emplace_back(unit.index, unit.unit_guid);
        return units;
    }
};

TEST_F(BattlePlanHandleTest, ASlotHoldsOneUnitAndAUnitOneSlot) {
    const auto wolf = Put(DB_Pet(role().guid, Monster::Wolf))->guid;
    const auto ghost = Put(DB_Pet(role().guid, Monster::Ghost))->guid;
    const auto friendly = Put(DB_Share(role().guid))->guid;
    EXPECT_EQ(Place(2, Pet, ghost), 0);
    EXPECT_EQ(Place(9, Imprint, friendly), 0);
    // The wolf takes the slot from the ghost, and asking for the same place again is accepted.
    EXPECT_EQ(Place(2, Pet, wolf), 0);
    EXPECT_EQ(Place(2, Pet, wolf), 0);
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_EQUIP_PLAN"});

    // The wolf and the friend already stand elsewhere, so another slot is refused with -11.
    EXPECT_EQ(Place(9, Pet, wolf), -11);
    EXPECT_EQ(Place(2, Imprint, friendly), -11);
    EXPECT_EQ(Place(2, Pet, 1), -11);
    EXPECT_EQ(Place(2, Imprint, 1), -11);
    // The ghost no longer stands anywhere, so here it is the slot number that is refused.
    EXPECT_EQ(Place(10, Pet, ghost), -11);
    // An unknown type answers 0 but places nothing, as the next check shows. Slot 9 comes first
    // there because the wolf's entry was added after the ghost's had gone.
    EXPECT_EQ(Place(2, 5, ghost), 0);
    EXPECT_THAT(Standing(), ElementsAre(Pair(9, friendly), Pair(2, wolf)));

    EXPECT_EQ(Ret<CS_BATTLE_PLAN_DOWN_UNIT_REQ>("index: 9"), 0);
    EXPECT_EQ(Ret<CS_BATTLE_PLAN_DOWN_UNIT_REQ>("index: 9"), -2);
    EXPECT_THAT(Standing(), ElementsAre(Pair(2, wolf)));
}

TEST_F(BattlePlanHandleTest, TheBattleTypeIsWrittenOnlyWhenItChanges) {
    Send<CS_BATTLE_PLAN_BATTLE_TYPE_REQ>("plan_index: 2 type: 1");
    // Plan 2 is created by its first use, which explains the additional push before the update.
    EXPECT_EQ(Pushes(), (Names{"SYNC_ADD_EQUIP_PLAN", "SYNC_UPDATE_EQUIP_PLAN"}));
    Send<CS_BATTLE_PLAN_BATTLE_TYPE_REQ>("plan_index: 2 type: 1");
    EXPECT_EQ(Pushes(), Names{});
    EXPECT_EQ(Ret<CS_BATTLE_PLAN_DOWN_EQUIP_REQ>(), 0);
}

}  // namespace
}  // namespace GameLogic
