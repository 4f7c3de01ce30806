#pragma once

#include <string>

#include "config/tables/MapTables.h"
#include "world/ecs/Component.h"

namespace ZelvoEngine::Example::Map {

enum class GridType { Road = 0 };

/// The kind of ground at a node.
class GridComponent final : public Component {
public:
    void SetGridType(GridType value) { type = value; }

    std::string ToString() const override {
        return type == GridType::Road ? "Road" : std::to_string(static_cast<int>(type));
    }

    GridType type = GridType::Road;
};

/// Makes a node renew what its information row says lives there.
class RefreshComponent : public ArgComponent<const MapNodeInfoConfig*> {
public:
    int curTime = 0;  ///< map seconds until the next renewal
};

class MonsterRefreshComponent final : public RefreshComponent {};
class PlantRefreshComponent final : public RefreshComponent {};

}  // namespace ZelvoEngine::Example::Map
