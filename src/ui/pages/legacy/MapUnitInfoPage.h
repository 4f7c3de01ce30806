#pragma once

#include <memory>

#include "ui/framework/BasePage.h"

struct MapUnitInfoPageArg {
    std::shared_ptr<const GameProtocol::PB_MAP_UNIT> unit{};
    /// A resident of the node; counts only if there is no unit.
    const NPCInfoConfig* npc = nullptr;
};

/// One entry of the player's node, with what can be done to it: fight, gather or trade.
class MapUnitInfoPage : public OpenArgPage<MapUnitInfoPageArg> {
    void OnOpen(MapUnitInfoPageArg arg) override;
    Events GetNetEvents() override;

    void McCsMapBattle(const GameProtocol::CS_MAP_BATTLE_RSP& rsp);
    void McCsMapCollect(const GameProtocol::CS_MAP_COLLECT_RSP& rsp);
};
