/*
 * Plays the tower from the hub: its list of formations, the formation page, the battle and the
 * step to the next floor. Expected texts are computed from the configuration and from each tower's
 * seed, then compared with what the pages show. To avoid fighting every battle, the tests write
 * completion and floor number straight into the game's data. That must happen before the page that
 * shows them is opened, unless a stale page is what the test wants.
 */
#include <gmock/gmock.h>

#include "client/Mirrors.h"
#include "core/text/StringExtend.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre;

namespace {

class TowerJourney : public ScreenFixture {
protected:
    static constexpr const char* NextButton = "TowerPage/content/bottom/btnNext";
    static constexpr const char* AttackButton = "TowerFormationPage/content/context/btnAtk";

    // Looks the floor up by the role's present level at each call, so the answer changes as soon
    // as the role moves up.
    static const TowerInfoConfig& Floor() {
        return ConfigManager::Require<TowerInfoConfig>(role().cur_tower_lv);
    }
    // A formation follows from the tower's seed and the floor alone, so the test can work out the
    // expected monsters without asking the page.
    static TowerUnitInfo FormationOf(int row) {
        return ConfigManager::GetTowerUnitInfo(TowerManager::GetAllTower().at(row)->seed(),
                                               role().cur_tower_lv);
    }
    static std::string NameOf(const TowerUnitInfo::Monster& monster) {
        return ConfigManager::Require<MonsterInfoConfig>(monster.config_id).Name;
    }
    // Changes the stored record, found by its guid, and reports the change through UpdateData, as
    // line-up entries from TowerManager are only used to learn the guid.
    static void MarkComplete(int row) {
        const auto tower = gameData().Find<GameLogic::DB_Tower>(TowerManager::GetAllTower().at(row)->guid());
        tower->is_complete = true;
        gameData().UpdateData(*tower);
    }

    void OpenTower() { Tap("MainPage2/content/btns/btnTower"); }
    std::string Progress() const { return Text("TowerPage/content/bottom/strList/1/lblName/txtValue"); }
};

TEST_F(TowerJourney, TheLastWinOfAFloorOpensTheNext) {
    CreateRole();
    // The battle below is really fought and the test goes on only after a win, so the role is
    // raised well above a new one.
    SetLevel(LevelType::Cultivation, 60);
    const int needed = Floor().NextNum;
    // Starts at 1 to leave row 0 for the real battle. If NextNum were 5, rows 1 to 4 would be
    // marked and the page would show 4/5, one win short of the next floor.
    for (int row = 1; row < needed; ++row) MarkComplete(row);

    OpenTower();
    EXPECT_EQ(Text("TowerPage/content/title/lblTitle"), "Lv.1 通天塔");
    EXPECT_EQ(Text("TowerPage/content/list/0/txtName"), NameOf(FormationOf(0).GetFirst()));
    EXPECT_EQ(Text("TowerPage/content/bottom/strList/0/lblName/txtValue"),
              StringExtend::ToPercentage(Floor().DropAddValue));
    EXPECT_EQ(Progress(), fmt::format("{}/{}", needed - 1, needed));
    EXPECT_FALSE(IsShown(NextButton));
    Shot("tower");

    Tap("TowerPage/content/list/0");
    Tap(AttackButton);
    ASSERT_THAT(Pages(), ElementsAre("BattlePage"));
    WaitForPage("BattleResultPage");
    ASSERT_TRUE(IsShown("BattleResultPage/content/win"));
    Tap("BattleResultPage/mask");

    OpenTower();
    EXPECT_EQ(Text("TowerPage/content/list/0/txtState"), "已挑战");
    // A beaten formation must not open again, so the tower page has to stay on top after this tap.
    Tap("TowerPage/content/list/0");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "TowerPage"));
    Shot("tower-cleared");

    Tap(NextButton);
    EXPECT_EQ(Text("TowerPage/content/title/lblTitle"), "Lv.2 通天塔");
    EXPECT_FALSE(IsShown(NextButton));
    ASSERT_EQ(RowCount("TowerPage/content/list"), 10);
    EXPECT_EQ(Text("TowerPage/content/list/0/txtState"), "未挑战");
    // Remembers a name from the newly drawn floor. Finding it again after the restart shows that
    // the list was not drawn afresh with other monsters.
    const auto leader = Text("TowerPage/content/list/9/txtName");

    Restart();
    LogIn();
    OpenTower();
    EXPECT_EQ(Text("TowerPage/content/title/lblTitle"), "Lv.2 通天塔");
    EXPECT_EQ(Text("TowerPage/content/list/9/txtName"), leader);
}

TEST_F(TowerJourney, AFormationShowsEachMonsterInItsSlot) {
    CreateRole();
    OpenTower();
    // The second formation is drawn over the first, on the same pooled page.
    for (const int row : {0, 1}) {
        Tap(fmt::format("TowerPage/content/list/{}", row));
        Shot("tower-formation");
        int index = 0;
        // The formation is held by the loop's init statement, so the references to its monsters
        // stay valid in every pass. A slot without a monster is an empty optional, and it still
        // uses up an index.
        for (const auto info = FormationOf(row); const auto& monster : info.monsters) {
            const auto slot = fmt::format("TowerFormationPage/content/context/formation/{}", index++);
            EXPECT_EQ(IsShown(slot + "/empty"), !monster) << slot;
            EXPECT_EQ(IsShown(slot + "/BattleNode"), monster.has_value()) << slot;
            Tap(slot);
            // A tap on an empty slot must open nothing, which leaves the formation page last. It
            // is an ASSERT because the lines below read a popup that has to be there.
            ASSERT_EQ(Pages().back(), monster ? "TowerUnitInfoPage" : "TowerFormationPage") << slot;
            if (!monster) continue;

            EXPECT_EQ(Text(slot + "/BattleNode/content/txtName"),
                      fmt::format("Lv.{}\n{}", monster->lv, NameOf(*monster)));
            EXPECT_EQ(Text("TowerUnitInfoPage/content/common/listContent/0/lblName/txtValue"),
                      NameOf(*monster));
            // Takes the last skill because the check below looks only at how the text ends.
            const auto [id, lv] = monster->skills.back();
            EXPECT_THAT(Text("TowerUnitInfoPage/content/common/listContent/3/lblName/txtValue"),
                        testing::EndsWith(
                            fmt::format("\nLv.{} {}", lv, ConfigManager::Require<SkillConfig>(id).Name)));
            // The formation stays in view beside the monster's popup.
            const auto formation = robot().Bounds(Find("TowerFormationPage/content"));
            const auto popup = robot().Bounds(Find("TowerUnitInfoPage/content"));
            EXPECT_FALSE(formation.intersects(popup))
                << slot << ": the formation ends at " << formation.bottom() << ", the popup starts at "
                << popup.top();
            // Compares addresses, not contents, so that just the leader's own slot gives a picture
            // even if another monster equals it.
            if (&*monster == &info.GetFirst()) Shot("tower-monster");
            Tap("TowerUnitInfoPage/content/common/title/btnClose");
        }
        Tap("TowerFormationPage/content/title/btnClose");
    }
}

TEST_F(TowerJourney, NeitherTheTopFloorNorABeatenFormationLeadsFurther) {
    CreateRole();
    // The last entry of the configuration serves as the top floor, and the role is put there
    // without climbing.
    role().cur_tower_lv = ConfigManager::GetConfigs<TowerInfoConfig>().back()->Id;
    gameData().UpdateData(role());
    OpenTower();
    Tap("TowerPage/content/list/0");
    Shot("tower-top-formation");

    // The formation page is already open when its tower is marked as beaten, so its attack button
    // can still be tapped. The refusal then has to come from the attempt to start the battle.
    for (int row = 0; row < TowerManager::GetTowerCount(); ++row) MarkComplete(row);
    Tap(AttackButton);
    EXPECT_EQ(Tip(), "战斗错误:-2");

    Tap("TowerFormationPage/content/title/btnClose");
    EXPECT_EQ(Progress(), fmt::format("10/{}", Floor().NextNum));
    // Every formation is beaten now, yet there is no floor above to offer.
    EXPECT_FALSE(IsShown(NextButton));
    Shot("tower-top");
}

}  // namespace
