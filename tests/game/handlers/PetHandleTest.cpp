/*
 * Covers feeding, releasing and rerolling pets, with the pet records held by shared pointer so
 * that a test can change a pet and see the handler's changes in it. Feeding and releasing are
 * checked by counting pills. CheckReroll runs one sequence for both kinds of reroll, since each
 * first stores candidates and then waits for a choice between the old list and the new one.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class PetHandleTest : public HandlerFixture {
protected:
    static std::shared_ptr<DB_Pet> Wolf() { return Put(DB_Pet::SimpleRandom(role().guid, Monster::Wolf)); }

    int Feed(const DB_Pet& pet, int itemId, int count) {
        return Ret<CS_PET_ADD_EXP_REQ>("guid: {} config_id: {} count: {}", pet.guid, itemId, count);
    }

    // The two member pointers say which lists of the pet are rolled, so skills and aptitudes go
    // through identical steps. Roll and Select are the matching request types.
    template <class Roll, class Select, class List>
    void CheckReroll(int itemId, List DB_Pet::*current, List DB_Pet::*candidates) {
        const auto pet = Wolf();
        const auto roll = [&] { return Ret<Roll>("guid: {}", pet->guid); };
        const auto select = [&](int index) { return Ret<Select>("guid: {} index: {}", pet->guid, index); };
        const auto firstOf = [&](List DB_Pet::*list) { return (*pet.*list).at(0).guid; };
        EXPECT_EQ(Ret<Roll>("guid: 1"), -1);
        EXPECT_EQ(Ret<Select>("guid: 1 index: 1"), -1);
        EXPECT_EQ(roll(), -2);
        // An item record with a count of 0 differs from no record at all: the roll answers -3 here
        // and -2 above.
        Give(itemId, 0);
        EXPECT_EQ(roll(), -3);

        Give(itemId, 2);
        const auto born = firstOf(current);
        EXPECT_EQ(roll(), 0);
        EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ITEM", "SYNC_UPDATE_PET"}));
        // Index 3 is refused without dropping the candidates, so index 1 can still keep the old
        // list. That choice ends the offer, and index 2 then has nothing to take.
        EXPECT_EQ(select(3), -2);
        EXPECT_EQ(select(1), 0);
        EXPECT_EQ(select(2), -2) << "nothing is pending";
        EXPECT_EQ(firstOf(current), born);

        EXPECT_EQ(roll(), 0);
        // Read before the choice, because taking the candidates empties their list.
        const auto offered = firstOf(candidates);
        EXPECT_EQ(select(2), 0);
        EXPECT_EQ(firstOf(current), offered);
        EXPECT_TRUE((*pet.*candidates).empty());
    }
};

TEST_F(PetHandleTest, FeedingStopsWithTheItemThatReachesThePlayersLevel) {
    const auto pet = Wolf();
    SetLevel(LevelType::Cultivation, 3);
    EXPECT_EQ(Feed(*pet, Item::PetPill, 1), -5);
    Give(Item::PetPill, 10);
    Give(Item::Herb, 1);
    EXPECT_EQ(Feed(*pet, Item::PetPill, 11), -6);
    EXPECT_EQ(Feed(*pet, Item::PetPill, 0), -6);
    EXPECT_EQ(Feed(*pet, Item::Herb, 1), -7);

    EXPECT_EQ(Feed(*pet, Item::PetPill, 10), 0);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ITEM", "SYNC_UPDATE_PET"}));
    // Ten pills are offered but only four are spent, 10 - 6, because the pet reaches the player's
    // level 3 with the fourth. Feeding also locks the pet.
    EXPECT_EQ(std::tuple(pet->lv, pet->exp, CountOf(Item::PetPill)), std::tuple(3u, 100u, 6u));
    EXPECT_TRUE(pet->is_lock);
    EXPECT_EQ(Feed(*pet, Item::PetPill, 1), -2);

    // With far more experience than the next level needs, one item is still the least that is used.
    pet->exp = 5000;
    SetLevel(LevelType::Cultivation, 4);
    EXPECT_EQ(Feed(*pet, Item::PetPill, 5), 0);
    EXPECT_EQ(std::tuple(pet->lv, pet->exp, CountOf(Item::PetPill)), std::tuple(4u, 4800u, 5u));

    // The player is raised above the pet first; otherwise the check against the player's level,
    // which gave -2 above, could answer in place of the codes for the top level.
    SetLevel(LevelType::Cultivation, TopLevel + 2);
    pet->lv = TopLevel;
    EXPECT_EQ(Feed(*pet, Item::PetPill, 1), -4);
    pet->lv = TopLevel + 1;
    EXPECT_EQ(Feed(*pet, Item::PetPill, 1), -3);
}

TEST_F(PetHandleTest, ReleasingAllTakesTenUnlockedPetsAtATime) {
    const auto favourite = Wolf();
    favourite->lv = 3;
    favourite->exp = 9700;
    EXPECT_EQ(Ret<CS_PET_LOCK_REQ>("guid: {} is_lock: true", favourite->guid), 0);
    for (int i = 0; i < 12; ++i) Put(DB_Pet(role().guid, Monster::Wolf));

    // Of the 13 pets the locked one is passed over, so the 12 others go as 10, then 2, then none,
    // at one pill each.
    for (const auto pills : {10u, 2u, 0u}) EXPECT_EQ(Send<CS_PET_DEC_REQ>("is_all: true").ls(), pills);
    // The lock holds only against releasing all; named by its guid, the pet goes and its level and
    // experience raise the return to 8 pills. Together that makes 10 + 2 + 8 = 20.
    EXPECT_EQ(Send<CS_PET_DEC_REQ>("guid: {}", favourite->guid).ls(), 8u);
    EXPECT_EQ(Pushes(), (Names{"SYNC_DELETE_PET", "SYNC_UPDATE_ITEM"}));
    EXPECT_EQ(CountOf(Item::PetPill), 20u);
    EXPECT_EQ(Ret<CS_PET_DEC_REQ>("guid: {}", favourite->guid), -1);
}

TEST_F(PetHandleTest, ARerollWaitsToBeKeptOrTaken) {
    CheckReroll<CS_PET_RANDOM_SKILL_REQ, CS_PET_RANDOM_SKILL_SELECT_REQ>(Item::SkillReroll, &DB_Pet::skills,
                                                                         &DB_Pet::random_skills);
    CheckReroll<CS_PET_RANDOM_ATTR_REQ, CS_PET_RANDOM_ATTR_SELECT_REQ>(Item::AptitudeReroll, &DB_Pet::attrs,
                                                                       &DB_Pet::random_attrs);
}

TEST_F(PetHandleTest, ARerollThatFailsCostsNothingAndOffersNothing) {
    const auto pet = Wolf();
    // The added skill has no config row, which makes the roll fail partway. The item must still be
    // there and no candidates may be left behind.
    pet->skills.emplace_back(pet->guid, 404, 1);
    Give(Item::SkillReroll, 1);
    SendFailing(Make<CS_PET_RANDOM_SKILL_REQ>("guid: {}", pet->guid));
    EXPECT_EQ(CountOf(Item::SkillReroll), 1u);
    EXPECT_TRUE(pet->random_skills.empty());
}

}  // namespace
}  // namespace GameLogic
