/*
 * Turns a group's cell into attribute types at load.
 */
#include "config/tables/ForgingTables.h"

#include <fmt/format.h>

#include "config/ConfigManager.h"
#include "config/tables/CellParsing.h"
#include "core/services/Debug.h"

void AttrGroupConfig::OnLoad() {
    // An empty cell leaves the optional unset, which is what CheckContent reports and what makes
    // GetBattleAttrTypes throw.
    if (!Group.empty()) types_ = CellParsing::Enumerators<BattleAttrType>(Group, '|');
    CheckContent();
}

void AttrGroupConfig::CheckContent() const {
    if (!types_) ZelvoEngine::Debug::LogError(fmt::format("词条组为空:{}", Id));
}

std::string AttrGroupConfig::GetAttrsString() const {
    return ConfigManager::GetAttrNames(GetBattleAttrTypes(), "\n");
}
