#pragma once

#include "client/mirrors/EquipManager.h"
#include "ui/framework/BulkListPage.h"

/// The player's equipment by type, worn pieces first. Ticked pieces are dismantled together.
class EquipPage : public BulkListPage {
    void OnOpen() override;
    Events GetNetEvents() override;
    void RefreshList() override;

    void ShowRow(const EquipManager::Ptr& equip, const Node& row);

    void McCsEquipDec(const GameProtocol::CS_EQUIP_DEC_RSP& rsp);
    void McCsTestRandomEquip(const GameProtocol::CS_TEST_RANDOM_EQUIP_RSP& rsp);
};
