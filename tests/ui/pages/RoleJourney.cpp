/*
 * Drives the role sheet and the pages it leads to: collecting idle time as experience, breaking
 * through to the next level, and filling or emptying slots. One fixture starts with a new
 * character and the other with a late-game save, and both share the paths and helpers of a common
 * base. Tests prepare the state directly through the managers, then act by tapping and compare the
 * labels with the same managers and config tables. A restart followed by a login shows what was
 * really saved.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/Mirrors.h"
#include "core/text/StringExtend.h"
#include "core/time/TimeTool.h"
#include "support/game/bot/SampleSave.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre, testing::StartsWith;

namespace {

class RoleSheet : public ScreenFixture {
protected:
    // The values are the positions of the tab buttons, since Show puts them into the path as
    // numbers. Reordering them would open the wrong tabs.
    enum Tab { Attributes, Equipment, GongFa, Skills, Elements };

    static constexpr const char* FirstChoice = "CommonListPage/content/list/items/0";

    static std::string Sheet(std::string_view path) {
        return fmt::format("RolePage/content/context/{}", path);
    }
    static const GradeInfoConfig& Grade(int lv) { return ConfigManager::Require<GradeInfoConfig>(lv); }

    void OpenSheet() { Tap("MainPage2/bottom/btnRole"); }
    void Show(Tab tab) { Tap(fmt::format("RolePage/content/tabs/{}", int{tab})); }
};

class RoleJourney : public RoleSheet {
protected:
    static constexpr const char* Rounds = "CommonNumPage/content/shop1/bottom/input";
    static constexpr const char* ConfirmRounds = "CommonNumPage/content/shop1/bottom/btnConfirm";

    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
    }

    // Adds one from the first config entry if the character has none, then returns the record held
    // by the game data. A caller that keeps the pointer can see the experience change later.
    static std::shared_ptr<GameLogic::DB_GongFa> FirstGongFa() {
        if (GongFaManager::GetAllItem().empty()) {
            gameData().Add(
                GameLogic::DB_GongFa(role().guid, ConfigManager::GetConfigs<GongFaInfoConfig>()[0]->Id));
        }
        return gameData().Find<GameLogic::DB_GongFa>(GongFaManager::GetAllItem()[0]->guid());
    }
    // Sets the banked idle time. The record is reached through a reference, so UpdateData is
    // needed to tell the game data of the change.
    static void Bank(std::uint32_t seconds) {
        role().cultivation_time = seconds;
        gameData().UpdateData(role());
    }
    // The wait lets the attempt finish before the outcome is read.
    void BreakThrough() {
        Tap("UpPage/content/btnUp");
        Wait(1.1);
    }
};

TEST_F(RoleJourney, IdleTimeBecomesTheCultivationThatThePreviewPromised) {
    const auto gongFa = FirstGongFa();
    // One second short of the 300 that a single round costs, so the button must refuse.
    Bank(299);
    OpenSheet();
    Shot("role-new");
    Tap(Sheet("attr/exp/extendExp/btnReceive"));
    EXPECT_EQ(Tip(), "当前修炼时间不足300秒");
    EXPECT_EQ(Pages().back(), "RolePage");

    // Enough for 133 rounds of 300 seconds, yet the button for all of them stops at 99.
    Bank(40'000);
    Tap(Sheet("attr/exp/extendExp/btnReceive"));
    Shot("role-collect-list");
    Tap(FirstChoice);
    Tap(std::string(Rounds) + "/btnAll");
    EXPECT_EQ(Text(Rounds), "99");
    Shot("role-collect");

    Type(Rounds, "1");
    // The promise is read before confirming, because the page closes with the purchase and the
    // gain can only be measured afterwards.
    const auto promise = Text("CommonNumPage/content/shop1/listContent/2/lblName");
    const int before = LevelManager::GetExp(LevelType::Cultivation);
    Tap(ConfirmRounds);
    const int exp = LevelManager::GetExp(LevelType::Cultivation);
    EXPECT_GT(exp, before);
    EXPECT_THAT(promise, StartsWith(fmt::format("修为上限:{}/", exp - before)));
    EXPECT_EQ(Tip(), fmt::format("获取修为:{}", exp - before));
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "RolePage"));
    EXPECT_EQ(Text(Sheet("attr/exp/curExp/lblName/txtValue")), fmt::format("{}/{}", exp, Grade(1).UpExp));

    // The experience must come back from the save and not just from memory.
    Restart();
    LogIn();
    EXPECT_EQ(LevelManager::GetExp(LevelType::Cultivation), exp);
}

TEST_F(RoleJourney, TheRoundsButtonsStayPutWhileTheLossComesAndGoes) {
    const auto& gongFa = ConfigManager::Require<GongFaInfoConfig>(FirstGongFa()->config_id);
    // Widened to 64 bits before multiplying, so the product cannot overflow. The experience set
    // below is the limit less one round less 1: one round ends at the limit - 1, and two would
    // pass it by perRound - 1.
    const auto perRound = std::int64_t{Grade(1).ExpSpeed} * gongFa.CultivationSpeed / RateScale;
    // One round still fits under the limit; the second loses some.
    SetLevel(LevelType::Cultivation, 1,
             static_cast<std::uint32_t>(GameConst::Cultivation_Max_Exp * Grade(1).UpExp - perRound - 1));
    Bank(40'000);
    OpenSheet();
    Tap(Sheet("attr/exp/extendExp/btnReceive"));
    Tap(FirstChoice);

    const std::string field = Rounds;
    // Takes the centres of the four buttons, so that one comparison shows whether any of them
    // moved.
    const auto places = [&] {
        std::vector<std::pair<float, float>> at;
        for (const auto& button :
             {field + "/btnDel", field + "/btnAdd", field + "/btnAll", std::string(ConfirmRounds)}) {
            const auto centre = Find(button)->Position();
            at.emplace_back(centre.x, centre.y);
        }
        return at;
    };
    // Looks for the loss line by its opening words, since the row comes and goes with the number
    // of rounds.
    const auto losing = [&] {
        for (int row = 0; row < RowCount("CommonNumPage/content/shop1/listContent"); ++row) {
            const auto line = Text(fmt::format("CommonNumPage/content/shop1/listContent/{}/lblName", row));
            if (line.starts_with("丢失修为:")) return true;
        }
        return false;
    };
    ASSERT_EQ(Text(field), "1");
    const auto first = places();
    Shot("role-collect-keeping");
    // Goes from 1 round to 2, back to 1 and to 2 again. Each step must make the loss line appear
    // or vanish, and the buttons must stay where they were first seen.
    for (const char* step : {"/btnAdd", "/btnDel", "/btnAdd"}) {
        const bool wasLosing = losing();
        Tap(field + step);
        ASSERT_NE(losing(), wasLosing) << Text(field);
        EXPECT_EQ(places(), first) << Text(field);
        if (!wasLosing) Shot("role-collect-losing");
    }
}

TEST_F(RoleJourney, AClockSetBackShowsNoIdleTimeAndTheRefusalIsReported) {
    // Called for its side effect: the list below needs a gong fa to choose.
    FirstGongFa();
    Bank(0);
    // Jump counts in seconds, so the sheet shows ten minutes.
    Jump(600);
    OpenSheet();
    EXPECT_THAT(Text(Sheet("attr/exp/hangExp/lblName/txtValue")), StartsWith("10分"));
    Tap(Sheet("attr/exp/extendExp/btnReceive"));
    Tap(FirstChoice);
    // The clock is now 50 minutes before the moment when the idle time was set to 0. The open page
    // still offers a round, so the refusal has to come on confirming.
    Jump(-TimeTool::Hour);
    Tap(ConfirmRounds);
    EXPECT_EQ(Tip(), "获取修为失败:-4");
    // The negative difference must be shown as no time at all and not wrap into a huge number.
    EXPECT_EQ(Text(Sheet("attr/exp/hangExp/lblName/txtValue")),
              "0秒/" + TimeTool::GetTimeText(Grade(1).MaxCultivationTime));

    Tap("RolePage/content/title/btnClose");
    Tap("MainPage2/bottom/btnLife");
    Tap("LifePage/content/list/btnCultivation");
    EXPECT_EQ(Text("CultivationPage/content/curTime"), "当前修炼时间:0秒");
}

TEST_F(RoleJourney, TheCultivationPageShowsTheTimeThatItsButtonPays) {
    const auto gongFa = FirstGongFa();
    const auto before = gongFa->exp;
    // The most idle time that level 1 can hold. Ten hours must fit within it, or the first
    // expectation below would already see a shortened time.
    const std::uint64_t longest = Grade(1).MaxCultivationTime;
    Bank(0);
    const auto shown = [](std::uint64_t seconds) { return "当前修炼时间:" + TimeTool::GetTimeText(seconds); };
    Jump(10 * TimeTool::Hour);
    Tap("MainPage2/bottom/btnLife");
    Tap("LifePage/content/list/btnCultivation");
    EXPECT_EQ(Text("CultivationPage/content/curTime"), shown(10 * TimeTool::Hour));
    Shot("cultivation");

    Tap("CultivationPage/content/btnReceive");
    Tap(FirstChoice);
    // Takes 99 rounds of 300 seconds, 29,700 of the 36,000 banked, so 6,300 seconds must remain on
    // the page.
    Tap(std::string(Rounds) + "/btnAll");
    EXPECT_EQ(Text("CommonNumPage/content/shop1/listContent/1/lblName"),
              fmt::format("使用:{}/{} + 0", 99 * 300, 10 * TimeTool::Hour));
    Tap(ConfirmRounds);
    EXPECT_THAT(Tip(), StartsWith("获取修为:"));
    EXPECT_GT(gongFa->exp, before);
    EXPECT_EQ(Text("CultivationPage/content/curTime"), shown(10 * TimeTool::Hour - 99 * 300));

    // Beyond the level's limit the rest is not shown, for it would not be paid.
    Tap("CultivationPage/content/title/btnClose");
    Jump(longest);
    Tap("LifePage/content/list/btnCultivation");
    EXPECT_EQ(Text("CultivationPage/content/curTime"), shown(longest));
}

TEST_F(RoleJourney, EmptySlotsSayWhenThereIsNothingToPutInThem) {
    // Removes the three kinds of things that fill slots, so that each tab has empty slots and
    // nothing to offer for them.
    for (const auto& equip : gameData().FindAll<GameLogic::DB_Equip>()) gameData().Remove(*equip);
    for (const auto& gongFa : gameData().FindAll<GameLogic::DB_GongFa>()) gameData().Remove(*gongFa);
    for (const auto& skill : gameData().FindAll<GameLogic::DB_Skill>()) gameData().Remove(*skill);
    OpenSheet();
    for (const auto& [tab, list, tip] : {std::tuple{Equipment, "equip/equipList", "当前没有任何装备"},
                                         std::tuple{GongFa, "gf/mainList", "当前没有多余的功法了"},
                                         std::tuple{Skills, "skill/list", "当前没有多余的技能了"}}) {
        Show(tab);
        Shot(fmt::format("role-new-{}", int{tab}));
        Tap(Sheet(list) + "/0");
        EXPECT_EQ(Tip(), tip);
        EXPECT_EQ(Pages().back(), "RolePage");
    }
    // Without a single skill the list still has its five rows, because they are slots and not
    // skills.
    EXPECT_EQ(RowCount(Sheet("skill/list")), 5);
}

TEST_F(RoleJourney, ABreakthroughIntoANewRealmListsWhatItChanged) {
    // The last level of the first realm, so the next level belongs to the second one.
    constexpr int lv = ConfigManager::LevelsPerState;
    // One point short, which has to be refused before any chance is rolled.
    SetLevel(LevelType::Cultivation, lv, Grade(lv).UpExp - 1);
    OpenSheet();
    Tap(Sheet("attr/exp/curExp/btnUp"));
    Tap("UpPage/content/btnUp");
    EXPECT_EQ(Tip(), "修为不足");

    // Taken before the attempts, to be compared with the old value on the success page.
    const auto health = RoleManager::GetMergeBattleAttr()[BattleAttrType::Health].ToString();
    // An attempt may fail, so it is repeated until another page replaces the attempt page. The
    // bound of 50 keeps bad luck from looping without end.
    for (int attempts = 0; attempts < 50 && Pages().back() == "UpPage"; ++attempts) {
        // The page goes by the figures that it has drawn.
        Tap("UpPage/mask");
        // Needed on each round, since a failed attempt also uses up the experience, as the "0/"
        // below checks.
        SetLevel(LevelType::Cultivation, lv, Grade(lv).UpExp);
        Tap(Sheet("attr/exp/curExp/btnUp"));
        BreakThrough();
        EXPECT_EQ(Tip(), LevelManager::GetRoleLevel() == lv ? "突破失败" : "突破成功");
        EXPECT_THAT(Text("UpPage/content/list/txtCurExp/txtValue"), StartsWith("0/"));
    }
    EXPECT_EQ(Text("UpSucPage/content/txtState"), ConfigManager::GetLevelName(lv + 1));
    Shot("breakthrough-done");

    const auto& before = ConfigManager::Require<StateInfoConfig>(1);
    const auto& after = ConfigManager::Require<StateInfoConfig>(2);
    // A row for equipment or gong fa slots appears only if their number changes, and these rows
    // come before health. If one of the two changes, the sum is 1 and health stands in row 1.
    const int slotRows = (before.EquipCount != after.EquipCount) + (before.GongfaCount != after.GongfaCount);
    const auto healthRow = fmt::format("UpSucPage/content/listContent/{}/lblName", slotRows);
    EXPECT_EQ(Text(healthRow + "/text1"), health);
    const auto newHealth = Text(healthRow + "/text2");
    EXPECT_NE(newHealth, health);

    Tap("UpSucPage/content/btnClose");
    Tap("UpPage/content/btnClose");
    // The sheet under the closed pages must have been refreshed with the same figure that the
    // success page announced.
    EXPECT_EQ(Text(Sheet("attr/baseAttr/ItemList/0/attr1/txtValue")), newHealth);
    Restart();
    LogIn();
    EXPECT_EQ(LevelManager::GetRoleLevel(), lv + 1);
}

TEST_F(RoleJourney, APillAddsToTheChanceUntilItIsPutBackOrUsedUp) {
    constexpr int lv = 2 * ConfigManager::LevelsPerState;
    const auto items = ConfigManager::GetConfigs<ItemInfoConfig>();
    // Picks the first item that raises the chance at this very level. The optional is empty for
    // items that do not.
    const auto pill =
        std::ranges::find_if(items, [](auto* item) { return item->IsCultivationUpProItem(lv).has_value(); });
    // Stops the test here, since the iterator is dereferenced from now on.
    ASSERT_NE(pill, items.end());
    const auto chance = [this] { return Text("UpPage/content/list/txtProba/txtValue"); };
    const auto choosePill = [this] {
        Tap("UpPage/content/btnItem");
        Tap(FirstChoice);
    };
    // Just one, so the slot has nothing left to refill it after the attempt.
    Give((*pill)->Id, 1);
    SetLevel(LevelType::Cultivation, lv, Grade(lv).UpExp);
    OpenSheet();
    Tap(Sheet("attr/exp/curExp/btnUp"));
    Shot("breakthrough");

    choosePill();
    EXPECT_EQ(Text("UpPage/content/btnItem/txtName"), (*pill)->Name);
    EXPECT_EQ(chance(),
              StringExtend::ToPercentage(Grade(lv).UpProbability + *(*pill)->IsCultivationUpProItem(lv)));
    Shot("breakthrough-pill");
    // Tapping the filled slot puts the pill back, and the chance returns to that of the level
    // alone.
    Tap("UpPage/content/btnItem");
    EXPECT_EQ(chance(), StringExtend::ToPercentage(Grade(lv).UpProbability));

    choosePill();
    BreakThrough();
    // The pill is spent whether the attempt succeeds or not.
    EXPECT_EQ(BagManager::GetItemCountByConfigId((*pill)->Id), 0);
    EXPECT_TRUE(IsShown("UpPage/content/btnItem/txtAdd"));
    // The level is read again because a success has moved the character on, and the page then
    // shows the chance of the new level.
    EXPECT_EQ(chance(), StringExtend::ToPercentage(Grade(LevelManager::GetRoleLevel()).UpProbability));
}

TEST_F(RoleJourney, TheHighestLevelAllowsNoAttempt) {
    const auto& top = *ConfigManager::GetConfigs<GradeInfoConfig>().back();
    // With the largest experience possible, a lack of it cannot be the reason for the refusal.
    SetLevel(LevelType::Cultivation, top.Id, std::numeric_limits<std::int32_t>::max());
    Bank(std::numeric_limits<std::int32_t>::max());
    OpenSheet();
    Shot("role-top");
    Tap(Sheet("attr/exp/curExp/btnUp"));
    Tap("UpPage/content/btnUp");
    EXPECT_EQ(Tip(), "已经到达当前的最大等级:" + top.Name);
    EXPECT_EQ(Pages().back(), "UpPage");
}

class VeteranRoleJourney : public RoleSheet {
protected:
    // The save has to exist before SetUp logs in, for this fixture creates no character of its
    // own.
    VeteranRoleJourney() { Bot::WriteSampleSave(environment, clock, Bot::LateGame); }

    void SetUp() override {
        ScreenFixture::SetUp();
        LogIn();
        OpenSheet();
    }
};

TEST_F(VeteranRoleJourney, EverySlotCanBeInspectedEmptiedAndFilled) {
    // Counts the occupied slots: worn equipment, gong fa in use, and the skills that are not among
    // the unequipped ones.
    const auto held = [] {
        return EquipManager::GetCurUpEquips().size() + GongFaManager::GetCurUpEquips().size() +
               SkillManager::GetAllSkills().size() - SkillManager::GetAllUnEquipSkills(0).size();
    };
    const auto full = held();
    Shot("role-late");
    Show(Elements);
    EXPECT_EQ(Text(Sheet("element/attr/ItemList/4/attr2/txtValue")),
              RoleManager::GetMergeBattleAttr()[BattleAttrType::EarthDefense].ToString());
    Shot("role-late-elements");

    // Gong fa appears twice because its tab holds two separate lists. Each round empties one slot
    // and fills it again, so the count is back at full before the next.
    for (const auto& [tab, list, popup] : {std::tuple{Equipment, "equip/equipList", "EquipInfoPage"},
                                           std::tuple{GongFa, "gf/mainList", "GongFaInfoPage"},
                                           std::tuple{GongFa, "gf/lessList", "GongFaInfoPage"},
                                           std::tuple{Skills, "skill/list", "SkillInfoPage"}}) {
        SCOPED_TRACE(list);
        Show(tab);
        Shot(fmt::format("role-late-{}", int{tab}));
        // Skills keep their places; in the other lists the empty slots come last.
        const auto slot = fmt::format("{}/{}", Sheet(list), tab == Skills ? 0 : RowCount(Sheet(list)) - 1);
        Tap(slot);
        ASSERT_EQ(Pages().back(), popup);
        Tap(std::string(popup) + "/mask");

        Tap(slot + "/info/btnDown");
        EXPECT_TRUE(IsShown(slot + "/empty"));
        EXPECT_EQ(held(), full - 1);

        Tap(slot);
        // The last choice, since the first may be a gong fa from another slot.
        const std::string choices = "CommonListPage/content/list/items";
        const auto choice = fmt::format("{}/{}", choices, RowCount(choices) - 1);
        const auto name = Text(choice + "/txtName");
        Tap(choice);
        EXPECT_EQ(Pages().back(), "RolePage");
        // The slot must show the name that was read from the list before the tap closed it.
        EXPECT_EQ(Text(slot + "/info/txtName"), name);
    }

    Restart();
    LogIn();
    EXPECT_EQ(held(), full);
}

TEST_F(VeteranRoleJourney, ARefusedSkillIsReported) {
    Show(Skills);
    Tap(Sheet("skill/list/0/info/btnDown"));
    Tap(Sheet("skill/list/0"));
    // Removes the skill while the list is open, so the first choice now stands for a record that
    // no longer exists. The slot must stay empty and the error code be shown.
    gameData().Remove(*gameData().Find<GameLogic::DB_Skill>(SkillManager::GetAllUnEquipSkills(0)[0]->guid()));
    Tap(FirstChoice);
    EXPECT_THAT(Tip(), StartsWith("穿戴技能时产生错误:-"));
    EXPECT_TRUE(IsShown(Sheet("skill/list/0/empty")));
}

}  // namespace
