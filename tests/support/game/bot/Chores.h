#pragma once

#include "support/game/bot/Client.h"

/// What a sensible player does between battles. Each chore does what is possible now, and may do nothing.
namespace Bot {

// Cultivation.cpp

/// Buys and learns the gong fa of the player's realm, and wears the best.
void StudyGongFa(Client& client);
void WearBestGongFa(Client& client);
/// Takes the day's pills, spends the idle time and breaks through as often as it can.
void Cultivate(Client& client);
/// The spirit stones to keep for the next gong fa.
std::int64_t Savings(const PlayerView& view);

// Household.cpp

/// Opens bundles, hatches eggs and reads the books in the bag.
void Unpack(Client& client);
void SellSurplus(Client& client);
void CompleteTasks(Client& client);
/// Harvests, and plants what the wanted recipes lack.
void TendField(Client& client);
/// Buys the wanted recipes and makes their pills.
void MakePills(Client& client);

// Armoury.cpp

/// Buys, wears and raises skills.
void TrainSkills(Client& client);
/// Buys ore, forges a few pieces, breaks down the worst and refines the best.
void Forge(Client& client);
void WearBestEquipment(Client& client);

// Pets.cpp

/// Buys eggs, releases the worst pets, and feeds and rerolls the best.
void RaisePets(Client& client);
/// Fields the pets that keep up with the player.
void FormUp(Client& client);

// Outings.cpp

/// Moves the idle battles to the area of the player's level.
void ChooseArea(Client& client);
/// Climbs the tower if the floor is cleared, and attacks the weakest opponent that is not in `tried`.
/// Gives the battle, and nothing when no opponent is left.
std::optional<GameProtocol::PB_BATTLE_RECORD> AttackTower(Client& client, std::set<std::int64_t>& tried);
/// Walks to a neighbouring node of the world map, fights there and returns.
void Roam(Client& client);
/// Records and challenges the share code of an imagined friend, and fights a ranked battle against the
/// player's own save.
void VisitFriends(Client& client);

}  // namespace Bot
