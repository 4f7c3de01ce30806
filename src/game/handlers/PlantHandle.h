/*
 * Declares the four field requests as private handlers, together with the helpers they share for
 * counting, finding and sowing plots.
 */
#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// The herb field: planting, hastening, collecting and clearing its plots.
class PlantHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_CREATE_PLANT_RSP CREATE_PLANT(const GameProtocol::CS_CREATE_PLANT_REQ& req);
    GameProtocol::CS_COLLECT_PLANT_RSP COLLECT_PLANT(const GameProtocol::CS_COLLECT_PLANT_REQ& req);
    GameProtocol::CS_DELETE_PLANT_RSP DELETE_PLANT(const GameProtocol::CS_DELETE_PLANT_REQ& req);
    GameProtocol::CS_ADD_SPEED_PLANT_RSP ADD_SPEED_PLANT(const GameProtocol::CS_ADD_SPEED_PLANT_REQ& req);

    std::uint64_t PlotCount() const;
    // Null when the plot is free.
    std::shared_ptr<DB_Plant> PlantOn(std::uint32_t plot) const;
    std::shared_ptr<DB_Plant> Sow(std::uint32_t plot, const PlantInfoConfig& herb);
    // Like CollectAll, it rolls rewards and removes plants but leaves the payment to
    // COLLECT_PLANT.
    GameProtocol::CS_COLLECT_PLANT_RSP CollectOne(std::uint32_t plot);
    GameProtocol::CS_COLLECT_PLANT_RSP CollectAll();
};

}  // namespace GameLogic
