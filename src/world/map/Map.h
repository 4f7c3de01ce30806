#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/ecs/ECSManager.h"
#include "world/map/Components.h"
#include "world/pathfinding/BitArrayMap.h"

namespace ZelvoEngine::Example::Map {

/// The grid of one world: its nodes, the units that stand on them as their children, and what has changed
/// since the listeners were last told. A unit's id is its creation index.
class Map final : public SingleComponent {
public:
    /// Builds the nodes. Throws, and builds nothing, if the layout is unusable.
    void Init(const MapInfoConfig& mapInfoConfig);

    int id() const { return id_; }
    const EntityPtr& defaultGrid() const { return defaultGrid_; }
    /// The player who was placed last, or null.
    PlayerComponent* player() const;

    // New units. One whose place is no node of this map goes to the default node.

    EntityPtr CreatePlayer(const Player& role);
    EntityPtr CreateMonster(const EntityPtr& grid, const MonsterInfoConfig& config, int state);
    EntityPtr Create(const GameLogic::DB_Map_Plant& data);
    EntityPtr Create(const GameLogic::DB_Map_Ore& data);
    EntityPtr Create(const GameLogic::DB_Map_Npc& data);

    /// Places a new unit. Throws, and changes nothing, if `targetGrid` is no node of this map.
    void StoreUnit(const EntityPtr& entity, const EntityPtr& targetGrid);
    /// Moves a unit to any node, near or far. Returns false if there is none at that position.
    bool MoveEntity(const EntityPtr& entity, Vector2Int targetPosition);
    /// Removes a unit together with its stored record.
    void DestroyEntity(EntityPtr entity);
    /// Removes a unit without telling anybody and without touching the store.
    void DiscardEntity(EntityPtr entity);
    /// Discards what a sign-in brought: the player and the units of its records.
    void DiscardUserUnits();

    // Each of these gives nothing if there is no such unit, node or path.

    EntityPtr GetMapEntity(int creationIndex) const;
    EntityPtr GetGridEntity(Vector2Int position) const;
    std::optional<std::vector<EntityPtr>> GetAllEntity(Vector2Int position) const;
    std::optional<std::vector<Vector2Int>> FindPath(Vector2Int startPoint, Vector2Int endPoint) const;

    /// The position of a random node.
    Vector2Int GetRandomIndex() const;

    /// Tells the listeners where they have arrived and what has come to or left their nodes.
    void SyncListener();
    void Update() { SyncListener(); }
    void SecondUpdate() {}
    static GameProtocol::SYNC_UPDATE_POSITION GetProto(Vector2Int position);
    static std::optional<GameProtocol::SYNC_MAP_NODE_INFO> GetProto(const std::vector<EntityPtr>& entities);

    /// Replaces all herbs and ores, at most once an hour.
    void RefreshMapRes();
    void ClearRes();
    void CreatRes();
    /// Stores a random herb for the player and places it.
    void GrowPlant(Vector2Int position);

    /// A picture of the nodes and their units, for debugging.
    std::string ToString() const;

private:
    struct Node {
        EntityPtr grid;
        Vector2Int position;
        std::vector<EntityPtr> entered;  // since the last synchronisation; some may have gone again
        bool anyLeft = false;
    };

    bool IsNode(const EntityPtr& grid) const;
    Node& NodeOf(const EntityPtr& grid);
    void ExpectUnit(const EntityPtr& entity) const;
    void Enter(Node& node, const EntityPtr& unit);
    void Leave(const EntityPtr& unit);
    EntityPtr Place(EntityPtr unit, Vector2Int position);

    template <class Record>
    EntityPtr CreateStored(const Record& data);
    template <class Record>
    void AddResource(Record data, Vector2Int position);
    PlayerComponent& RequirePlayer() const;

    int id_ = 0;
    std::vector<Node> nodes_;  // in layout order
    std::unordered_map<Vector2Int, std::size_t> nodeAt_;
    std::unordered_map<int, EntityPtr> units_;
    std::optional<BitArrayMap> walkable_;
    EntityPtr defaultGrid_;
    EntityPtr player_;
    bool changed_ = false;
};

}  // namespace ZelvoEngine::Example::Map
