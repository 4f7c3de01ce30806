/*
 * Exercises the tower requests through a signed-in session: attacking a challenge and climbing to
 * the next floor. Tests set the floor, the level, the config rows or the win flags directly, send
 * a request, then compare its return code with the stored rows and the pushed message names.
 * Attack goes through a real battle, while Beat only sets flags, so the climbing rules are checked
 * without fighting.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/BattleRecords.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Tower : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        gameData().GetBattlePlan(0);
    }

    // Looks the rows up afresh on each call, because a successful climb deletes the old challenges
    // and adds others.
    static auto challenges() { return gameData().FindAll<DB_Tower>(); }
    static void Beat(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) challenges().at(i)->is_complete = true;
    }

    auto Attack(std::int64_t guid) { return Send<CS_TOWER_ATK_REQ>("guid: {}", guid); }
    int Climb() { return Send<CS_TOWER_COMMON_REQ>("type: 1").ret(); }
};

TEST_F(Tower, AChallengeStaysOpenUntilItIsWonAndPaysOnce) {
    PutRows("MonsterCommonReward",
            R"([{"Id": 1, "Reward": "1020001,1,1,9000"}, {"Id": 10, "Reward": "1020001,1,1,9000"}])");
    PutRows("TowerInfo", R"({"Id": 4, "DropAddValue": 1001})");
    role().cur_tower_lv = 4;
    const auto challenge = challenges().at(0);
    EXPECT_EQ(Attack(404).ret(), -1);

    const auto lost = Attack(challenge->guid).record();
    EXPECT_FALSE(lost.result().atk_is_win());
    EXPECT_THAT(Pushes(), IsEmpty());

    // The same challenge is lost before this line and won after it, so the loss must have left it
    // open.
    SetLevel(LevelType::Cultivation, TopLevel);
    const auto won = Attack(challenge->guid);
    ASSERT_TRUE(won.record().result().atk_is_win());
    // The Fang count follows the number of defenders, taken from the record of the lost fight.
    EXPECT_EQ(Triples(won.record().result().rewards()),
              (RewardTriples{{1, Item::Fang, std::ssize(Defenders(lost))}, {1, Item::PetPill, 4}}));
    EXPECT_THAT(won.rewards(), IsEmpty());
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_ITEM", "SYNC_ADD_ITEM", "SYNC_UPDATE_TOWER"))
        << "no task counts it";
    EXPECT_EQ(Attack(challenge->guid).ret(), -2);
}

TEST_F(Tower, TheDefendersStandWhereThePagesShowThem) {
    role().cur_tower_lv = 3;
    for (const auto& challenge : challenges()) {
        const auto shown = ConfigManager::GetTowerUnitInfo(challenge->seed, 3).monsters;
        const auto fought = Attack(challenge->guid).record().start().def().members();
        for (int slot = 0; slot < std::ssize(shown); ++slot) {
            // An empty slot on the page is null and must appear in the battle as monster id 0, so
            // positions are compared as well as monsters.
            EXPECT_EQ(fought.at(slot).monster_id(), shown[slot] ? shown[slot]->config_id : 0)
                << challenge->seed;
        }
    }
}

TEST_F(Tower, EnoughWinsOpenTheNextFloorWithNewOpponents) {
    Beat(1);
    EXPECT_EQ(Climb(), -12);
    Beat(2);
    EXPECT_EQ(Send<CS_TOWER_COMMON_REQ>("type: 2").ret(), 0);
    EXPECT_THAT(Pushes(), IsEmpty());

    EXPECT_EQ(Climb(), 0);
    // Ten deletions, ten additions and one role update make 21 pushes, in this order.
    std::vector<std::string> expected(10, "SYNC_DELETE_TOWER");
    expected.resize(20, "SYNC_ADD_TOWER");
    expected.push_back("SYNC_UPDATE_ROLE");
    EXPECT_EQ(Pushes(), expected);
    EXPECT_EQ(role().cur_tower_lv, 2u);
    EXPECT_EQ(role().max_tower_lv, 2u);
    // The new floor's challenges start unbeaten, so the two earlier wins do not count again.
    EXPECT_EQ(Climb(), -12);
}

TEST_F(Tower, TheRecordNeverFallsAndTheTopFloorLeadsNowhere) {
    role().cur_tower_lv = 4;
    role().max_tower_lv = 9;
    Beat(2);
    EXPECT_EQ(Climb(), 0);
    EXPECT_EQ(role().max_tower_lv, 9u);

    // Floor 5 is the last: even ten wins give -11 and leave the floor as it was.
    Beat(10);
    EXPECT_EQ(Climb(), -11);
    EXPECT_EQ(role().cur_tower_lv, 5u);
}

TEST_F(Tower, AFloorWithoutARowAnswersNothingAndMarksNothing) {
    RemoveRow("TowerInfo", 1);
    SetLevel(LevelType::Cultivation, TopLevel);

    SendFailing(Make<CS_TOWER_ATK_REQ>("guid: {}", challenges().at(0)->guid));
    // The failed attack must not leave the challenge marked as won.
    EXPECT_FALSE(challenges().at(0)->is_complete);
    SendFailing(Make<CS_TOWER_COMMON_REQ>("type: 1"));
    EXPECT_EQ(role().cur_tower_lv, 1u);
}

}  // namespace
