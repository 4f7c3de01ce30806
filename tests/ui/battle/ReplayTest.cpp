#include <map>
#include <set>

#include "core/assets/AssetManager.h"
#include "core/services/PlayerSetting.h"
#include "engine/scene/Time.h"
#include "support/screen/ScreenFixture.h"
#include "support/screen/ScriptedBattle.h"
#include "ui/battle/BattleUI.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/hub/MainPage2.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

class ReplayTest : public ScreenFixture {
protected:
    using Move = ScriptedBattle::Move;
    static constexpr auto Hit = ScriptedBattle::Hit;

    /// Plays a record in a hub view of its own.
    void PlayInView(const ScriptedBattle& battle) {
        if (view_) view_->Destroy();
        view_ = ZelvoGame::AssetManager::Instantiate("Battle/BattleUI.qml", UIManager::tipPageList().root());
        isOver = false;
        view_->AddComponent<BattleUI>()->SetArg(battle.record, [this] { isOver = true; });
    }

    void PlayInPage(const ScriptedBattle& battle) {
        isOver = false;
        OpenBattlePage(battle.record, [this] { isOver = true; });
    }

    double SecondsToTheEnd() {
        int frames = 0;
        for (; !isOver && frames < 3600; ++frames) RunFrame();
        return frames * FrameTime;
    }

    std::string Health(const std::string& view, int slot) const {
        return Text(fmt::format("{}/content/def/{}/BattleNode/content/hp/text", view, slot));
    }

    /// The cards of a view that is about to play, by "side/slot".
    std::map<std::string, Node> Cards(const std::string& view) const {
        std::map<std::string, Node> cards;
        for (const auto* side : {"atk", "def"}) {
            for (int slot = 0; slot < 10; ++slot) {
                const auto card = fmt::format("{}/content/{}/{}/BattleNode", view, side, slot);
                if (IsShown(card)) cards.emplace(fmt::format("{}/{}", side, slot), Find(card) / "content");
            }
        }
        return cards;
    }

    /// Each text of a view that something painted over it meets now, as "text under what", and each text
    /// that a card would pass over, as "text beneath card". Numbers keep inside the view, clear of what its
    /// owner shows around it.
    std::set<std::string> CoveredTexts(const std::string& view, const std::map<std::string, Node>& cards) {
        using Items = std::vector<std::pair<std::string, Node>>;
        Items texts = {{"round", Find(view + "/round/text")}};
        Items covers(cards.begin(), cards.end());
        for (const auto& child : Find(view)->Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "BattleRound") texts.emplace_back("round banner", child / "content/text");
            if (child->Name() == "DamageText") {
                for (const auto* style : {"normal", "crit", "miss"})
                    covers.emplace_back("number", child / style);
            }
        }
        for (const auto& banner : Find(view + "/SkillName")->Children()) {
            if (banner->ActiveSelf()) texts.emplace_back("skill name", banner / "txtName");
        }
        for (const auto* verdict : {"win", "lose"}) {
            const auto path = fmt::format("{}/other/end/{}", view, verdict);
            if (IsShown(path)) covers.emplace_back(verdict, Find(path));
        }
        // A banner that comes as another goes must not cross it either.
        covers.insert(covers.end(), texts.begin(), texts.end());

        std::set<std::string> covered;
        const auto stage = robot().Bounds(Find(view));
        for (const auto& [cover, over] : covers) {
            const auto bounds = robot().Bounds(over);
            if (cover == "number" && !bounds.isEmpty() && !stage.contains(bounds))
                covered.insert("number outside");
        }
        // Two numbers that are shown at once never lie over each other, on one card or on two.
        Items numbers;
        for (const auto& [cover, over] : covers) {
            if (cover == "number" && !robot().Bounds(over).isEmpty()) numbers.emplace_back(cover, over);
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                if (robot().Bounds(numbers[i].second).intersects(robot().Bounds(numbers[j].second)))
                    covered.insert("number under number");
            }
        }
        for (const auto& [text, node] : texts) {
            // Cards run anywhere between the sides, so whatever is read there must lie on top of them.
            for (const auto& [card, face] : cards) {
                if (!robot().PaintsOver(node, face)) covered.insert(text + " beneath " + card);
            }
            const auto bounds = robot().Bounds(node);
            if (bounds.isEmpty()) continue;
            ++textsSeen;
            for (const auto& [cover, over] : covers) {
                if (over != node && robot().PaintsOver(over, node) && bounds.intersects(robot().Bounds(over)))
                    covered.insert(text + " under " + cover);
            }
        }
        return covered;
    }

    bool isOver = false;
    int textsSeen = 0;

private:
    Node view_;
};

TEST_F(ReplayTest, EachMoveTakesItsTimeAndItsHealthInBothViews) {
    const struct {
        Move move;
        std::vector<ScriptedBattle::Blow> blows;
        double inView;
        double inPage;
        std::vector<std::string> health;
    } cases[] = {
        {Move::Run, {Hit(0, 10), Hit(2, 20), Hit(0, 5)}, 1.5, 3, {"985", "1000", "980"}},
        {Move::MultiHit, {Hit(1, 1), Hit(1, 2), Hit(1, 3), Hit(1, 4)}, 1.5, 2.5, {"1000", "990", "1000"}},
        {Move::Sweep, {Hit(0, 1), Hit(1, 2), Hit(2, 4000)}, 0.5, 1, {"999", "998", "0"}},
        {Move::Sweep, {}, 0, 0, {"1000", "1000", "1000"}},
    };
    for (const auto& [move, blows, inView, inPage, health] : cases) {
        ScriptedBattle battle;
        battle.AddRound(move, blows);
        PlayInView(battle);
        EXPECT_NEAR(SecondsToTheEnd(), 0.8 + 0.2 + inView + 0.5, 0.12);
        PlayInPage(battle);
        EXPECT_NEAR(SecondsToTheEnd(), 0.8 + inPage + 0.5, 0.12);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Health("BattleUI", slot), health[slot]);
            EXPECT_EQ(Health("BattlePage", slot), health[slot]);
        }
    }
}

TEST_F(ReplayTest, AnAttackerStopsShortOfItsTargetAndTheBlowIsShownThere) {
    ScriptedBattle battle;
    auto crit = Hit(0, 234);
    crit.set_is_crit(true);
    crit.set_damage_type(2);
    crit.set_element_type(4);
    auto miss = Hit(7, 0);
    miss.set_is_hit(false);
    miss.set_atk_team(2);
    miss.set_atk_unit_index(0);
    miss.set_def_team(1);
    battle.AddRound(Move::Run, {crit});
    battle.AddRound(Move::Sweep, {miss});
    PlayInPage(battle);
    const auto player = Find("BattlePage/content/atk/7/BattleNode");
    const auto monster = Find("BattlePage/content/def/0/BattleNode");
    const auto playerHome = player->Position();
    const auto monsterHome = monster->Position();
    EXPECT_FALSE(IsShown("BattlePage/content/atk/0/BattleNode"));
    EXPECT_EQ(Text("BattlePage/BattleRound/content/text"), "第1回合");

    while (Health("BattlePage", 0) == "1000") RunFrame();
    EXPECT_NEAR(player->Position().x, monsterHome.x, 1);
    EXPECT_NEAR(player->Position().y, monsterHome.y - 150, 1);
    EXPECT_EQ(Text("BattlePage/SkillName/SkillName/txtName"), ScriptedBattle::SkillFor(Move::Run).Name);
    EXPECT_EQ(Text("BattlePage/DamageText/crit"), "-234");
    EXPECT_EQ(Text("BattlePage/DamageText/crit/type"), "火系法术");
    EXPECT_FALSE(IsShown("BattlePage/DamageText/normal"));
    Wait(0.1);
    Shot("replay-crit");

    Wait(2.4);
    EXPECT_EQ(Text("BattlePage/round/text"), "回合:2/20");
    EXPECT_EQ(player->Position(), playerHome);
    EXPECT_NEAR(monster->Position().x, 540, 1);
    EXPECT_NEAR(monster->Position().y, playerHome.y + 150, 1);
    Wait(0.15);
    EXPECT_TRUE(IsShown("BattlePage/DamageText/miss"));
    EXPECT_FALSE(IsShown("BattlePage/DamageText/crit"));
    Shot("replay-sweep");
}

TEST_F(ReplayTest, NothingThatIsReadIsCoveredAtAnyStepInBothViews) {
    ScriptedBattle battle;
    auto& monsters = *battle.record.mutable_start()->mutable_def();
    *monsters.mutable_members(5) = monsters.members(0);
    auto& players = *battle.record.mutable_start()->mutable_atk();
    *players.mutable_members(2) = players.members(7);
    auto fromTheFront = Hit(5, 3);
    fromTheFront.set_atk_unit_index(2);
    const auto monsterHit = [](std::uint32_t slot) {
        auto blow = Hit(7, 10);
        blow.set_atk_team(2);
        blow.set_atk_unit_index(slot);
        blow.set_def_team(1);
        return blow;
    };
    // Each way to strike, at the front and the back row, from either side.
    battle.AddRound(Move::Run, {Hit(5, 10), Hit(0, 10)});
    battle.AddRound(Move::Run, {monsterHit(0)});
    battle.AddRound(Move::Run, {monsterHit(5)});
    battle.AddRound(Move::MultiHit, {Hit(5, 1), Hit(5, 2)});
    battle.AddRound(Move::MultiHit, {fromTheFront});
    auto miss = Hit(1, 0);
    miss.set_is_hit(false);
    battle.AddRound(Move::MultiHit, {Hit(1, 62), Hit(1, 62), miss, Hit(1, 11)});
    battle.AddRound(Move::Sweep, {Hit(0, 1), Hit(1, 1), Hit(2, 1), Hit(5, 1)});
    battle.AddRound(Move::Sweep, {monsterHit(5)});
    battle.record.mutable_result()->set_atk_is_win(true);

    for (const std::string view : {"BattleUI", "BattlePage"}) {
        view == "BattleUI" ? PlayInView(battle) : PlayInPage(battle);
        robot().Draw();
        const auto cards = Cards(view);
        std::set<std::string> covered;
        textsSeen = 0;
        // The verdict comes after the last round, and stays.
        for (int frame = 0, after = 0; frame < 3600 && after < 60; ++frame, after += isOver) {
            covered.merge(CoveredTexts(view, cards));
            RunFrame();
        }
        EXPECT_THAT(covered, IsEmpty()) << view;
        EXPECT_GT(textsSeen, 600) << view;
    }
}

TEST_F(ReplayTest, AnotherPlayersNameIsShownLetterForLetter) {
    const std::string name = "<color=#FF0000>赤</color><img src=x>";
    const ScriptedBattle battle(name);
    PlayInView(battle);
    PlayInPage(battle);
    EXPECT_EQ(Text("BattleUI/content/atk/7/BattleNode/content/txtName"), "Lv.12 " + name);
    EXPECT_EQ(Text("BattlePage/content/atk/7/BattleNode/content/txtName"), name);
    EXPECT_EQ(Text("BattlePage/content/def/0/BattleNode/content/txtName"), ScriptedBattle::Monster().Name);
}

TEST_F(ReplayTest, WhatCannotBeShownIsLoggedAndTheReplayGoesOn) {
    ScriptedBattle battle;
    battle.record.mutable_start()->mutable_def()->mutable_members(2)->set_type(9);
    battle.record.mutable_start()->mutable_def()->mutable_members()->DeleteSubrange(3, 7);
    battle.AddRound(Move::Run, {}).set_type(0);
    battle.AddRound(Move::Run, {Hit(0, 1)})
        .mutable_skill_result()
        ->mutable_skill_effect_results(0)
        ->set_type(4);
    auto odd = Hit(0, 7);
    odd.set_element_type(6);
    battle.AddRound(Move::Sweep, {Hit(77, 1), odd});
    PlayInView(battle);
    SecondsToTheEnd();

    EXPECT_THAT(log.TakeErrors(), ElementsAre("未处理的战斗单位类型:9", "缺少对应的战斗类型:0", "TODO:4",
                                              HasSubstr("def_unit_index: 77"), "TODO:6"));
    EXPECT_EQ(Health("BattleUI", 0), "993");
    EXPECT_TRUE(IsShown("BattleUI/other/end/lose"));
    EXPECT_FALSE(IsShown("BattleUI/other/end/win"));
}

TEST_F(ReplayTest, APageThatIsClosedInMidRunOpensWithEveryCardInItsSlot) {
    ScriptedBattle battle;
    battle.AddRound(Move::Run, {Hit(0, 10)});
    PlayInPage(battle);
    const auto home = Find("BattlePage/content/atk/7/BattleNode")->Position();
    Wait(1);

    PlayInPage(battle);
    Wait(0.6);
    EXPECT_EQ(Find("BattlePage/content/atk/7/BattleNode")->Position(), home);
    EXPECT_EQ(Health("BattlePage", 0), "1000");
}

TEST_F(ReplayTest, DoubleSpeedIsRememberedAndEndsWithThePage) {
    CreateRole();
    ScriptedBattle battle;
    battle.AddRound(Move::Run, {Hit(0, 1000)});
    auto& result = *battle.record.mutable_result();
    result.set_atk_is_win(true);
    for (const int amount : {72, 2000000000}) {
        auto& stones = *result.add_rewards();
        stones.set_type(ToInt(TaskRewardType::Money));
        stones.set_arg1(ToInt(MoneyType::LingShi));
        stones.set_arg2(amount);
    }
    OpenBattlePage(battle.record);
    Tap("BattlePage/btnAdd");
    Wait(1.25);
    ASSERT_THAT(Pages(), ElementsAre("BattlePage", "BattleResultPage"));
    EXPECT_TRUE(IsShown("BattleResultPage/content/win"));
    EXPECT_EQ(RowCount("BattleResultPage/content/rewards"), 2);
    EXPECT_EQ(Text("BattleResultPage/content/rewards/0/txtCount"), "x72");
    Shot("replay-result");

    Tap("BattleResultPage/mask");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    OpenBattlePage(battle.record);
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    // Without rounds, the page is gone again before its opening has returned.
    OpenBattlePage(ScriptedBattle().record, [] { UIManager::SetConstPage<MainPage2>(); });
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    OpenBattlePage(battle.record);
    Tap("BattlePage/btnAdd");
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(PlayerSetting::GetBattleAddSpeedState());
}

}  // namespace
