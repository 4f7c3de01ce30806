#pragma once

#include "client/mirrors/TowerManager.h"
#include "ui/framework/BasePage.h"

/// The floor of the tower that the player stands on, with its formations.
class TowerPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { Refresh(); }
    Events GetNetEvents() override;

    void Refresh();
    void RefreshItemList();
    void DrawTower(const TowerManager::Ptr& tower, const Node& row);

    void McCsTowerCommon(const GameProtocol::CS_TOWER_COMMON_RSP& rsp);
};
