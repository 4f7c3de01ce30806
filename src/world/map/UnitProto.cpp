/*
 * Translates map units into protocol messages. The entity overload finds the unit's component,
 * tries each known kind in turn and lets the matching overload below fill the sub-record. Those
 * overloads read live data, so a player needs a bound session, a monster needs its `Init` and a
 * stored unit needs its record, or the conversion throws.
 */
#include "world/map/UnitProto.h"

#include "core/services/Debug.h"

namespace GameLogic::Object2Proto {

using namespace GameProtocol;
using namespace ZelvoEngine::Example::Map;

namespace {

/// Fills in the type and the sub-record of `unit` if `component` is a `Kind`.
template <class Kind, class Detail>
bool Describe(const MapUnitComponent& component, PB_MAP_UNIT& unit, MapUnitType type,
              Detail* (PB_MAP_UNIT::*detail)()) {
    // The cast gives null for any other kind, and nothing has been written to `unit` by then, so
    // the next attempt starts from an untouched message.
    const auto* kind = dynamic_cast<const Kind*>(&component);
    if (!kind) return false;
    // `detail` points to the accessor that creates the sub-record, which lets one template serve
    // every kind.
    unit.set_type(static_cast<std::uint32_t>(type));
    *(unit.*detail)() = ToProto(*kind);
    return true;
}

}  // namespace

std::optional<PB_MAP_UNIT> ToProto(const ZelvoEngine::GameEntity& entity) {
    const auto* component = entity.GetComponent<MapUnitComponent>();
    if (!component) return std::nullopt;

    PB_MAP_UNIT unit;
    unit.set_id(entity.creationIndex());
    // The chain stops at the first match, so a unit gets one type and one sub-record. A new kind
    // of unit needs a line here and its own `ToProto` overload.
    const bool known =
        Describe<PlayerComponent>(*component, unit, MapUnitType::Player, &PB_MAP_UNIT::mutable_player) ||
        Describe<MonsterComponent>(*component, unit, MapUnitType::Monster, &PB_MAP_UNIT::mutable_monster) ||
        Describe<PlantComponent>(*component, unit, MapUnitType::Plant, &PB_MAP_UNIT::mutable_plant) ||
        Describe<OreComponent>(*component, unit, MapUnitType::Ore, &PB_MAP_UNIT::mutable_ore) ||
        Describe<NpcComponent>(*component, unit, MapUnitType::Npc, &PB_MAP_UNIT::mutable_npc);
    // An unlisted kind, such as `CollectComponent`, is logged but still returned. Its message
    // carries the id, with neither type nor sub-record set.
    if (!known) Debug::LogError("TODO 未处理单位类型:" + Engine::TypeName(typeid(*component)));
    return unit;
}

PB_MAP_UNIT_PLAYER ToProto(const PlayerComponent& player) {
    PB_MAP_UNIT_PLAYER message;
    message.set_guid(player.role_guid());
    message.set_name(player.name());
    message.set_lv(player.level());
    return message;
}

PB_MAP_UNIT_MONSTER ToProto(const MonsterComponent& monster) {
    PB_MAP_UNIT_MONSTER message;
    message.set_monster_id(monster.monsterInfoConfig().Id);
    message.set_level(monster.level);
    message.set_quality(ToInt(monster.quality));
    return message;
}

PB_MAP_UNIT_PLANT ToProto(const PlantComponent& plant) {
    // `value()` throws if the herb was never given a record. Ores and NPCs follow the same rule.
    const auto& data = plant.data.value();
    PB_MAP_UNIT_PLANT message;
    message.set_config_id(data.config_id);
    message.set_create_time(static_cast<std::uint32_t>(data.create_time));
    return message;
}

PB_MAP_UNIT_ORE ToProto(const OreComponent& ore) {
    const auto& data = ore.data.value();
    PB_MAP_UNIT_ORE message;
    message.set_config_id(data.config_id);
    message.set_count(data.count);
    return message;
}

PB_MAP_UNIT_NPC ToProto(const NpcComponent& npc) {
    const auto& data = npc.data.value();
    PB_MAP_UNIT_NPC message;
    message.set_guid(data.guid);
    // The name is optional in the record, and a missing one is sent as an empty string.
    message.set_name(data.name.value_or(""));
    message.set_lv(data.lv);
    return message;
}

PB_VECTOR2_INT ToProto(const ZelvoEngine::Vector2Int& index) {
    PB_VECTOR2_INT message;
    message.set_x(index.x);
    message.set_y(index.y);
    return message;
}

}  // namespace GameLogic::Object2Proto
