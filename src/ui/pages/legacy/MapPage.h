#pragma once

#include <memory>
#include <optional>

#include "config/MapConfig.h"
#include "core/maths/Vector2Int.h"
#include "ui/framework/BasePage.h"

struct MapPageArg {
    ZelvoEngine::Vector2Int playerPosition;
    std::shared_ptr<const MapConfig> config;
};

/// The whole of the current world map, on which the player can look a node up.
class MapPage : public OpenArgPage<MapPageArg> {
    void OnOpen(MapPageArg arg) override;

    void InitMap(const MapConfig& config, ZelvoEngine::Vector2Int playerPosition);
    void OnToggle(const MapConfig::MapNodeConfig& node, const Node& cell, bool isOn);
    void RefreshOption();
    void Move() const;

    /// A page from the pool still has the selection of its last opening.
    std::optional<MapConfig::MapNodeConfig> curSelectNodeConfig_;
    Node curSelectCell_;
};
