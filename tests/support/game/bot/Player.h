#pragma once

#include "support/game/bot/Client.h"
#include "support/game/bot/Pace.h"

namespace Bot {

/// Plays a new role for three sittings of twenty minutes a day, with no adverts and no test requests. Idle
/// battles go on all through a sitting, each for as long as the hub takes to show it, and every other request
/// costs a few seconds of the sitting.
class Player {
public:
    static constexpr int SittingSeconds = 20 * 60;
    /// When the first sitting should begin, in seconds after midnight UTC, for the other two to fall on the
    /// same day.
    static constexpr int Morning = 8 * 3600;

    enum class Without { Nothing, Equipment, GongFa, Pets };

    /// Creates the role; the game must have none.
    explicit Player(GameLink& game);

    /// Plays whole sittings until the level is reached. Throws if it takes a year.
    void PlayToLevel(int level);
    /// Fights a number of streaks without part of the outfit, and puts it on again. No time passes.
    BattleLog TryStreaks(int count, BattleType type, Without without);

    Client& client() { return client_; }
    const Pace& pace() const { return pace_; }

private:
    void PlaySitting();
    void DoChores();
    void ClimbTower();
    void Shed(Without without);
    /// Fights one idle battle and gives the seconds that the hub would show it for.
    double Fight(BattleLog& log);
    /// Lets the idle battles run until that second of the sitting.
    void IdleUntil(std::int64_t second);
    /// Does the chore, lets its time pass, and notes what it has achieved.
    void Do(void (*chore)(Client&));
    void NoteProgress();
    std::int64_t SecondOfSitting() const { return Client::Now() - sittingStart_; }

    Client client_;
    Pace pace_;
    std::int64_t createdAt_ = Client::Now();
    std::int64_t sittingStart_ = createdAt_;
    int sittingsPlayed_ = 0;
    /// A second of the sitting.
    double nextBattle_ = 0;
};

/// Creates the role 林远 in a game that has none.
void Register(Client& client);

}  // namespace Bot
