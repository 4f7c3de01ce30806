#pragma once

#include "ui/framework/BasePage.h"

/// The herb field: its plots, each counting down to its harvest.
class PlantPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { ShowField(); }
    Events GetNetEvents() override;

    void ShowField();
    void ShowPlot(int index, const Node& row);
    void ShowCountdown(const Node& label, int seconds);

    void McCsCreatePlant(const GameProtocol::CS_CREATE_PLANT_RSP& rsp);
    void McCsCollectPlant(const GameProtocol::CS_COLLECT_PLANT_RSP& rsp);
};
