#pragma once

#include "store/records/GuidData.h"

class ItemInfoConfig;
class PlantInfoConfig;

namespace GameLogic {

/// Something that an account has standing on a node of the world map.
struct MapData : UserData {
    STORED_RECORD(MapData, UserData);
    STORED_FIELD(std::uint32_t, map_id);
    STORED_FIELD(Stored::IntPair, position);

protected:
    MapData(std::string_view type, std::int64_t userGuid) : UserData(type, userGuid) {}
};

/// A wild herb.
struct DB_Map_Plant final : MapData {
    STORED_RECORD(DB_Map_Plant, MapData);
    STORED_FIELD(std::uint64_t, create_time);  ///< Unix seconds.
    STORED_FIELD(std::uint32_t, config_id);

    DB_Map_Plant(OwnerGuid userGuid, std::uint32_t configId);

    /// Finer herbs weigh less in the draw.
    static std::int32_t GetWeight(const PlantInfoConfig& config);
    static DB_Map_Plant CreateRandom(std::int64_t userGuid);
};

/// A vein of ore.
struct DB_Map_Ore final : MapData {
    STORED_RECORD(DB_Map_Ore, MapData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, count);

    DB_Map_Ore(OwnerGuid userGuid, std::uint32_t configId)
        : MapData(FullName, userGuid), config_id(configId) {}

    /// Finer ores weigh less in the draw.
    static std::int32_t GetWeight(const ItemInfoConfig& config);
    static DB_Map_Ore CreateRandom(std::int64_t userGuid);
};

/// A wandering character.
struct DB_Map_Npc final : MapData {
    STORED_RECORD(DB_Map_Npc, MapData);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(std::uint32_t, ls);

    explicit DB_Map_Npc(std::int64_t userGuid) : MapData(FullName, userGuid) {}
};

}  // namespace GameLogic
