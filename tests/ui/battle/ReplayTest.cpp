/*
 * Plays hand-written battle records in the hub's small view and on the full battle page, and
 * checks timing, positions, texts and what covers what. PlayInView and PlayInPage start a replay
 * whose callback sets isOver, and the tests step frames until then or read the screen in between.
 * Paths start with "BattleUI" for the view and "BattlePage" for the page, and below that both have
 * the same layout, so the helpers take the name as an argument. Cards and Unreadable work
 * together: the first collects the cards once, the second examines them at each frame.
 */
#include <map>
#include <set>

#include "core/assets/AssetManager.h"
#include "core/services/PlayerSetting.h"
#include "engine/scene/Time.h"
#include "engine/view/Screen.h"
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

    /// Plays a record in a hub view of its own, where the hub has it: under a header of 280 units.
    void PlayInView(const ScriptedBattle& battle) {
        CloseView();
        view_ = ZelvoGame::AssetManager::Instantiate("Battle/BattleUI.qml", UIManager::tipPageList().root());
        // Positions count upwards from the bottom. On a screen 1920 high, the centre lies at 1920
        // - 280 - 480 = 1160, so a view 960 high ends at 1640, just under the header.
        view_->SetPosition({Engine::Screen::Width / 2.f, Engine::Screen::Height - 280 - 960 / 2.f});
        // Cleared before the record is handed over, as a replay without rounds may end within the
        // call.
        isOver = false;
        view_->AddComponent<BattleUI>()->SetArg(battle.record, [this] { isOver = true; });
    }

    void CloseView() {
        if (view_) view_->Destroy();
    }

    void PlayInPage(const ScriptedBattle& battle) {
        isOver = false;
        OpenBattlePage(battle.record, [this] { isOver = true; });
    }

    // Gives up after 3600 frames, so a replay that never ends yields a time far beyond what a test
    // expects. Counts from the call, so call it right after the start.
    double SecondsToTheEnd() {
        int frames = 0;
        for (; !isOver && frames < 3600; ++frames) RunFrame();
        return frames * FrameTime;
    }

    std::string Health(const std::string& view, int slot) const {
        return Text(fmt::format("{}/content/def/{}/BattleNode/content/hp/text", view, slot));
    }

    /// The parts of a card: its whole face, and what is read on it.
    struct Card {
        // Side and slot, as "def/5". The first three letters tell friend from enemy in Unreadable.
        // The nodes are kept, so their bounds follow the card as it moves.
        std::string name;
        Node face;
        Node plate;
        Node health;
    };

    /// The cards of a view that is about to play.
    std::vector<Card> Cards(const std::string& view) const {
        std::vector<Card> cards;
        for (const auto* side : {"atk", "def"}) {
            for (int slot = 0; slot < 10; ++slot) {
                const auto card = fmt::format("{}/content/{}/{}/BattleNode", view, side, slot);
                // Slots without a unit show no card.
                if (!IsShown(card)) continue;
                const auto face = Find(card) / "content";
                cards.push_back({fmt::format("{}/{}", side, slot), face, face / "txtName", face / "hp"});
            }
        }
        return cards;
    }

    QRectF Bounds(const Node& node) { return robot().Bounds(node); }

    /// What cannot be read in a view now, as "what under what". Nothing may meet the skill's name, the
    /// round's banner or the round counter, and they lie above the cards that could pass beneath them. A
    /// number meets no other and no name plate or health bar, lies above any card that it meets, and keeps
    /// inside the view. A card may pass over the plate or bar of one of its own side, but not stay there, and
    /// it meets no enemy's: `lingering` counts the frames for which each such pair has met.
    std::set<std::string> Unreadable(const std::string& view, const std::vector<Card>& cards,
                                     std::map<std::string, int>& lingering) {
        using Items = std::vector<std::pair<std::string, Node>>;
        // What must stay clear of cards and numbers, with the name it is reported by. The counter
        // is there from the start; the round banner and the skill names join while they are
        // active.
        Items banners = {{"round", Find(view + "/round/text")}};
        // Each number that shows, with where it lies: its caption hangs below it.
        std::vector<std::pair<Node, QRectF>> numbers;
        for (const auto& child : Find(view)->Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "BattleRound") banners.emplace_back("round banner", child / "content");
            if (child->Name() != "DamageText") continue;
            for (const auto* style : {"normal", "crit", "miss"}) {
                const auto number = child / style;
                auto bounds = Bounds(number);
                // A damage text has three styles, and those not in use have no area.
                if (bounds.isEmpty()) continue;
                const auto caption = number / "type";
                // An empty caption is left out, so that it does not widen the area in which a
                // number counts as meeting something.
                if (!caption->GetComponent<Engine::Text>()->GetText().empty()) bounds |= Bounds(caption);
                numbers.emplace_back(number, bounds);
            }
        }
        for (const auto& banner : Find(view + "/SkillName")->Children()) {
            if (banner->ActiveSelf()) banners.emplace_back("skill name", banner / "txtName");
        }

        std::set<std::string> found;
        const auto stage = Bounds(Find(view));
        for (const auto& [name, banner] : banners) {
            const auto bounds = Bounds(banner);
            for (const auto& card : cards) {
                // Tested before the empty bounds are skipped and whether or not the two touch, so
                // a wrong drawing order is found even if no card happens to pass.
                if (!robot().PaintsOver(banner, card.face)) found.insert(name + " beneath " + card.name);
                if (!bounds.isEmpty() && bounds.intersects(Bounds(card.face)))
                    found.insert(name + " meets card " + card.name);
            }
            if (bounds.isEmpty()) continue;
            // Counts what was really examined, so that a test can tell a clear screen from a blank
            // one.
            ++textsSeen;
            for (const auto& [other, over] : banners) {
                if (over != banner && bounds.intersects(Bounds(over))) found.insert(name + " meets " + other);
            }
            for (const auto& [number, where] : numbers) {
                if (bounds.intersects(where)) found.insert(name + " meets a number");
            }
        }
        for (const auto* verdict : {"win", "lose"}) {
            const auto path = fmt::format("{}/other/end/{}", view, verdict);
            if (!IsShown(path)) continue;
            for (const auto& [name, banner] : banners) {
                if (Bounds(banner).intersects(Bounds(Find(path)))) found.insert(name + " under " + verdict);
            }
        }

        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto& [number, bounds] = numbers[i];
            ++textsSeen;
            if (!stage.contains(bounds)) found.insert("number outside");
            // Starts past i, so that a pair is compared once and no number with itself.
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                if (bounds.intersects(numbers[j].second)) found.insert("number meets number");
            }
            for (const auto& card : cards) {
                if (bounds.intersects(Bounds(card.plate))) found.insert("number meets plate " + card.name);
                if (bounds.intersects(Bounds(card.health))) found.insert("number meets bar " + card.name);
                // A number may lie on a card's face if it is painted above it, but not on the
                // plate or the bar.
                if (bounds.intersects(Bounds(card.face)) && !robot().PaintsOver(number, card.face))
                    found.insert("number beneath card " + card.name);
            }
        }

        // A card hides what it is drawn over: one that left its slot lies above those that rest in theirs.
        for (const auto& mover : cards) {
            const auto face = Bounds(mover.face);
            for (const auto& card : cards) {
                if (&card == &mover) continue;
                const bool isFriend = card.name.substr(0, 3) == mover.name.substr(0, 3);
                for (const auto& [part, node] :
                     {std::pair("plate", card.plate), std::pair("bar", card.health)}) {
                    const auto pair = fmt::format("{} over the {} of {}", mover.name, part, card.name);
                    // A pair seen for the first time starts at 0. The count is of frames in a row:
                    // one frame apart sets it back to 0.
                    auto& frames = lingering[pair];
                    const bool hides = face.intersects(Bounds(node)) && robot().PaintsOver(mover.face, node);
                    frames = hides ? frames + 1 : 0;
                    // An enemy's plate or bar may not be hidden for a single frame. Among friends,
                    // with passingFrames at 15, the sixteenth frame in a row is the first to be
                    // reported.
                    if (frames > (isFriend ? passingFrames : 0)) found.insert(pair);
                }
            }
        }
        return found;
    }

    /// The longest that a card takes to run past one of its own side, a run: a quarter of a second on the hub
    /// and twice that on the page. It stops there for longer, and never on an enemy.
    int passingFrames = 0;

    bool isOver = false;
    int textsSeen = 0;

private:
    Node view_;
};

// Times each move in both views and reads the health afterwards. The first case has three blows:
// the hub view should take 0.8 + 0.2 + 1.5 + 0.5 = 3 seconds and the page 0.8 + 3 + 0.5 = 4.3.
// Slot 0 is struck for 10 and 5 and ends at 985, slot 2 for 20 at 980. The sweep's 4000 leaves 0
// and not a negative number, and a round without blows adds no time of its own.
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
        // The view and the page both stay open after their replay, so their health can be compared
        // here.
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Health("BattleUI", slot), health[slot]);
            EXPECT_EQ(Health("BattlePage", slot), health[slot]);
        }
    }
}

// Follows four rounds on the page and compares where the attacker stands with the cards' homes,
// which are read before the frames that move them. Slot 5 gets a copy of the monster in slot 0, to
// have a target in the back row.
TEST_F(ReplayTest, AnAttackerStopsAgainstItsTargetAndTheBlowIsShownThere) {
    ScriptedBattle battle;
    auto& monsters = *battle.record.mutable_start()->mutable_def();
    *monsters.mutable_members(5) = monsters.members(0);
    auto crit = Hit(0, 234);
    crit.set_is_crit(true);
    crit.set_damage_type(2);
    crit.set_element_type(4);
    // Hit writes a blow by the player. Both teams and the attacker's slot are changed, so that
    // monster 0 strikes at the player in slot 7 and misses.
    auto miss = Hit(7, 0);
    miss.set_is_hit(false);
    miss.set_atk_team(2);
    miss.set_atk_unit_index(0);
    miss.set_def_team(1);
    battle.AddRound(Move::Run, {crit});
    battle.AddRound(Move::Sweep, {miss});
    // The back row, behind a card that stands and then behind one that has fallen.
    battle.AddRound(Move::Run, {Hit(5, 1)});
    battle.AddRound(Move::Run, {Hit(0, 1000), Hit(5, 1)});
    PlayInPage(battle);
    const auto player = Find("BattlePage/content/atk/7/BattleNode");
    const auto monster = Find("BattlePage/content/def/0/BattleNode");
    const auto playerHome = player->Position();
    const auto monsterHome = monster->Position();
    const auto behindHome = Find("BattlePage/content/def/5/BattleNode")->Position();
    // A card's height is the distance between the centres of two cards that touch.
    const float height = player->view().Size().y;
    EXPECT_FALSE(IsShown("BattlePage/content/atk/0/BattleNode"));
    EXPECT_EQ(Text("BattlePage/BattleRound/content/text"), "第1回合");

    // Card against card: the attacker's lunge goes over the target's icon, and the target's name and
    // health are on its far side.
    while (Health("BattlePage", 0) == "1000") RunFrame();
    EXPECT_NEAR(player->Position().x, monsterHome.x, 1);
    EXPECT_NEAR(player->Position().y, monsterHome.y - height, 1);
    EXPECT_EQ(Text("BattlePage/SkillName/SkillName/txtName"), ScriptedBattle::SkillFor(Move::Run).Name);
    EXPECT_EQ(Text("BattlePage/DamageText/crit"), "-234");
    EXPECT_EQ(Text("BattlePage/DamageText/crit/type"), "火系法术");
    EXPECT_FALSE(IsShown("BattlePage/DamageText/normal"));
    Wait(0.1);
    Shot("replay-crit");

    // Carries the replay into the second round, where the player is home again and the monster has
    // come out to sweep. It stands one card's height and the sweep's gap above the player, not
    // against it.
    Wait(2.4);
    EXPECT_EQ(Text("BattlePage/round/text"), "回合:2/20");
    EXPECT_EQ(player->Position(), playerHome);
    EXPECT_NEAR(monster->Position().x, 540, 1);
    EXPECT_NEAR(monster->Position().y, playerHome.y + height + Choreography::SweepGap, 1);
    Wait(0.15);
    EXPECT_TRUE(IsShown("BattlePage/DamageText/miss"));
    EXPECT_FALSE(IsShown("BattlePage/DamageText/crit"));
    Shot("replay-sweep");

    while (Health("BattlePage", 5) == "1000") RunFrame();
    // Slot 0 took 234 and still stands with 766, so the blow at slot 5 behind it is struck from in
    // front of slot 0.
    EXPECT_NEAR(player->Position().y, monsterHome.y - height, 1);
    while (Health("BattlePage", 5) == "999") RunFrame();
    // In the last round the first blow fells slot 0, and the way is free: for the second, the
    // attacker goes right up to slot 5, whose health then drops from 999 to 998.
    EXPECT_EQ(Health("BattlePage", 0), "0");
    EXPECT_NEAR(player->Position().x, behindHome.x, 1);
    EXPECT_NEAR(player->Position().y, behindHome.y - height, 1);
}

// Plays a small and a full battle in both views and gathers from each frame whatever Unreadable
// finds. The rounds are chosen for their geometry: front and back row, both sides, several numbers
// at one place, very long and very short ones. Most damage is small, so that cards stay standing
// in the way until a blow is meant to fell them.
TEST_F(ReplayTest, NothingThatIsReadIsCoveredAtAnyStepInBothViews) {
    const auto blow = [](std::uint32_t team, std::uint32_t from, std::uint32_t to, std::uint32_t damage) {
        auto made = Hit(to, damage);
        made.set_atk_team(team);
        made.set_atk_unit_index(from);
        // Makes the other side the target: 3 - 1 = 2 and 3 - 2 = 1.
        made.set_def_team(3 - team);
        return made;
    };
    auto miss = Hit(1, 0);
    miss.set_is_hit(false);
    auto crit = blow(2, 2, 2, 1234567);
    crit.set_is_crit(true);
    crit.set_element_type(4);
    auto shortCrit = crit;
    // One digit where the other has seven, for the two extremes of a number's width.
    shortCrit.set_damage(7);

    ScriptedBattle few;
    auto& monsters = *few.record.mutable_start()->mutable_def();
    *monsters.mutable_members(5) = monsters.members(0);
    auto& players = *few.record.mutable_start()->mutable_atk();
    *players.mutable_members(2) = players.members(7);
    // Each way to strike, at the front and the back row, from either side.
    few.AddRound(Move::Run, {Hit(5, 10), Hit(0, 10)});
    few.AddRound(Move::Run, {blow(2, 0, 7, 10)});
    few.AddRound(Move::Run, {blow(2, 5, 7, 10)});
    few.AddRound(Move::MultiHit, {Hit(5, 1), Hit(5, 2)});
    few.AddRound(Move::MultiHit, {blow(1, 2, 5, 3)});
    // Four blows at one slot, with a miss among them, so that numbers of different styles follow
    // each other at the same place.
    few.AddRound(Move::MultiHit, {Hit(1, 62), Hit(1, 62), miss, Hit(1, 11)});
    few.AddRound(Move::Sweep, {Hit(0, 1), Hit(1, 1), Hit(2, 1), Hit(5, 1)});
    few.AddRound(Move::Sweep, {blow(2, 5, 7, 1)});
    // Decides the verdict that shows at the end and that the texts must keep clear of.
    few.record.mutable_result()->set_atk_is_win(true);

    // Ten against ten: every column and both rows, and targets behind a card that still stands.
    ScriptedBattle full;
    auto& start = *full.record.mutable_start();
    for (int slot = 0; slot < 10; ++slot) {
        *start.mutable_def()->mutable_members(slot) = start.def().members(0);
        // Slot 7 keeps the player. The other nine become copies of the monster marked as pets,
        // which makes twenty cards in all.
        if (slot == 7) continue;
        *start.mutable_atk()->mutable_members(slot) = start.def().members(0);
        start.mutable_atk()->mutable_members(slot)->set_type(ToInt(BattleUnitType::Pet));
    }
    auto shortCritUp = shortCrit;
    shortCritUp.set_atk_team(1);
    shortCritUp.set_def_team(2);
    full.AddRound(Move::Run, {blow(1, 2, 2, 10), shortCritUp});
    full.AddRound(Move::Run, {blow(1, 9, 4, 10)});
    full.AddRound(Move::Run, {blow(1, 0, 9, 10), blow(1, 0, 5, 10), blow(1, 0, 0, 10)});
    full.AddRound(Move::MultiHit, {Hit(1, 62), Hit(1, 62), miss, Hit(1, 11)});
    // The first blow is far above the target's 1000 health, so the 8 and the 7 strike a card that
    // has already fallen.
    full.AddRound(Move::MultiHit, {crit, blow(2, 2, 2, 8), shortCrit});
    full.AddRound(Move::MultiHit, {blow(2, 7, 7, 30), blow(2, 7, 7, 30)});
    full.AddRound(Move::Run, {blow(2, 4, 0, 5), blow(2, 4, 9, 5)});
    std::vector<ScriptedBattle::Blow> all;
    for (std::uint32_t slot = 0; slot < 10; ++slot) all.push_back(blow(1, 3, slot, 100));
    full.AddRound(Move::Sweep, all);
    // Strikes the front row but for slot 2, which fell to the critical blow above.
    full.AddRound(Move::Sweep, {blow(2, 0, 0, 1), blow(2, 0, 1, 1), blow(2, 0, 3, 1), blow(2, 0, 4, 1)});
    // Once the front row has fallen, the back row is struck from where it stood.
    std::vector<ScriptedBattle::Blow> front;
    // Enough to fell slots 0 to 4 at once, with five long numbers side by side.
    for (std::uint32_t slot = 0; slot < 5; ++slot) front.push_back(blow(1, 7, slot, 900000));
    full.AddRound(Move::Sweep, front);
    full.AddRound(Move::Run, {blow(1, 3, 8, 10)});
    full.AddRound(Move::MultiHit, {blow(1, 1, 6, 10), blow(1, 1, 6, 10)});
    full.AddRound(Move::Sweep, {blow(1, 4, 5, 1), blow(1, 4, 7, 1), blow(1, 4, 9, 1)});
    full.record.mutable_result()->set_atk_is_win(true);

    for (const std::string view : {"BattleUI", "BattlePage"}) {
        for (const auto* battle : {&few, &full}) {
            if (view == "BattleUI") {
                PlayInView(*battle);
            } else {
                CloseView();
                PlayInPage(*battle);
            }
            passingFrames = view == "BattleUI" ? 15 : 30;
            robot().Draw();
            // Taken once, before the frames below, while the cards rest in their slots. A card
            // that falls later is still examined.
            const auto cards = Cards(view);
            std::set<std::string> found;
            std::map<std::string, int> lingering;
            // Counted anew for each battle in each view, so that one replay cannot make up for
            // another.
            textsSeen = 0;
            // The verdict comes after the last round, and stays.
            for (int frame = 0, after = 0; frame < 7200 && after < 60; ++frame, after += isOver) {
                // After the end, isOver adds 1 to the count per frame, so sixty more frames are
                // examined with the verdict on show. The set keeps a finding once, however many
                // frames repeat it.
                found.merge(Unreadable(view, cards, lingering));
                RunFrame();
            }
            std::string list;
            for (const auto& what : found) list += "\n" + what;
            EXPECT_THAT(found, IsEmpty()) << view << " with " << cards.size() << " cards:" << list;
            // Without enough texts examined, an empty set of findings would prove nothing.
            EXPECT_GT(textsSeen, 600) << view;
        }
    }
}

// The name holds a colour tag and an image tag, which must appear as plain characters and not act
// as markup. The hub view puts the level in front, the 12 that every unit of the script has, while
// the page shows the name alone.
TEST_F(ReplayTest, AnotherPlayersNameIsShownLetterForLetter) {
    const std::string name = "<color=#FF0000>赤</color><img src=x>";
    const ScriptedBattle battle(name);
    PlayInView(battle);
    PlayInPage(battle);
    EXPECT_EQ(Text("BattleUI/content/atk/7/BattleNode/content/txtName"), "Lv.12 " + name);
    EXPECT_EQ(Text("BattlePage/content/atk/7/BattleNode/content/txtName"), name);
    EXPECT_EQ(Text("BattlePage/content/def/0/BattleNode/content/txtName"), ScriptedBattle::Monster().Name);
}

// Puts five things into one record that the replay cannot show, and expects one error line for
// each, in the order in which they are met. The replay must still reach its end.
TEST_F(ReplayTest, WhatCannotBeShownIsLoggedAndTheReplayGoesOn) {
    ScriptedBattle battle;
    battle.record.mutable_start()->mutable_def()->mutable_members(2)->set_type(9);
    // Leaves slots 0 to 2, so the defence has fewer entries than the ten that a side otherwise
    // has.
    battle.record.mutable_start()->mutable_def()->mutable_members()->DeleteSubrange(3, 7);
    battle.AddRound(Move::Run, {}).set_type(0);
    // The blow is valid, but it belongs to an effect of a kind that is logged and not applied.
    battle.AddRound(Move::Run, {Hit(0, 1)})
        .mutable_skill_result()
        ->mutable_skill_effect_results(0)
        ->set_type(4);
    auto odd = Hit(0, 7);
    odd.set_element_type(6);
    // No unit stands in slot 77. The blow after it must still count, although its element is
    // logged too.
    battle.AddRound(Move::Sweep, {Hit(77, 1), odd});
    PlayInView(battle);
    SecondsToTheEnd();

    EXPECT_THAT(log.TakeErrors(), ElementsAre("未处理的战斗单位类型:9", "缺少对应的战斗类型:0", "TODO:4",
                                              HasSubstr("def_unit_index: 77"), "TODO:6"));
    // Of the blows at slot 0 only the 7 took effect: 1000 - 7 = 993. The 1 in the effect of type 4
    // did not.
    EXPECT_EQ(Health("BattleUI", 0), "993");
    // The record has no result, and an unset flag in protobuf reads as false, so the attackers
    // have lost.
    EXPECT_TRUE(IsShown("BattleUI/other/end/lose"));
    EXPECT_FALSE(IsShown("BattleUI/other/end/win"));
}

// Opens the page again one second into a run, when the attacker has left its slot. The new replay
// must start from the home position and from full health, with nothing left of the old one.
TEST_F(ReplayTest, APageThatIsClosedInMidRunOpensWithEveryCardInItsSlot) {
    ScriptedBattle battle;
    battle.AddRound(Move::Run, {Hit(0, 10)});
    PlayInPage(battle);
    const auto home = Find("BattlePage/content/atk/7/BattleNode")->Position();
    Wait(1);

    PlayInPage(battle);
    // Short of the 0.8 seconds that pass before a round begins, so no card may have moved yet.
    Wait(0.6);
    EXPECT_EQ(Find("BattlePage/content/atk/7/BattleNode")->Position(), home);
    EXPECT_EQ(Health("BattlePage", 0), "1000");
}

// Turns on double speed on the page, and checks that it speeds up the replay, is kept for the next
// page and does not outlast a page. The role is created first, so that there is a hub to go back
// to.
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
    // Long enough at double speed alone: a run with one blow takes about 0.8 + 1 + 0.5 = 2.3
    // seconds, or 1.15 when halved.
    Wait(1.25);
    ASSERT_THAT(Pages(), ElementsAre("BattlePage", "BattleResultPage"));
    EXPECT_TRUE(IsShown("BattleResultPage/content/win"));
    EXPECT_EQ(RowCount("BattleResultPage/content/rewards"), 2);
    EXPECT_EQ(Text("BattleResultPage/content/rewards/0/txtCount"), "x72");
    Shot("replay-result");

    // Closes the result and the battle page beneath it together.
    Tap("BattleResultPage/mask");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    OpenBattlePage(battle.record);
    // In force at once, without another tap, as the choice was stored.
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    // Without rounds, the page is gone again before its opening has returned.
    OpenBattlePage(ScriptedBattle().record, [] { UIManager::SetConstPage<MainPage2>(); });
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    OpenBattlePage(battle.record);
    // The second tap on the button turns the speed off, and the stored choice with it.
    Tap("BattlePage/btnAdd");
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(PlayerSetting::GetBattleAddSpeedState());
}

}  // namespace
