// The bot throws as soon as a request is refused or unanswered, or a sign-in differs from the pushes before
// it.

#include "protocol/codes/ShortNames.h"
#include "support/engine/EngineFixture.h"
#include "support/game/bot/Player.h"
#include "support/game/bot/SampleSave.h"

namespace {

using namespace Bot;
using namespace testing;

// Without optimisation, the whole game would take too long.
#ifdef NDEBUG
constexpr int Goal = 90;
#else
// With 21, the realm check below covers realms up to 21 / 10 = 2, and the test ends before the
// parts that need level 90.
constexpr int Goal = 21;
#endif

class Playthrough : public EngineFixture {
protected:
    /// The bot starts the game itself.
    void StartServices() override {}
};

TEST_F(Playthrough, ANewRoleReachesTheTopAtTheIntendedPace) {
    clock.Set(floor<std::chrono::days>(StartTime) + std::chrono::seconds(Player::Morning));
    GameLink game(environment, clock);
    Player player(game);
    player.PlayToLevel(Goal);
    player.client().Reopen(60);

    const auto& pace = player.pace();
    EXPECT_TRUE(pace.wonFirstBattle);
    EXPECT_LE(pace.levelTimes.at(2), 3 * 60);
    EXPECT_THAT(pace.firsts, AllOf(SizeIs(4), Each(Pair(_, Le(Player::SittingSeconds)))));
    EXPECT_LE(pace.DayOf(11), 2);
    EXPECT_LE(pace.LongestLevelInDays(), 5);
    for (const auto& [realm, battles] : pace.battlesByRealm) {
        if (realm > Goal / 10) continue;
        SCOPED_TRACE(fmt::format("realm {}", realm));
        EXPECT_THAT(Percentile(battles.rounds, 50), AllOf(Ge(2), Le(6)));
        // Both bounds are 20, so this is the share of battles with 20 rounds; fewer than 2 in 100
        // may last that long.
        EXPECT_LT(PercentBetween(battles.rounds, 20, 20), 2);
        EXPECT_THAT(Mean(battles.streakEnds), AllOf(Ge(40), Le(160)));
    }
    EXPECT_GT(PercentBetween(pace.AllBattles().streakEnds, 40, 160), 80);
    if (Goal < 90) return;

    EXPECT_THAT(pace.DayOf(90), AllOf(Ge(60), Le(120)));
    for (const std::string name : {"UP_SKILL_LEVEL", "MAKE_DANYAO", "EQUIP_ENHANCE", "EQUIP_DEC", "PET_DEC",
                                   "PET_RANDOM_SKILL_SELECT", "PET_RANDOM_ATTR_SELECT", "TASK_COMPLETE",
                                   "TOWER_COMMON", "SHOP_SELL_ITEM", "MAP_BATTLE", "RANK_BATTLE"}) {
        // A feature that the bot passed by leaves no request of its kind, so the long game also
        // has to make use of each of these.
        EXPECT_THAT(player.client().requestKinds(), Contains("CS_" + name + "_REQ"));
    }
    // Plays 60 streaks with one kind of help left out and returns their mean length. Each kind
    // must be worth more than a tenth: were the whole 100, the mean without one would have to stay
    // under 90.
    const auto streak = [&](Player::Without without) {
        return Mean(player.TryStreaks(60, BattleType::Normal, without).streakEnds);
    };
    const double whole = streak(Player::Without::Nothing);
    EXPECT_LT(streak(Player::Without::Equipment), 0.9 * whole);
    EXPECT_LT(streak(Player::Without::GongFa), 0.9 * whole);
    EXPECT_LT(streak(Player::Without::Pets), 0.9 * whole);
}

TEST_F(Playthrough, ASampleSaveHasSomethingInEveryFeature) {
    WriteSampleSave(environment, clock, MidGame);
    // Writing the save must leave the clock at StartTime, or the game opened next would begin at
    // another moment.
    EXPECT_EQ(Engine::Clock::Now(), StartTime);

    GameLink game(environment, clock);
    Client client(game);
    client.Ask<CS_LOGIN_REQ>();
    const auto& view = client.view();
    EXPECT_EQ(view.Level(), MidGame);
    EXPECT_EQ(view.Plan().battle_units_size(), 9);
    std::vector<const google::protobuf::FieldDescriptor*> filled;
    // ListFields returns just the fields that are set, so an empty list or a missing record lowers
    // the count; a single field of the message may stay unset.
    view.data().GetReflection()->ListFields(view.data(), &filled);
    EXPECT_EQ(std::ssize(filled), SYNC_ALL_DATA::descriptor()->field_count() - 1) << "all but the clans";
    client.Ask<CS_UP_LEVEL_REQ>();
}

}  // namespace
