#pragma once

#include "world/ecs/BaseSystem.h"
#include "world/map/Map.h"

namespace ZelvoEngine::Example::Map {

/// A system that works on its world's map.
template <class... Components>
class SystemOnMap : public BaseSystem<Components...> {
protected:
    Map& map() {
        if (!map_) map_ = &this->manager().template GetSingleComponent<Map>();
        return *map_;
    }

private:
    Map* map_ = nullptr;
};

/// Turns the queued commands of units into steps and kills.
class InputSystem final : public SystemOnMap<InputComponent> {
public:
    void Update() override;

private:
    void KillMonsterAt(Vector2Int position);
};

/// Steps the machines of the units that act on their own.
class MonsterAISystem final : public BaseSystem<MonsterAIComponent> {
public:
    void Update() override;
};

/// Takes the pending steps. One that leads to no node is dropped.
class MoveSystem final : public SystemOnMap<PositionComponent, MoveComponent> {
public:
    void Update() override;
};

/// Fills the nodes with monsters, and replaces a node's monsters once a player has stood there long enough.
class MonsterRefreshSystem final : public SystemOnMap<MonsterRefreshComponent> {
public:
    void Initialize() override;
    void SecondUpdate() override;

private:
    void ClearMonster(const GameEntity& grid);
    void CreateMonster(MonsterRefreshComponent& refresh);
    void SpawnOne(const MonsterRefreshComponent& refresh);
};

/// Grows herbs for the map's player, one every few seconds among all nodes.
class PlantRefreshSystem final : public SystemOnMap<PlantRefreshComponent> {
public:
    void SecondUpdate() override;
};

/// Tells the listeners what has changed. It runs last, so that it sees the whole frame.
class MapSystem final : public SystemOnMap<> {
public:
    void Update() override { map().SyncListener(); }
};

}  // namespace ZelvoEngine::Example::Map
