/*
 * Drives the pet pages the way a player would, by tapping element paths, and checks the texts,
 * tips and page stack that follow. Most tests first create a role and place pets or items directly
 * in the game data, then open the pages through the life menu. Expectations are compared with
 * config values and with the mirrored copy of the pet, and several tests log in again to prove
 * that a result was kept. A second fixture repeats a broad walk through the pages on a prepared
 * late-game save.
 */
#include "support/game/bot/SampleSave.h"
#include "support/screen/PetsFixture.h"
#include "ui/pages/pets/PetTraits.h"

using testing::ElementsAre, testing::EndsWith, testing::StartsWith;

namespace {

class PetsJourney : public PetsFixture {
protected:
    static constexpr int Pill = ItemConst::PetDecItemConfigId;
    static constexpr int SkillPill = ItemConst::PetSkillRandomItemConfigId;
    static constexpr int AptitudePill = ItemConst::PetAttrRandomItemConfigId;

    // List carries no trailing slash, so callers append "/0"; the three prefixes below end in one
    // and take the bare element name.
    static inline const std::string List = "PetPage/content/context/list";
    static inline const std::string Views = "PetInfoPage/content/context/";
    static inline const std::string Current = "PetRandomSkillPage/content/skills/lastSkill/";
    static inline const std::string Drawn = "PetRandomSkillPage/content/skills/randomSkill/";
    static constexpr const char* ReleaseTicked = "PetPage/content/bottom/btnAllDec";
    static constexpr const char* Raise = "PetInfoPage/content/bommon/btns/0";
    static constexpr const char* Release = "PetInfoPage/content/bommon/btns/1";
    static constexpr const char* Reset = "PetInfoPage/content/bommon/btns/2";
    static constexpr const char* Exp = "PetInfoPage/content/bommon/lblExp/txtValue";
    static constexpr const char* Roll = "PetRandomSkillPage/content/btnRandom";
    static constexpr const char* CloseReroll = "PetRandomSkillPage/content/title/btnClose";

    static int Need(int lv) { return ConfigManager::Require<PetInfoConfig>(lv).UpExp; }

    // Leaves PetInfoPage on top, which the tab, Raise, Release and Reset paths need. Rows count
    // from 0.
    void OpenPet(int row = 0) {
        OpenFromLifeMenu("btnPet");
        Tap(fmt::format("{}/{}", List, row));
    }
    // Works only while the menu opened by Reset is on screen. Option 0 rerolls skills and option 1
    // aptitudes.
    void OpenReroll(int option) { Tap(fmt::format("CommonGridPage/content/list/{}", option)); }

    /// Empties a stack behind the client's back, so that the session refuses what the page allows.
    static void LoseUnseen(std::uint32_t itemId) {
        // The result of Find is dereferenced at once, so the item must have been given beforehand.
        gameData()
            .Find<GameLogic::DB_Item>([=](const auto& item) { return item.config_id == itemId; })
            ->count = 0;
    }

    // Expects the pet's page to be open and reports nothing itself; callers read the outcome from
    // the tip.
    void FeedPlenty() {
        Tap(Raise);
        Tap("CommonAddExpPage/content/items/0");
        Tap("CommonAddExpPage/content/bottom/progress", 0.9f);
        Shot("pet-food");
        Tap("CommonAddExpPage/content/bottom/btnConfirm");
    }
};

TEST_F(PetsJourney, APetIsFedUpToItsMastersLevel) {
    CreateRole();
    SetLevel(LevelType::Cultivation, 3);
    EmptyTheBag();
    Give(Pill, 500);
    const auto guid = AddPet(1)->guid;
    Tap("MainPage2/bottom/btnBattle");
    Tap("CommonGridPage/content/list/1");
    EXPECT_THAT(Column(List, "txtName"), ElementsAre(SpeciesName()));
    Tap(List + "/0");
    EXPECT_EQ(Text(Exp), fmt::format("0/{}", Need(1)));
    Shot("pet-new");

    // The page still believes in the 500 pills, so the feeding dialog opens and the refusal comes
    // only on confirming.
    LoseUnseen(Pill);
    FeedPlenty();
    EXPECT_THAT(Tip(), StartsWith("灵宠修炼时发生错误:-"));

    Give(Pill, 500);
    // Leaving the attribute view first gives the later IsShown check its meaning: a successful
    // feeding has to bring that view back.
    Tap("PetInfoPage/content/tabs/1");
    FeedPlenty();
    EXPECT_EQ(Tip(), "灵兽获得提升!");
    EXPECT_TRUE(IsShown(Views + "attr"));
    EXPECT_EQ(Text("PetInfoPage/content/title/txtLv"), ConfigManager::GetLevelName(3));
    EXPECT_EQ(Text(Exp), fmt::format("{}/{}", Mirrored(guid).exp(), Need(3)));
    // At level 3, equal to the master's, the button must answer with a tip and open no feeding
    // page.
    Tap(Raise);
    EXPECT_EQ(Tip(), "灵宠等级不能大于玩家等级");
    EXPECT_EQ(Pages().back(), "PetInfoPage");

    RestartAndLogIn();
    OpenFromLifeMenu("btnPet");
    // The same row showed the bare species name before the feeding, so the lock mark was gained
    // along the way and must outlast the login.
    EXPECT_EQ(Text(List + "/0/txtName"), SpeciesName() + " [锁]");
    EXPECT_EQ(Text(List + "/0/txtState"), "等级:3");
}

TEST_F(PetsJourney, TheViewsShowWhatAPetIsMadeOf) {
    CreateRole();
    const auto& skill = ConfigManager::Require<SkillConfig>(PetSkill);
    // The last config row stands for the highest level, which is why raising is refused as full
    // below.
    const auto pet = AddPet(ConfigManager::GetConfigs<PetInfoConfig>().back()->Id, {101, 30});
    pet->skills.emplace_back(pet->guid, PetSkill, skill.MaxLevel);
    gameData().UpdateData(*pet);
    OpenPet();
    EXPECT_EQ(Text(Raise + std::string("/Text")), "满级");
    Tap(Raise);
    EXPECT_EQ(Tip(), "灵兽已经满级");

    // Expected numbers are computed from the mirrored pet, so the test follows changes in config.
    // Each value starts with the level part and ends with the aptitude part in brackets.
    const auto parts = GameBattleAttr::GetPetParts(Mirrored(pet->guid));
    const auto values = Column(Views + "attr/list", "lblName/txtValue");
    ASSERT_EQ(values.size(), AllBattleAttrTypes.size());
    EXPECT_THAT(values.front(), StartsWith(parts.levelAttr[AllBattleAttrTypes.front()].ToString() + "+("));
    EXPECT_THAT(values.front(),
                EndsWith("+(" + parts.aptitudeAttr[AllBattleAttrTypes.front()].ToString() + ")"));
    // A part worth nothing must be left out rather than printed as "(0)"; a value such as "(10)"
    // does not match this text.
    EXPECT_THAT(values, testing::Each(testing::Not(testing::HasSubstr("(0)"))));

    Tap("PetInfoPage/content/tabs/1");
    // AddPet already supplied the level 1 skill, and the one appended above follows it. Only the
    // skill at its top level gets the suffix.
    EXPECT_THAT(
        Column(Views + "skill/list", "txtName"),
        ElementsAre("Lv.1 " + skill.Name + " ", fmt::format("Lv.{} {} [满级]", skill.MaxLevel, skill.Name)));
    Tap(Views + "skill/list/1");
    EXPECT_EQ(Text("PetSkillInfoPage/content/common/listContent/1/lblName/txtValue"),
              std::to_string(skill.MaxLevel));
    Tap("PetSkillInfoPage/content/common/title/btnClose");
    EXPECT_TRUE(IsShown(Views + "skill"));

    Tap("PetInfoPage/content/tabs/2");
    EXPECT_FALSE(IsShown(Views + "skill"));
    EXPECT_THAT(Column(Views + "aptitude/list", "txtValue"), ElementsAre("101", "30"));
}

TEST_F(PetsJourney, AnAptitudeEarnsItsColour) {
    // Both sides of each boundary are listed: 30 is still quality 1 and 31 already 2, up to 90 and
    // 91. A value of 101 stays at 6.
    const std::pair<std::uint32_t, int> qualities[] = {{30, 1}, {31, 2}, {45, 2}, {46, 3}, {60, 3}, {61, 4},
                                                       {75, 4}, {76, 5}, {90, 5}, {91, 6}, {101, 6}};
    for (const auto& [value, quality] : qualities) {
        EXPECT_EQ(GetAttrValueColor(value), ParseColor(GetQualityColor(quality))) << value;
    }
}

TEST_F(PetsJourney, AnUnlockedPetIsReleasedForThePromisedPills) {
    CreateRole();
    const auto pet = AddPet(1, {50}, true);
    pet->exp = 20000;
    gameData().UpdateData(*pet);
    // Taken as a baseline, so the final check measures the gain of 15 whatever the role held
    // before.
    const int pills = Held(Pill);
    OpenPet();
    Tap(Release);
    EXPECT_EQ(Tip(), "放生前请先解锁");

    Tap("PetInfoPage/content/title/togLock");
    Tap(Release);
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtContent"),
              "暂时设定:本次放生将获得" + Item(Pill).Name + "*15");
    Shot("pet-release");
    // Cancelling must keep the pet, or the second Release would have nothing to act on.
    Tap("CommonConfirmPage/content/bg/btnCancel");
    Tap(Release);
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    EXPECT_EQ(Tip(), "分解成功!");
    EXPECT_EQ(Pages().back(), "PetPage");
    EXPECT_EQ(RowCount(List), 0);
    Shot("pets-empty");

    RestartAndLogIn();
    EXPECT_EQ(Held(Pill), pills + 15);
    EXPECT_TRUE(PetManager::GetPets().empty());
}

TEST_F(PetsJourney, ABulkReleaseSparesLockedPetsUnlessTheyAreTickedByHand) {
    CreateRole();
    // The three levels identify the pets later: rows 0 and 1 are the locked ones at levels 3 and
    // 2, followed by six unlocked ones at level 1.
    const auto spared = AddPet(3, {50}, true);
    AddPet(2, {50}, true);
    for (int count = 0; count < 6; ++count) AddPet(1);
    OpenFromLifeMenu("btnPet");
    Tap(ReleaseTicked);
    EXPECT_EQ(Tip(), "没有选择任何装备");

    // The order matters. Ticking all must skip the locked rows, so the tap on row 1 ticks it; had
    // it been ticked already, the tap would clear it and the level 2 pet would remain.
    Tap(List + "/top/toggle");
    Tap(List + "/1/toggle");
    Tap(ReleaseTicked);
    EXPECT_EQ(Pages().back(), "ProgressPage2");
    Wait(0.2f);
    EXPECT_EQ(Pages().back(), "PetPage");
    EXPECT_THAT(Column(List, "txtState"), ElementsAre("等级:3"));

    Tap(List + "/0/toggle");
    // The list still shows the ticked pet, so the release is sent and fails; the progress page
    // must not stay open afterwards.
    gameData().Remove(*spared);
    Tap(ReleaseTicked);
    EXPECT_EQ(Tip(), "灵宠分解时发生错误:-1");
    EXPECT_EQ(Pages().back(), "PetPage");
}

TEST_F(PetsJourney, RerolledAptitudesCanBeChosenOnlyOnceTheyAreShown) {
    CreateRole();
    // No draw gives a 0, so these can be told from any new set.
    const auto guid = AddPet(1, {0, 0, 0})->guid;
    // Each roll costs one pill: the first leaves 1, the second leaves none, and the third is
    // refused.
    Give(AptitudePill, 2);
    OpenPet();
    Tap(Reset);
    OpenReroll(1);
    EXPECT_THAT(Text(Current + "list/0/txtName"), EndsWith(":0/100"));
    EXPECT_FALSE(IsShown(Drawn + "btnSelect"));
    Shot("reroll-idle");

    Tap(Roll);
    EXPECT_FALSE(IsShown(Roll));
    EXPECT_EQ(RowCount(Drawn + "list"), 0);
    Wait(1.4f);
    EXPECT_EQ(Text("PetRandomSkillPage/content/txtMat"), Item(AptitudePill).Name + ":1");

    Tap(Roll);
    // Both choices are tapped while the draw is still rolling and must do nothing. The three new
    // values are already in the mirrored pet by then, although the page has not shown them.
    Tap(Drawn + "btnSelect");
    Tap(Current + "btnSelect");
    EXPECT_EQ(Mirrored(guid).attrs(0).value(), 0u);
    ASSERT_EQ(Mirrored(guid).random_attrs_size(), 3);
    Wait(0.2f);
    Shot("reroll-rolling");
    Wait(1.2f);
    EXPECT_FALSE(IsShown(Drawn + "anim"));
    const auto drawn = Column(Drawn + "list", "txtName");
    EXPECT_THAT(drawn.at(0), EndsWith(fmt::format(":{}/100", Mirrored(guid).random_attrs(0).value())));
    Tap(Roll);
    EXPECT_EQ(Tip(), Item(AptitudePill).Name + "数量不足,可以通过通天塔玩法获取!");

    Tap(CloseReroll);
    // Closing the reroll page returns to the menu, so no new Reset is needed. The unchosen draw
    // must still be there.
    OpenReroll(1);
    EXPECT_EQ(Column(Drawn + "list", "txtName"), drawn);
    Tap(Drawn + "btnSelect");
    EXPECT_EQ(RowCount(Drawn + "list"), 0);
    EXPECT_FALSE(IsShown(Current + "btnSelect"));

    RestartAndLogIn();
    OpenPet();
    Tap(Reset);
    OpenReroll(1);
    EXPECT_EQ(Column(Current + "list", "txtName"), drawn);
}

TEST_F(PetsJourney, ASkillRerollSurvivesARefusalAndAnEarlyExit) {
    CreateRole();
    const auto guid = AddPet(1)->guid;
    Give(SkillPill, 1);
    OpenPet();
    Tap(Reset);
    OpenReroll(0);
    LoseUnseen(SkillPill);
    Tap(Roll);
    EXPECT_EQ(Tip(), "技能选择错误:-3");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(EndsWith("技能选择错误:-3")));

    Give(SkillPill, 1);
    Tap(Roll);
    // Closes the page in mid-roll and opens the aptitude one. Waiting 2 seconds outlasts the roll,
    // so a leftover skill result would have appeared in the wrong list.
    Tap(CloseReroll);
    OpenReroll(1);
    EXPECT_TRUE(IsShown(Roll));
    Wait(2);
    EXPECT_EQ(RowCount(Drawn + "list"), 0);
    Tap(Current + "list/0");
    EXPECT_EQ(Pages().back(), "PetRandomSkillPage");

    Tap(CloseReroll);
    OpenReroll(0);
    // The paid draw is kept and shown at once, without rolling again.
    EXPECT_FALSE(IsShown(Drawn + "list/0/progress"));
    Tap(Drawn + "list/0");
    Tap("PetSkillInfoPage/content/common/title/btnClose");
    // Keeping the current set discards the draw, so the skill stays at level 1.
    Tap(Current + "btnSelect");
    EXPECT_EQ(RowCount(Drawn + "list"), 0);
    EXPECT_EQ(Mirrored(guid).skills(0).lv(), 1u);
}

TEST_F(PetsJourney, ATapBesideTheResetMenuOnlyClosesIt) {
    CreateRole();
    AddPet(1);
    OpenPet();
    // The menu hides the pet's page, so that the hub lies under its shade.
    for (const auto* beside : {"bottom/btnLife", "bottom/btnBattle", "top/safeArea/avatar"}) {
        Tap(Reset);
        ASSERT_EQ(Pages().back(), "CommonGridPage");
        Tap(fmt::format("MainPage2/{}", beside));
        Wait(0.1);
        // Exactly these four pages may remain: the menu is gone, and the tap has not reached the
        // hub button beneath. The loop below closes extra pages so that one failing spot does not
        // spoil the next.
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "LifePage", "PetPage", "PetInfoPage")) << beside;
        EXPECT_TRUE(IsShown("PetInfoPage")) << beside;
        while (Pages().size() > 4) UIManager::CloseCurPage();
    }
}

class LatePetsJourney : public PetsJourney {
protected:
    // The save is written during construction, before the test body runs, so the test logs in
    // instead of creating a role.
    LatePetsJourney() { Bot::WriteSampleSave(environment, clock, Bot::LateGame); }
};

TEST_F(LatePetsJourney, EveryPageOpens) {
    LogIn();
    Wait(2);
    // Close to the signed 32-bit limit of 2,147,483,647, but still within it.
    Give(SkillPill, 2'000'000'000);
    Give(AptitudePill, 9);
    OpenFromLifeMenu("btnBattle");
    Shot("late-formation");
    Tap("PreBattlePage/content/title/btnClose");
    Tap("LifePage/content/list/btnPet");
    EXPECT_EQ(RowCount(List), std::ssize(PetManager::GetPets()));
    Shot("late-pets");

    Tap(List + "/0");
    // The skill view comes last because the next tap needs its list.
    for (const int view : {0, 2, 1}) {
        Tap(fmt::format("PetInfoPage/content/tabs/{}", view));
        Shot(fmt::format("late-pet-{}", view));
    }
    Tap(Views + "skill/list/0");
    Shot("late-pet-skill");
    Tap("PetSkillInfoPage/content/common/title/btnClose");

    Tap(Reset);
    Shot("late-reroll-menu");
    for (const int option : {0, 1}) {
        OpenReroll(option);
        Tap(Roll);
        Wait(1.4f);
        EXPECT_EQ(RowCount(Drawn + "list"), RowCount(Current + "list"));
        Shot(fmt::format("late-reroll-{}", option));
        Tap(CloseReroll);
    }
}

}  // namespace
