#include <functional>
#include <set>

#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "support/game/bot/SampleSave.h"
#include "support/screen/ScreenFixture.h"
#include "support/screen/ScriptedBattle.h"
#include "ui/framework/UIManager.h"

using testing::ElementsAre, testing::StartsWith;

namespace {

class HubJourney : public ScreenFixture {
protected:
    static constexpr const char* View = "MainPage2/battle/content/BattleUI";

    /// Waits for the verdict of the battle on show, looking at each frame on the way, and tells whether it
    /// was won.
    bool AwaitVerdict(const std::function<void()>& look = {}) {
        const auto end = std::string(View) + "/other/end/";
        for (int frame = 0; frame < 60 * 600; ++frame) {
            if (IsShown(end + "win") || IsShown(end + "lose")) return IsShown(end + "win");
            if (look) look();
            RunFrame();
        }
        throw std::runtime_error("The battle does not end");
    }

    void AwaitWin() {
        for (int tries = 0; tries < 20 && !AwaitVerdict(); ++tries) Wait(1.1);
    }

    std::string LogLine(int index) const {
        return Text(fmt::format("MainPage2/chat2/list/{}/txtContent", index));
    }
    std::string Stones() const { return Text("MainPage2/top/safeArea/money/ls/txtCount"); }
};

TEST_F(HubJourney, ANewPlayerWinsBattlesAndKeepsTheRewards) {
    Tap("LoginPage/content/btnLogin");
    Type("CreatePage/content/inputName", "Lin");
    Tap("CreatePage/content/btnConfirm");
    EXPECT_EQ(Tip(), "角色姓名必须全部是汉字!");
    Type("CreatePage/content/inputName", "林远航");
    Tap("CreatePage/content/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(Text("MainPage2/top/safeArea/avatar/name/txtName"), "林远航");
    EXPECT_EQ(Text("MainPage2/top/safeArea/avatar/level/txtName"), ConfigManager::GetLevelName(1));
    EXPECT_EQ(Text("MainPage2/battle/txtMapName"),
              "[" + ConfigManager::Require<BattleMapConfig>(role().battle_map_id).NodeName + "]");
    EXPECT_EQ(RowCount("MainPage2/chat2/list"), 0);

    AwaitWin();
    EXPECT_THAT(LogLine(0), StartsWith("[系统]:获得:"));
    EXPECT_EQ("[系统]:获得:" + Text("tips/0/text"), LogLine(0));
    Wait(0.4);
    Shot("hub-win");

    const auto afterFirst = role().ls;
    for (int battle = 0; battle < 4; ++battle) {
        Wait(1.1);
        AwaitWin();
    }
    const auto stones = role().ls;
    const auto items = BagManager::GetAllItem().size();
    EXPECT_GT(stones, afterFirst);
    EXPECT_EQ(Stones(), GetMoneyText(stones));

    Restart();
    LogIn();
    // The first battle after the login has been paid already.
    EXPECT_GE(role().ls, stones);
    EXPECT_GE(BagManager::GetAllItem().size(), items);
    EXPECT_EQ(Stones(), GetMoneyText(role().ls));
}

TEST_F(HubJourney, TheDropBonusFollowsTheStrengthAndTheBattleType) {
    CreateRole();
    const auto plan =
        gameData().Find<GameLogic::DB_Battle_Plan>([](const auto& each) { return each.index == 0; });
    const std::array<std::uint32_t, 3> cases[] = {
        {0, 0, 50}, {55, 0, 104}, {5, 1, 104}, {200, 1, 300}, {30, 7, 30}};
    for (const auto& [grade, battleType, rate] : cases) {
        plan->battle_type = battleType;
        gameData().UpdateData(*plan);
        role().battle_map_grade = grade;
        gameData().UpdateData(role());
        EXPECT_EQ(Text("MainPage2/battle/txtBattleInfo"),
                  fmt::format("战斗强度:{}/200\n额外掉落率:{}%", grade, rate));
    }
}

TEST_F(HubJourney, TheTopBarFollowsABreakthroughAndTheBattleTypeAtOnce) {
    CreateRole();
    const std::string level = "MainPage2/top/safeArea/avatar/level/txtName";
    // The first level's breakthrough never fails.
    SetLevel(LevelType::Cultivation, 1, ConfigManager::Require<GradeInfoConfig>(1).UpExp);
    Tap("MainPage2/bottom/btnRole");
    Tap("RolePage/content/context/attr/exp/curExp/btnUp");
    Tap("UpPage/content/btnUp");
    Wait(1.1);
    ASSERT_EQ(Pages().back(), "UpSucPage");
    EXPECT_EQ(Text(level), ConfigManager::GetLevelName(2));
    Tap("UpSucPage/content/btnClose");
    Tap("UpPage/content/btnClose");
    Tap("RolePage/content/title/btnClose");
    Shot("hub-breakthrough");

    Tap("MainPage2/bottom/btnBattle");
    Tap("CommonGridPage/content/list/0");
    const std::string difficulty = "PreBattlePage/content/battleType/dropdown";
    const bool wasSimple = Text(difficulty + "/Label") == "简单";
    const auto info = [this] { return Text("MainPage2/battle/txtBattleInfo"); };
    const auto before = info();
    Tap(difficulty);
    Tap(difficulty + (wasSimple ? "/1" : "/0"));
    const auto shown = info();
    EXPECT_NE(shown, before);
    // What a push of the role, which redraws everything, would show.
    gameData().UpdateData(role());
    EXPECT_EQ(shown, info());
}

TEST_F(HubJourney, BattlesGoOnUnderAPageButNotUnderAReplay) {
    CreateRole();
    Tap("MainPage2/bottom/btnBattle");
    const auto first = Find(View);
    AwaitVerdict();
    Wait(0.9);
    EXPECT_TRUE(first);
    Wait(0.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(RowCount("MainPage2/battle/content"), 1);

    // The rest between two battles is cut short, and the hub comes back from the pool.
    AwaitVerdict();
    const auto lines = GameCache::GetMessageCount();
    OpenBattlePage(ScriptedBattle().record);
    log.TakeInfos();
    Wait(5);
    EXPECT_THAT(log.TakeInfos(), testing::Not(testing::Contains(StartsWith("Battle_"))));
    Tap("BattleResultPage/mask");
    EXPECT_EQ(std::ranges::count(log.TakeInfos(), "Battle_1"), 1);
    EXPECT_EQ(RowCount("MainPage2/battle/content"), 1);
    EXPECT_EQ(RowCount("MainPage2/chat2/list"), lines);
}

TEST_F(HubJourney, TheLogKeepsTheLatestLines) {
    CreateRole();
    for (int line = 1; line <= 60; ++line) GameCache::AddSystemMessage(std::to_string(line));
    EXPECT_EQ(RowCount("MainPage2/chat2/list"), 49);
    EXPECT_EQ(LogLine(0), "[系统]:12");
    EXPECT_EQ(LogLine(48), "[系统]:60");
}

TEST_F(HubJourney, EveryButtonOpensItsPage) {
    CreateRole();
    const std::pair<std::string, std::string> buttons[] = {
        {"top/safeArea/avatar", "RolePage"},  {"top/safeArea/right/btnSet", "SetPage"},
        {"bottom/btnRole", "RolePage"},       {"bottom/btnBag", "BagPage"},
        {"bottom/btnLife", "LifePage"},       {"bottom/btnEquip", "EquipPage"},
        {"bottom/btnGongFa", "GongFaPage"},   {"bottom/btnSkill", "SkillPage"},
        {"bottom/btnTask", "TaskPage"},       {"content/btns/btnMap", "MapPage2"},
        {"content/btns/btnTask", "TaskPage"}, {"content/btns/btnTower", "TowerPage"},
        {"content/btns/btnMall", "MallPage"}, {"content/btns/btnShop", "ShopPage"},
        {"content/btns/btnClan", "SwayPage"},
    };
    for (const auto& [button, page] : buttons) {
        Tap("MainPage2/" + button);
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", page));
        EXPECT_EQ(UIManager::tipPageList().pages().size(), page == "ShopPage" ? 1u : 0u);
        UIManager::CloseCurPage();
    }

    EXPECT_EQ(Text("MainPage2/content/btns/btnRank"), "仙战");
    Tap("MainPage2/content/btns/btnRank");
    EXPECT_EQ(Tip(), "该玩法必须连接服务器才能进行");

    Tap("MainPage2/bottom/btnBattle");
    const std::pair<std::string, std::string> options[] = {{"备战", "PreBattlePage"},
                                                           {"灵兽", "PetPage"},
                                                           {"技能", "SkillPage"},
                                                           {"功法", "GongFaPage"},
                                                           {"刻印", "SharePage"}};
    for (int index = 0; const auto& [label, page] : options) {
        const auto option = fmt::format("CommonGridPage/content/list/{}", index++);
        EXPECT_EQ(Text(option), label);
        Tap(option);
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "CommonGridPage", page));
        UIManager::CloseCurPage();
    }
}

class VeteranHubJourney : public HubJourney {
protected:
    VeteranHubJourney() { Bot::WriteSampleSave(environment, clock, Bot::LateGame); }
};

TEST_F(VeteranHubJourney, AFullFormationFightsToTheEndUnderTheHeader) {
    LogIn();
    for (int shot = 1; shot <= 4; ++shot) {
        Wait(1.35);
        Shot(fmt::format("hub-veteran-{}", shot));
    }
    // The skill's name and the round lie in the header between the place and the battle's figures.
    std::set<std::string> met;
    int seen = 0;
    AwaitVerdict([&] {
        std::vector<std::pair<std::string, Engine::Node>> shown = {
            {"round", Find(std::string(View) + "/round/text")}};
        for (const auto& banner : Find(std::string(View) + "/SkillName")->Children())
            if (banner->ActiveSelf()) shown.emplace_back("skill name", banner / "txtName");
        for (const auto& [name, node] : shown) {
            const auto bounds = robot().Bounds(node);
            seen += !bounds.isEmpty();
            for (const auto* header : {"txtMapName", "txtBattleInfo"}) {
                if (bounds.intersects(robot().Bounds(Find(fmt::format("MainPage2/battle/{}", header)))))
                    met.insert(name + " meets " + header);
            }
        }
    });
    EXPECT_THAT(met, testing::IsEmpty());
    EXPECT_GT(seen, 600);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_TRUE(IsShown(fmt::format("{}/content/atk/{}/BattleNode", View, slot)));
}

}  // namespace
