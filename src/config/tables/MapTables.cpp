/*
 * Parses the number lists of map nodes and battle areas once at load, so that the getters return
 * ready vectors.
 */
#include "config/tables/MapTables.h"

#include "core/text/StringExtend.h"

void MapNodeInfoConfig::OnLoad() {
    monsterTypes_ = StringExtend::GetIntArray(MonsterTypes);
    monsterStates_ = StringExtend::GetIntArray(MonsterStates);
    plants_ = StringExtend::GetIntArray(PlantList);
}

void BattleMapConfig::OnLoad() {
    monsterTypes_ = StringExtend::GetIntArray(MonsterTypes);
}
