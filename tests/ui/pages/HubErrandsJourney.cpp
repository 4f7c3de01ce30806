// The small pages around the hub: the mall, the sects, the battle areas, the life menu and the tasks.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/Mirrors.h"
#include "client/phone/LocalAdvertService.h"
#include "store/SqlManager.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre, testing::StartsWith;

namespace {

class HubErrandsJourney : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
    }
};

TEST_F(HubErrandsJourney, TheMallPaysOnlyForAWholeAdvert) {
    // Lets the tip of the new role go first, since an empty tip is expected below.
    Wait(2);
    Tap("MainPage2/content/btns/btnMall");
    Shot("mall");
    Tap("MallPage/content/content/btnLsAds");
    // Closes the advert before its end, which must bring neither a reward nor a tip.
    Tap("AdvertPlaceholder/content/btnClose");
    Wait(0.5);
    EXPECT_EQ(Tip(), "");

    // A copy, taken before the advert that is watched to its end.
    const auto before = role().ls;
    Tap("MallPage/content/content/btnLsAds");
    Wait(LocalAdvertService::AdvertSeconds + 0.5);
    ASSERT_THAT(Tip(), StartsWith("获取灵石:"));
    // The number follows the label directly. The label's length is taken in bytes, as substr
    // counts them, so its Chinese characters do no harm.
    const auto gained = std::stoul(Tip().substr(std::string("获取灵石:").size()));
    EXPECT_GE(gained, 1000);
    // At least, not exactly: battles go on under the page and may pay stones as well.
    EXPECT_GE(role().ls, before + gained);

    Tap("MallPage/content/content/btnItemAds");
    Wait(LocalAdvertService::AdvertSeconds + 1.5);
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "MallPage", "RewardInfoPage"));
    EXPECT_GE(RowCount("RewardInfoPage/content/rewards"), 1);
}

TEST_F(HubErrandsJourney, SectsAreListedByLevelWithTheirMark) {
    Tap("MainPage2/content/btns/btnClan");
    EXPECT_EQ(RowCount("SwayPage/content/items"), 0);
    Shot("sects-none");
    Tap("SwayPage/content/title/btnHelp");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "SwayPage", "HelpPage"));
    Shot("sects-help");

    // The higher level goes in first, so that the order on the page cannot be the order of adding.
    for (const auto& [name, lv, type] : {std::tuple{"血河宗", 7, 1}, std::tuple{"听松观", 3, 0}}) {
        GameLogic::DB_Clan clan;
        clan.name = name;
        clan.lv = lv;
        clan.type = type;
        // Written straight to the database, past the running game, so the list shows the sects
        // after the restart that follows.
        SqlManager::Insert(clan);
    }
    Restart();
    LogIn();
    Tap("MainPage2/content/btns/btnClan");
    EXPECT_EQ(Text("SwayPage/content/items/0/txtName"), "听松观");
    EXPECT_EQ(Text("SwayPage/content/items/1/txtLv"), "Lv.7");
    // Type 0 carries the first mark and type 1 the other, and neither shows both.
    EXPECT_TRUE(IsShown("SwayPage/content/items/0/icon_zheng"));
    EXPECT_FALSE(IsShown("SwayPage/content/items/0/icon_mo"));
    EXPECT_FALSE(IsShown("SwayPage/content/items/1/icon_zheng"));
    EXPECT_TRUE(IsShown("SwayPage/content/items/1/icon_mo"));
    Shot("sects");
}

TEST_F(HubErrandsJourney, TheBattlesMoveToAnyOtherArea) {
    const auto areas = ConfigManager::GetConfigs<BattleMapConfig>();
    const auto& last = *areas.back();
    const std::string firstRow = "MapPage2/content/context/list/0";
    // Rows count from 0, so the last area stands at the number of areas less one.
    const auto lastRow = fmt::format("MapPage2/content/context/list/{}", areas.size() - 1);

    Tap("MainPage2/content/btns/btnMap");
    EXPECT_EQ(Text(firstRow + "/txtState"), "战斗中");
    Shot("areas");
    // The area of the battles on show offers no switch.
    Tap(firstRow);
    // A tap on the current area may not open the question, only give a tip.
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "MapPage2"));
    EXPECT_EQ(Tip(), "已在此地战斗");
    Shot("areas-current");

    Tap(lastRow);
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "切换地图:" + last.NodeName);
    Shot("areas-ask");
    Tap("CommonConfirmPage/content/bg/btnCancel");
    // Opening the question and cancelling it leaves the role where it was.
    EXPECT_EQ(role().battle_map_id, areas.front()->Id);

    Tap(lastRow);
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    EXPECT_EQ(Tip(), "切换地图成功");
    EXPECT_EQ(Text(lastRow + "/txtLv"), fmt::format("{}-{}", last.LvLimit, last.MonsterMaxLv));
    EXPECT_EQ(Text(lastRow + "/txtState"), "战斗中");
    EXPECT_EQ(Text(firstRow + "/txtState"), "");

    const int chosen = last.Id;
    Restart();
    LogIn();
    // The choice has to come from the save, not from the page.
    EXPECT_EQ(role().battle_map_id, chosen);
}

TEST_F(HubErrandsJourney, TheLifeMenuLeadsToEachOfItsPages) {
    Tap("MainPage2/bottom/btnLife");
    Shot("life");
    for (const auto& [button, page] : std::vector<std::pair<std::string, std::string>>{
             {"btnAlchemy", "AlchemyPage"},
             {"btnPlant", "PlantPage"},
             {"btnForging", "ForgingPage"},
             {"btnCultivation", "CultivationPage"},
             {"btnPet", "PetPage"},
             {"btnBattle", "PreBattlePage"},
         }) {
        Tap("LifePage/content/list/" + button);
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "LifePage", page));
        // Closing by the shade has to lead back to the life menu, or the next button would not be
        // there to tap.
        Tap(page + "/mask");
    }
}

TEST_F(HubErrandsJourney, AFinishedTaskIsHandedInOnce) {
    // Raises all four counters, so the task is finished whichever of them it asks for, and then
    // passes the change on so that the lists follow. The stored row is returned for tests that go
    // on to remove it.
    const auto finish = [](std::int64_t guid) {
        const auto task = gameData().Find<GameLogic::DB_Task>(guid);
        task->battle_win_count = task->alchemy_suc_count = 9999;
        task->collect_plant_count = task->forging_suc_count = 9999;
        gameData().UpdateData(*task);
        return task;
    };
    // Counted before anything is finished; the row numbers further down are worked out from it.
    const int count = static_cast<int>(TaskManager::GetTasks().size());
    const auto guid = TaskManager::GetTasks().front()->guid();
    const auto& config = ConfigManager::Require<TaskInfoConfig>(finish(guid)->config_id);
    // A task that changes moves to the end of the list.
    const auto row = fmt::format("TaskPage/content/items/{}", count - 1);

    Tap("MainPage2/bottom/btnTask");
    EXPECT_EQ(Text("TaskPage/content/items/0/txtState"), "未完成");
    EXPECT_EQ(Text(row + "/txtState"), "已完成");
    Shot("tasks");
    Tap("TaskPage/content/items/0");
    // An unfinished task has no button to hand it in.
    EXPECT_EQ(RowCount("TaskInfoPage/content/common/btns"), 0);
    Tap("TaskInfoPage/content/common/title/btnClose");

    Tap(row);
    EXPECT_EQ(Text("TaskInfoPage/content/common/listContent/0/lblName/txtValue"), config.Name);
    Shot("task");
    Tap("TaskInfoPage/content/common/btns/0");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "TaskPage", "RewardInfoPage"));
    Tap("RewardInfoPage/mask");
    // The task handed in leaves the list at once, and the restart below shows that it does not
    // come back.
    EXPECT_EQ(RowCount("TaskPage/content/items"), count - 1);

    Restart();
    LogIn();
    EXPECT_FALSE(gameData().Find<GameLogic::DB_Task>(guid));

    // One task fewer is left by now, so the newly finished one stands at count - 2.
    const auto vanishing = finish(TaskManager::GetTasks().front()->guid());
    Tap("MainPage2/content/btns/btnTask");
    Tap(fmt::format("TaskPage/content/items/{}", count - 2));
    // Removes the task while its card is open. The button then has to report the refusal and leave
    // the card where it is.
    gameData().Remove(*vanishing);
    Tap("TaskInfoPage/content/common/btns/0");
    EXPECT_EQ(Tip(), "任务不能完成:-1");
    EXPECT_EQ(Pages().back(), "TaskInfoPage");
}

}  // namespace
