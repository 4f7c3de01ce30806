#pragma once

#include "client/mirrors/PlantManager.h"
#include "ui/framework/BasePage.h"

struct PlantInfoPageArg {
    PlantManager::Ptr data;  ///< null for an empty plot
    int plantIndex = 0;
};

/// One plot as it was on opening: the seedlings that could go there, or what can be done with its herb.
class PlantInfoPage : public OpenArgPage<PlantInfoPageArg> {
    void OnOpen(PlantInfoPageArg plot) override;
    Events GetNetEvents() override;

    void ShowHerb(const GameProtocol::PB_PLANT& plant);
    /// Closes the popup after a success, and shows `failure` otherwise.
    void Finish(int ret, const std::string& failure);

    void McCsCreatePlant(const GameProtocol::CS_CREATE_PLANT_RSP& rsp) { Finish(rsp.ret(), "创建失败"); }
    void McCsDeletePlant(const GameProtocol::CS_DELETE_PLANT_RSP& rsp) { Finish(rsp.ret(), "删除失败"); }
    void McCsAddSpeedPlant(const GameProtocol::CS_ADD_SPEED_PLANT_RSP& rsp) { Finish(rsp.ret(), "加速失败"); }
    void McCsCollectPlant(const GameProtocol::CS_COLLECT_PLANT_RSP& rsp);
};
