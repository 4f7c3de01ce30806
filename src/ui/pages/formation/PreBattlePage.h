#pragma once

#include "client/mirrors/EquipPlanManager.h"
#include "ui/framework/BasePage.h"

/// The formation that fights the idle battles, and their difficulty.
class PreBattlePage : public NormalPage {
    using BattleUnits = EquipPlanManager::BattleUnits;

    void OnOpen() override;
    Events GetNetEvents() override;

    void Refresh();
    void ShowPlayer(const Node& slot);
    void ShowSlot(const Node& slot, const BattleUnits& battleUnits, std::uint32_t posIndex);
    /// False if the pet or imprint is gone, though the plan still names it.
    bool RefreshBattleNode(const Node& battleNode, const GameProtocol::PB_BATTLE_PLAN_BATTLE_UNIT& data);
    void ShowCard(const Node& battleNode, const std::string& name, std::shared_ptr<Engine::Sprite> icon);

    void OpenPicker(const BattleUnits& battleUnits, std::uint32_t posIndex);
    void SetPrePetList(const Node& list, const BattleUnits& battleUnits, std::uint32_t posIndex);
    void SetPreShareList(const Node& list, const BattleUnits& battleUnits, std::uint32_t posIndex);
    void BindPick(const Node& row, std::uint32_t posIndex, FormationUnitType type, std::int64_t guid);

    void McCsBattlePlanUpUnit(const GameProtocol::CS_BATTLE_PLAN_UP_UNIT_RSP& rsp);
    void McCsBattlePlanDownUnit(const GameProtocol::CS_BATTLE_PLAN_DOWN_UNIT_RSP& rsp);
    /// The dropdown shows the choice already.
    void McCsBattlePlanBattleType(const GameProtocol::CS_BATTLE_PLAN_BATTLE_TYPE_RSP&) {}
};
