/*
 * Drives the battle scenes with the shipped record, with broken text and with a scripted battle,
 * checking positions, numbers and log lines at chosen moments. Tests that need their own record
 * first open the scene on a private copy of the assets, then store a file there and point the
 * stage at it, and only then press the key that starts the replay. The waits are tuned to the
 * animations, so a change of timing there shows up here.
 */
#include <google/protobuf/util/json_util.h>

#include "support/scenes/SceneFixture.h"
#include "support/screen/ScriptedBattle.h"

using testing::ElementsAre, testing::HasSubstr;

namespace {

class BattleScenesTest : public SceneFixture {
protected:
    /// Makes the stage of the open scene replay this text in place of the shipped record.
    void Store(const std::string& scene, const std::string& text) {
        // Counts up so that a later text gets a path of its own: Trial1.json, then Trial2.json.
        const auto path = fmt::format("Scenes/Trial{}.json", ++storedCount_);
        WriteAsset(path, text);
        Find(scene + "/stage")->view().Set("battleInfo", path);
    }

    void Store(const std::string& scene, const ScriptedBattle& battle) {
        std::string text;
        // A failed conversion returns from this helper before anything is stored.
        ASSERT_TRUE(google::protobuf::util::MessageToJsonString(battle.record, &text).ok());
        Store(scene, text);
    }

    void OpenWithOwnAssets(std::string_view scene) {
        // Has to be read before UseOwnAssets, which points the environment at another folder.
        const auto shipped = environment.assetFolder;
        UseOwnAssets();
        // Files already in the own folder win over shipped ones of the same name.
        std::filesystem::copy(
            shipped, environment.assetFolder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        Open(scene);
    }

private:
    int storedCount_ = 0;
};

TEST_F(BattleScenesTest, TheShippedRecordPlaysToItsEndAndRestartsOnEveryPress) {
    Open("BattleTest");
    Press('A');
    const auto first = Find("BattleTest/stage/BattleUI");
    Wait(1.2);
    Press('A');
    // The handle turns empty once its object is destroyed, so the second press has replaced the
    // view and not added another beside it.
    EXPECT_FALSE(first);
    EXPECT_EQ(RowCount("BattleTest/stage"), 1);
    Wait(3.4);
    Shot("scene-BattleTest-playing");
    // Polls once a second for at most 120 seconds, as the length of the replay depends on the
    // record.
    for (int second = 0; second < 120 && !IsShown("BattleTest/stage/BattleUI/other/end/win"); ++second)
        Wait(1);
    EXPECT_TRUE(IsShown("BattleTest/stage/BattleUI/other/end/win"));
}

TEST_F(BattleScenesTest, ATextThatIsNoRecordLeavesTheViewIdle) {
    OpenWithOwnAssets("BattleTest");
    // The JSON breaks off inside an array, so parsing fails before there is anything to play.
    Store("BattleTest", R"({"start": [)");
    Press('A');
    Wait(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is no battle record")));
    EXPECT_EQ(Text("BattleTest/stage/BattleUI/round/text"), "");
}

TEST_F(BattleScenesTest, EachKeyPlaysItsAnimation) {
    Open("BattleAnimTest");
    robot().Draw();
    const auto attacker = Find("BattleAnimTest/stage");
    const auto home = attacker->Position();
    // Key, length of the animation in seconds, and how many log lines its hits leave.
    const std::tuple<char, double, std::size_t> cases[] = {{'1', 3, 3}, {'2', 2, 3}, {'3', 1, 1}};
    for (const auto& [key, seconds, numbers] : cases) {
        Press(key);
        // Stops 0.1 seconds before the end, with the attacker still away. The next wait ends 0.15
        // seconds past it, with the attacker home: for key 1 these are 2.9 and 3.15 seconds.
        Wait(seconds - 0.1);
        EXPECT_NE(attacker->Position(), home) << key;
        EXPECT_EQ(Text("BattleAnimTest/DamageText/normal"), "-999");
        Wait(0.25);
        EXPECT_EQ(attacker->Position(), home) << key;
        EXPECT_EQ(log.TakeErrors(), std::vector<std::string>(numbers, "TODO:0"));
        EXPECT_EQ(log.TakeInfos().back(), "播放完成");
        Wait(1);
    }

    Tap("BattleAnimTest/isCrit");
    Press('3');
    // Within the one-second animation of key 3, while its number is still on show.
    Wait(0.85);
    EXPECT_EQ(Text("BattleAnimTest/DamageText/crit"), "-999");
    Shot("scene-BattleAnimTest-sweep");
    log.TakeErrors();
    Wait(1);

    Tap("BattleAnimTest/isHit");
    Press('3');
    Wait(0.85);
    // The critical switch has not been tapped back, so a miss takes precedence over it.
    EXPECT_TRUE(IsShown("BattleAnimTest/DamageText/miss"));
}

TEST_F(BattleScenesTest, TheRendererSurvivesABadRecordAndRestartsInMidRun) {
    OpenWithOwnAssets("BattleUI2");
    ScriptedBattle battle;
    auto& monsters = *battle.record.mutable_start()->mutable_def();
    *monsters.add_members() = monsters.members(0);
    // The first hit names a slot that does not exist; the second is valid and must land all the
    // same.
    battle.AddRound(ScriptedBattle::Move::Run, {ScriptedBattle::Hit(10, 1), ScriptedBattle::Hit(2, 5000)});
    Store("BattleUI2", battle);
    robot().Draw();
    constexpr auto player = "BattleUI2/stage/points/atk/7/BattleNode";
    constexpr auto health = "BattleUI2/stage/points/def/2/BattleNode/content/hp/text";

    Press('A');
    const auto first = Find(player);
    const auto home = first->Position();
    // The copied member must not turn up as a further fighter in slot 3.
    EXPECT_FALSE(IsShown("BattleUI2/stage/points/def/3/BattleNode"));
    Wait(2);
    // The attacker is caught away from home, so the next press interrupts a move under way.
    EXPECT_NE(first->Position(), home);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no slot 10"), HasSubstr("def_unit_index: 10")));

    Press('A');
    EXPECT_FALSE(first);
    Wait(1.5);
    // The path now leads to the new run's node, which has not started its move yet.
    EXPECT_EQ(Find(player)->Position(), home);
    EXPECT_EQ(Text(health), "1000");
    Wait(0.9);
    // A hit of 5000 on 1000 health stops at 0 and does not go negative.
    EXPECT_EQ(Text(health), "0");
    Shot("scene-BattleUI2-playing");
    // The second run has logged the bad hit again.
    log.TakeErrors();
}

}  // namespace
