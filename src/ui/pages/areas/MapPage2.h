#pragma once

#include "ui/framework/BasePage.h"

/// The areas in which the idle battles can be fought.
class MapPage2 : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { Refresh(); }
    Events GetNetEvents() override;
    void Refresh();

    static void AskToSwitch(const BattleMapConfig& area);
    static std::string GetBattleMapConfigString(const BattleMapConfig& area);
    static std::string GetMonsterTypesString(const std::vector<int>& types);
    void McCsMapHandle(const GameProtocol::CS_MAP_HANDLE_RSP& rsp);
};
