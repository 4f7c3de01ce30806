/*
 * Draws a clan or a clan member from random choices and the configured names and grades. The
 * caller decides whether to keep the result.
 */
#include "game/common/ClanCommon.h"

#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/names/ClanNameHelper.h"
#include "config/names/GetNameHelper.h"
#include "core/random/Random.h"

namespace GameLogic::ClanCommon {

using ZelvoEngine::Random;

DB_Clan CreateRandomClan() {
    const auto type = Random::GetRandom(AllClanTypes);
    DB_Clan clan;
    clan.type = ToInt(type);
    clan.lv = 1;
    clan.name = ClanNameHelper::GetName(type);
    return clan;
}

DB_Npc CreateRandomNpc(std::int64_t clanGuid) {
    const auto grades = ConfigManager::GetConfigs<GradeInfoConfig>();
    if (grades.empty()) throw std::out_of_range("There is no cultivation level");

    DB_Npc npc;
    npc.clan_guid = clanGuid;
    // The last row's Id serves as the highest level, so the grade table must be in ascending
    // order. The check above keeps back() off an empty list.
    npc.lv = Random::NextUint(1, grades.back()->Id);
    npc.name = Random::Next(0, 1) == 1 ? GetNameHelper::GetWomanName() : GetNameHelper::GetManName();
    return npc;
}

}  // namespace GameLogic::ClanCommon
