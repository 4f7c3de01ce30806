#pragma once

#include "client/mirrors/TowerManager.h"
#include "config/TowerUnitInfo.h"
#include "ui/framework/BasePage.h"

struct TowerFormationPageArg {
    TowerManager::Ptr tower;
    /// What the tower's seed gives on the current floor.
    TowerUnitInfo info;
};

/// The monsters of one formation of the tower, and the way to attack them.
class TowerFormationPage : public OpenArgPage<TowerFormationPageArg> {
    void OnOpen(TowerFormationPageArg arg) override;
    Events GetNetEvents() override;

    void DrawSlot(const std::optional<TowerUnitInfo::Monster>& monster, const Node& slot);
    static void Attack(std::int64_t towerGuid);

    void McCsTowerAtk(const GameProtocol::CS_TOWER_ATK_RSP& rsp);
};
