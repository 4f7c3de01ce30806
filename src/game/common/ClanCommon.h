#pragma once

#include "store/records/Clan.h"

/// Random sects and their members. The records are not stored.
namespace GameLogic::ClanCommon {

DB_Clan CreateRandomClan();
DB_Npc CreateRandomNpc(std::int64_t clanGuid);

}  // namespace GameLogic::ClanCommon
