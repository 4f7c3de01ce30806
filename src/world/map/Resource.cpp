/*
 * Builds map entities by giving a new, parentless entity a position and then the components that
 * decide its kind. The systems later pick these entities up by their components, so what is
 * attached here settles how each one behaves. Stored units get their record at creation, while a
 * monster is prepared before its entity exists.
 */
#include "world/map/Resource.h"

#include "config/ConfigManager.h"
#include "engine/Log.h"

namespace ZelvoEngine::Example::Map::Resource {
namespace {

EntityPtr CreatePositioned(ECSManager& manager, std::string name, Vector2Int position = {}) {
    auto entity = manager.CreateEntity(nullptr, std::move(name));
    entity->AddComponent<PositionComponent>().SetValue(position);
    return entity;
}

template <class Kind, class Record>
EntityPtr CreateStored(ECSManager& manager, const std::string& name, const Record& data) {
    // The guid keeps names of the same kind apart: an ore with guid 42 is called "Ore42".
    auto unit = CreatePositioned(manager, name + std::to_string(data.guid));
    unit->template AddComponent<Kind>(data);
    return unit;
}

}  // namespace

EntityPtr CreateGridEntity(ECSManager& manager, Vector2Int position,
                           const MapConfig::MapNodeConfig& nodeConfig) {
    auto grid = CreatePositioned(manager, "Grid:" + position.ToString(), position);
    const auto* info = ConfigManager::GetMapNodeInfoConfig(nodeConfig.name);
    if (!info) {
        // A node without an information row is still returned. It just gets no refresh component,
        // so no monsters are spawned on it.
        Engine::Log::Error("找不到该节点的信息配置:" + nodeConfig.name);
    } else if (!info->GetMonsterTypes().empty()) {
        grid->AddComponent<MonsterRefreshComponent>(info);
    }
    return grid;
}

EntityPtr CreatePlayerEntity(ECSManager& manager, const Player& role) {
    auto unit = CreatePositioned(manager, "Player");
    unit->AddComponent<MoveComponent>();
    unit->AddComponent<InputComponent>();
    // Both components keep a pointer to the session and don't own it, so the session has to
    // outlive the unit.
    unit->AddComponent<PlayerComponent>().BindSession(role.session);
    unit->AddComponent<GridListenComponent>(&role.session);
    return unit;
}

EntityPtr CreateMonsterEntity(ECSManager& manager, const MonsterInfoConfig& config, int state) {
    // `Init` can throw on a gap in the tables. Running it before the entity is made means that a
    // failure leaves no half-built monster with the manager.
    auto monster = std::make_unique<MonsterComponent>();
    monster->Init(config, state);

    auto unit = CreatePositioned(manager, "Monster");
    unit->Attach(std::move(monster));
    return unit;
}

EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Plant& data) {
    return CreateStored<PlantComponent>(manager, "Plant", data);
}

EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Ore& data) {
    return CreateStored<OreComponent>(manager, "Ore", data);
}

EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Npc& data) {
    return CreateStored<NpcComponent>(manager, "Npc", data);
}

EntityPtr CreatePlantEntity(ECSManager& manager) {
    auto unit = CreatePositioned(manager, "Plant");
    // No record is passed, so one has to be set through `Init` before the herb is turned into a
    // message, which reads `data.value()`.
    unit->AddComponent<PlantComponent>();
    return unit;
}

}  // namespace ZelvoEngine::Example::Map::Resource
