/*
 * Plays through the hub: the battles that run on it, the log, the stones and the header, and the
 * buttons that lead to other pages. Helpers wait frame by frame for a battle to be decided, and
 * can look at the screen on the way to note texts that lie on each other. Most tests start with a
 * new role, while the last one loads a rich save. Several check that the hub stays right while
 * pages lie over it or a replay is shown.
 */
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
        // Ten minutes at 60 frames a second. The verdict is looked for before the callback, so the
        // frame that shows it is not looked at.
        for (int frame = 0; frame < 60 * 600; ++frame) {
            if (IsShown(end + "win") || IsShown(end + "lose")) return IsShown(end + "win");
            if (look) look();
            RunFrame();
        }
        // Throws instead of noting a failure, because the caller needs a result and must not go on
        // without one.
        throw std::runtime_error("The battle does not end");
    }

    void AwaitWin() {
        // After a defeat the old verdict stays on show for about a second. Without the wait the
        // same battle would be read again and use up the 20 tries.
        for (int tries = 0; tries < 20 && !AwaitVerdict(); ++tries) Wait(1.1);
    }

    /// What cannot be read on the hub, and how many frames showed a skill's name or the round, and the tip.
    struct Unread {
        // A set, so that a clash which lasts for many frames is reported once.
        std::set<std::string> met;
        int banners = 0;
        int tips = 0;
    };

    /// Notes what cannot be read now: the skill's name or the round over the header's texts, and anything
    /// that is read under a shown common tip.
    void LookAtTheHub(Unread& unread) {
        using Shown = std::vector<std::pair<std::string, Engine::Node>>;
        const std::string view = View;
        // The round is always on this list, even when it is not drawn; its bounds are then empty
        // and it is not counted below.
        Shown banners = {{"the round", Find(view + "/round/text")}};
        for (const auto& banner : Find(view + "/SkillName")->Children())
            if (banner->ActiveSelf()) banners.emplace_back("a skill's name", banner / "txtName");
        const Shown header = {{"the place", Find("MainPage2/battle/txtMapName")},
                              {"the battle's figures", Find("MainPage2/battle/txtBattleInfo")}};
        const auto bounds = [this](const Engine::Node& node) { return robot().Bounds(node); };
        for (const auto& [name, banner] : banners) {
            // Counts what is shown rather than frames: the round and a skill's name in the same
            // frame add two.
            unread.banners += !bounds(banner).isEmpty();
            for (const auto& [text, node] : header) {
                if (bounds(banner).intersects(bounds(node))) unread.met.insert(name + " meets " + text);
            }
        }
        // The rest is about the tip alone. The header was compared above, so that is done in
        // frames without a tip too.
        if (Tip().empty()) return;
        ++unread.tips;

        Shown read = {{"the avatar", Find("MainPage2/top/safeArea/avatar")},
                      {"the stones", Find("MainPage2/top/safeArea/money/ls")},
                      {"the settings", Find("MainPage2/top/safeArea/right/btnSet")},
                      {"the round buttons", Find("MainPage2/content/btns")},
                      {"the log", Find("MainPage2/chat2")},
                      {"the bottom row", Find("MainPage2/bottom")}};
        // The tip must keep clear of the header and the banners as well, and these are compared
        // along with the buttons, cards and numbers.
        read.insert(read.end(), header.begin(), header.end());
        read.insert(read.end(), banners.begin(), banners.end());
        for (const auto* side : {"atk", "def"}) {
            for (int slot = 0; slot < 10; ++slot) {
                const auto card = fmt::format("{}/content/{}/{}/BattleNode", view, side, slot);
                // Not each of the ten slots on a side is taken, and an empty one has nothing to
                // cover.
                if (IsShown(card))
                    read.emplace_back(fmt::format("card {}/{}", side, slot), Find(card) / "content");
            }
        }
        for (const auto& child : Find(view)->Children()) {
            // Numbers that are not in use stay among the children but are switched off.
            if (!child->ActiveSelf() || child->Name() != "DamageText") continue;
            // Only one of the three styles need be drawn; the others count through their bounds.
            for (const auto* style : {"normal", "crit", "miss"}) read.emplace_back("a number", child / style);
        }
        for (const auto& reward : Find("tips")->Children())
            if (reward->ActiveSelf()) read.emplace_back("a reward tip", reward);

        // Taken once per frame and held against the whole list.
        const auto tip = bounds(Find("Layer_3/tip/content"));
        for (const auto& [name, node] : read) {
            if (tip.intersects(bounds(node))) unread.met.insert("the tip \"" + Tip() + "\" meets " + name);
        }
    }

    std::string LogLine(int index) const {
        return Text(fmt::format("MainPage2/chat2/list/{}/txtContent", index));
    }
    std::string Stones() const { return Text("MainPage2/top/safeArea/money/ls/txtCount"); }
};

TEST_F(HubJourney, ANewPlayerWinsBattlesAndKeepsTheRewards) {
    Tap("LoginPage/content/btnLogin");
    // Latin letters are refused, and the page stays open so that the name can be typed again.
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
    // The reward is told twice, as a tip and in the log, and the two must agree.
    EXPECT_EQ("[系统]:获得:" + Text("tips/0/text"), LogLine(0));
    Wait(0.4);
    Shot("hub-win");

    // A copy, so that later battles can be measured against it.
    const auto afterFirst = role().ls;
    for (int battle = 0; battle < 4; ++battle) {
        // Lets the decided battle go, or its verdict would count as the next win.
        Wait(1.1);
        AwaitWin();
    }
    // Noted before the restart, as the least that must be there afterwards.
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

TEST_F(HubJourney, TheTipOfANewRoleLiesOnNothingThatIsReadThroughTheFirstBattle) {
    Tap("LoginPage/content/btnLogin");
    Type("CreatePage/content/inputName", "林远航");
    Tap("CreatePage/content/btnConfirm");
    ASSERT_EQ(Tip(), "注册成功!");
    Unread unread;
    // Compares the texts in each frame up to the verdict, since an overlap may last just a few
    // frames.
    AwaitVerdict([&] { LookAtTheHub(unread); });

    // A tip as wide as the header's middle, on the hub itself, through the next battle's start.
    Wait(1.1);
    Tap("MainPage2/content/btns/btnRank");
    ASSERT_EQ(Tip(), "该玩法必须连接服务器才能进行");
    // Two seconds at 60 frames each, from the moment the wide tip appears.
    for (int frame = 0; frame < 120; ++frame) {
        LookAtTheHub(unread);
        RunFrame();
    }
    EXPECT_THAT(unread.met, testing::IsEmpty());
    // An empty list of clashes proves nothing if nothing was on show, so banners and tips must
    // have been seen often enough.
    EXPECT_GT(unread.banners, 60);
    EXPECT_GT(unread.tips, 150);
    // What gave way to it is back.
    EXPECT_FALSE(robot().Bounds(Find("MainPage2/battle/txtBattleInfo")).isEmpty());
}

TEST_F(HubJourney, TheDropBonusFollowsTheStrengthAndTheBattleType) {
    CreateRole();
    const auto plan =
        gameData().Find<GameLogic::DB_Battle_Plan>([](const auto& each) { return each.index == 0; });
    // Strength, battle type and the rate expected. Type 0 starts from 50 and type 1 from 100, and
    // the strength comes on top: 200 with type 1 gives 300. A type like 7 starts from nothing, so
    // 30 stays 30. Where the plain sum is 105, the figure on the hub is 104.
    const std::array<std::uint32_t, 3> cases[] = {
        {0, 0, 50}, {55, 0, 104}, {5, 1, 104}, {200, 1, 300}, {30, 7, 30}};
    for (const auto& [grade, battleType, rate] : cases) {
        // The type belongs to the plan and the strength to the role, so both are changed and
        // passed on before the text is read.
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
    // Read with three pages still lying over the hub: the level has to change right away, not when
    // the hub is next opened.
    EXPECT_EQ(Text(level), ConfigManager::GetLevelName(2));
    Tap("UpSucPage/content/btnClose");
    Tap("UpPage/content/btnClose");
    Tap("RolePage/content/title/btnClose");
    Shot("hub-breakthrough");

    Tap("MainPage2/bottom/btnBattle");
    Tap("CommonGridPage/content/list/0");
    const std::string difficulty = "PreBattlePage/content/battleType/dropdown";
    // Picks whichever type is not set, so the figures must change on any starting value.
    const bool wasSimple = Text(difficulty + "/Label") == "简单";
    const auto info = [this] { return Text("MainPage2/battle/txtBattleInfo"); };
    const auto before = info();
    Tap(difficulty);
    Tap(difficulty + (wasSimple ? "/1" : "/0"));
    const auto shown = info();
    // The hub has to follow while the formation page is open. The push afterwards must not alter
    // the text any more, which shows that it was complete.
    EXPECT_NE(shown, before);
    // What a push of the role, which redraws everything, would show.
    gameData().UpdateData(role());
    EXPECT_EQ(shown, info());
}

TEST_F(HubJourney, BattlesGoOnUnderAPageButNotUnderAReplay) {
    CreateRole();
    Tap("MainPage2/bottom/btnBattle");
    // A handle to the view of this very battle. It turns false once the view is destroyed, whereas
    // looking the path up again would find the next one.
    const auto first = Find(View);
    AwaitVerdict();
    Wait(0.9);
    // The decided battle stays for a second: it is there after 0.9 and gone after 1.1.
    EXPECT_TRUE(first);
    Wait(0.2);
    EXPECT_FALSE(first);
    // The next battle has taken the place of the old one instead of standing beside it.
    EXPECT_EQ(RowCount("MainPage2/battle/content"), 1);

    // The rest between two battles is cut short, and the hub comes back from the pool.
    AwaitVerdict();
    // The replay may add nothing to the log, and coming back must not write the old lines twice.
    const auto lines = GameCache::GetMessageCount();
    OpenBattlePage(ScriptedBattle().record);
    // Empties what was noted so far, so that the checks below see just what happens from here on.
    log.TakeInfos();
    // Far longer than the rest between two battles, so a battle not held back by the replay would
    // have started.
    Wait(5);
    EXPECT_THAT(log.TakeInfos(), testing::Not(testing::Contains(StartsWith("Battle_"))));
    Tap("BattleResultPage/mask");
    // Exactly one start: the rest that was cut short and the return of the hub must not both begin
    // a battle.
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
        // The shop brings a page of its own into the list of tip pages; the others leave that list
        // empty.
        EXPECT_EQ(UIManager::tipPageList().pages().size(), page == "ShopPage" ? 1u : 0u);
        // Back to the hub, so that the next button is tapped without a page over it.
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
        // The menu stays under the page it opened, so closing that page is enough to reach the
        // next option.
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "CommonGridPage", page));
        UIManager::CloseCurPage();
    }
    // The button that opened the menu closes it, and does nothing more.
    Tap("MainPage2/bottom/btnBattle");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
}

TEST_F(HubJourney, TheBottomRowTakesTheFirstTapBesideTheBattleMenu) {
    CreateRole();
    const std::pair<std::string, std::vector<std::string>> taps[] = {
        {"bottom/btnLife", {"MainPage2", "LifePage"}},
        {"bottom/btnBag", {"MainPage2", "BagPage"}},
        {"bottom/btnRole", {"MainPage2", "RolePage"}},
        // The button that opened the menu only closes it.
        {"bottom/btnBattle", {"MainPage2"}},
        // Where nothing lies under it, the shade only closes the menu.
        {"battle/txtBattleInfo", {"MainPage2"}},
    };
    for (const auto& [button, pages] : taps) {
        // Opens a page from the menu and closes it again, because a menu that comes back has to
        // let taps through just like a new one.
        Tap("MainPage2/bottom/btnBattle");
        Tap("CommonGridPage/content/list/0");
        Tap("PreBattlePage/content/title/btnClose");
        Wait(0.6);
        // The menu comes back from under the page that it opened, shade and all.
        ASSERT_THAT(Pages(), ElementsAre("MainPage2", "CommonGridPage"));
        Tap("MainPage2/" + button);
        Wait(0.1);
        EXPECT_THAT(Pages(), testing::ElementsAreArray(pages)) << button;
        while (Pages().size() > 1) UIManager::CloseCurPage();
    }
}

class VeteranHubJourney : public HubJourney {
protected:
    // The save is written in the constructor, which runs before SetUp, so the game finds it when
    // it starts. The environment and the clock belong to the base class and exist by then.
    VeteranHubJourney() { Bot::WriteSampleSave(environment, clock, Bot::LateGame); }
};

TEST_F(VeteranHubJourney, AFullFormationFightsToTheEndUnderTheHeader) {
    // The skill's name and the round lie in the header between the place and the battle's figures, and the
    // tip of the sign-in lies on nothing that is read, from the first frame of the hub.
    Unread unread;
    Tap("LoginPage/content/btnLogin");
    // The save has a role already, so the login leads straight to the hub and not to the page for
    // a new one.
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    ASSERT_EQ(Tip(), "登录成功");
    // Four shots, 1.35 s apart.
    for (int frame = 1; frame <= 4 * 81; ++frame) {
        // Looks before the frame is run, so the very first picture of the hub is compared too.
        LookAtTheHub(unread);
        RunFrame();
        if (frame % 81 == 0) Shot(fmt::format("hub-veteran-{}", frame / 81));
    }
    // Goes on to the end of the same battle with the same notes, so that late skills are covered
    // as well.
    AwaitVerdict([&] { LookAtTheHub(unread); });
    EXPECT_THAT(unread.met, testing::IsEmpty());
    // Higher than for a new role, as a full formation shows many more skill names.
    EXPECT_GT(unread.banners, 600);
    EXPECT_GT(unread.tips, 60);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_TRUE(IsShown(fmt::format("{}/content/atk/{}/BattleNode", View, slot)));
}

}  // namespace
