#pragma once

#include <memory>
#include <vector>

#include "config/attributes/GameBattleAttr.h"
#include "store/Records.h"

/// The attribute sets that stored records give. They equal those of the records' messages.
namespace GameLogic {

GameBattleAttr GetGameBattleAttr(const DB_Pet& pet);
GameBattleAttr GetGameBattleAttr(const std::vector<DB_Pet_Attr>& attrs,
                                 const BattleAttrNumberConfig& baseAttr);
GameBattleAttr GetGameBattleAttr(const std::vector<std::shared_ptr<DB_Equip>>& equips);
GameBattleAttr GetGameBattleAttr(const std::vector<std::shared_ptr<DB_GongFa>>& gongFas);
GameBattleAttr GetGameBattleAttr(const DB_Share& share);

}  // namespace GameLogic
