/*
 * Plays through the formation page, where pets and imprints are put into the slots around the
 * player. Units are added to the game data, chosen from the picker that an empty slot opens, and
 * read back from the slots, also after a restart or once a pet is gone. Slot 7 is the player's
 * own.
 */
#include "support/screen/PetsFixture.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

class FormationJourney : public PetsFixture {
protected:
    static inline const std::string Offers = "CommonTabListPage/content/list/items";
    static inline const std::string Difficulty = "PreBattlePage/content/battleType/dropdown";

    static std::string Slot(int index) {
        return fmt::format("PreBattlePage/content/context/formation/{}", index);
    }
    std::string Occupant(int index) const {
        // An empty slot shows its add button and has no name to read.
        if (IsShown(Slot(index) + "/btnAdd")) return "";
        return Text(Slot(index) + "/BattleNode/content/txtName");
    }

    static void AddImprint(const std::string& name, bool isLock) {
        GameLogic::DB_Share share(role().guid);
        share.name = name;
        share.lv = 5;
        // An imprint that is still locked has not been beaten, and the picker leaves it out.
        share.is_lock = isLock;
        gameData().Add(std::move(share));
    }
};

TEST_F(FormationJourney, PetsAndBeatenImprintsTakeTheSlotsAroundThePlayer) {
    const std::string imprint = "<color=#FF0000>云</color>";
    CreateRole();
    AddPet(2, {50, 50, 50});
    AddPet(1);
    AddImprint(imprint, false);
    AddImprint("未胜", true);
    Tap("MainPage2/bottom/btnBattle");
    Tap("CommonGridPage/content/list/0");
    Shot("formation-new");
    // The player cannot be swapped: this tap opens no picker.
    Tap(Slot(7));
    EXPECT_EQ(Occupant(7), "林远");
    EXPECT_EQ(Pages().back(), "PreBattlePage");

    Tap(Slot(2));
    Shot("formation-picker");
    Tap(Offers + "/0");
    EXPECT_EQ(Pages().back(), "PreBattlePage");
    EXPECT_EQ(Occupant(2), "Lv.2\n" + SpeciesName());

    Tap(Slot(9));
    // The pet placed in slot 2 is no longer offered, which leaves the one of level 1.
    EXPECT_THAT(Column(Offers, "txtName"), ElementsAre("Lv.1 " + SpeciesName()));
    Tap("CommonTabListPage/content/list/tabs/1");
    EXPECT_THAT(Column(Offers, "txtName"), ElementsAre("Lv.5 " + imprint));
    Tap(Offers + "/0");

    // Switches to whichever difficulty is not set, so that the restart has a real change to keep.
    const bool wasSimple = Text(Difficulty + "/Label") == "简单";
    Tap(Difficulty);
    Shot("formation-difficulty");
    Tap(Difficulty + (wasSimple ? "/1" : "/0"));

    RestartAndLogIn();
    OpenFromLifeMenu("btnBattle");
    EXPECT_EQ(Text(Difficulty + "/Label"), wasSimple ? "普通" : "简单");
    EXPECT_EQ(Occupant(9), "Lv.5\n" + imprint);
    Tap(Slot(2));
    EXPECT_THAT(Occupant(2), IsEmpty());
    // The pet has just been taken out by a tap on its slot. What counts is the imprint in slot 9;
    // the player is not among these units.
    EXPECT_EQ(EquipPlanManager::GetBattleUnits(0).size(), 1u);
}

TEST_F(FormationJourney, AReleasedPetCannotBePlacedAndLeavesItsSlotFree) {
    CreateRole();
    const auto first = AddPet(3);
    const auto second = AddPet(2);
    AddPet(1);
    OpenFromLifeMenu("btnBattle");
    Tap(Slot(0));
    // The picker is open and goes on offering the pet, so the choice reaches a unit that no longer
    // exists.
    gameData().Remove(*first);
    Tap(Offers + "/0");
    EXPECT_EQ(Tip(), "上阵单位时产生错误:-11");
    EXPECT_THAT(Occupant(0), IsEmpty());

    Tap(Slot(0));
    Tap(Offers + "/0");
    // The second pet is removed while the page is closed, so its slot has to be found free on
    // opening.
    Tap("PreBattlePage/content/title/btnClose");
    gameData().Remove(*second);
    Tap("LifePage/content/list/btnBattle");
    EXPECT_THAT(Occupant(0), IsEmpty());
    Tap(Slot(0));
    Tap(Offers + "/0");
    EXPECT_EQ(Occupant(0), "Lv.1\n" + SpeciesName());
}

}  // namespace
