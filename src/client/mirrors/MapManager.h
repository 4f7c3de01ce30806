#pragma once

#include <memory>
#include <vector>

#include "config/MapConfig.h"
#include "config/tables/MapTables.h"
#include "core/events/Registrations.h"
#include "core/maths/Vector2Int.h"
#include "engine/Service.h"
#include "protocol/receive/ReceiveHandle.h"

/// Where the player is on the world map, and what stands there. Without a layout the map has no nodes.
class MapManager : public Engine::Service<MapManager> {
public:
    using Vector2Int = ZelvoEngine::Vector2Int;
    using Unit = std::shared_ptr<const GameProtocol::PB_MAP_UNIT>;

    enum class NodeDataType { PB_MAP_UNIT = 0, NPC = 1 };

    /// One entry of the player's node.
    struct NodeData {
        explicit NodeData(Unit mapUnit) : type(NodeDataType::PB_MAP_UNIT), unit(std::move(mapUnit)) {}
        explicit NodeData(const NPCInfoConfig& row) : type(NodeDataType::NPC), npc(&row) {}

        NodeDataType type;
        Unit unit;
        const NPCInfoConfig* npc = nullptr;
    };

    explicit MapManager(ReceiveHandle& receive);

    /// Both are null before the first sign-in.
    static const MapInfoConfig* mapInfoConfig() { return Current().mapInfoConfig_; }
    static std::shared_ptr<const MapConfig> mapConfig() { return Current().mapConfig_; }
    static Vector2Int position() { return Current().position_; }

    /// Null if there is no node at `index`. Good until the next sign-in.
    static const MapConfig::MapNodeConfig* GetNodeConfig(Vector2Int index);

    /// These take a cell of the doubled grid, in which a road lies between the cells of its two nodes.
    static bool IsExistVerRoad(Vector2Int index);
    static bool IsExistHorRoad(Vector2Int index);

    /// The residents of the player's node, and then the units on it.
    static std::vector<NodeData> GetCurNodeDatas();

private:
    void McSyncAllData(const GameProtocol::SYNC_ALL_DATA& sync);
    void McSyncMapNodeInfo(const GameProtocol::SYNC_MAP_NODE_INFO& sync);
    void McSyncUpdatePosition(const GameProtocol::SYNC_UPDATE_POSITION& sync);
    void MoveTo(const GameProtocol::PB_VECTOR2_INT& target);

    const MapInfoConfig* mapInfoConfig_ = nullptr;
    std::shared_ptr<const MapConfig> mapConfig_;
    Vector2Int position_;
    std::vector<Unit> units_;
    Registrations registrations_;
};
