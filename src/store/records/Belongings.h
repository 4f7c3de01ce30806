#pragma once

#include "store/records/GuidData.h"

namespace GameLogic {

/// A stack of one item in the bag.
struct DB_Item final : DB_RoleData {
    STORED_RECORD(DB_Item, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, count);

    DB_Item(OwnerGuid roleGuid, std::uint32_t configId, std::uint32_t amount)
        : DB_RoleData(FullName, roleGuid), config_id(configId), count(amount) {}
};

/// A herb growing on one plot of the field.
struct DB_Plant final : DB_RoleData {
    STORED_RECORD(DB_Plant, DB_RoleData);
    STORED_FIELD(std::uint32_t, index);
    STORED_FIELD(std::uint32_t, plant_id);
    STORED_FIELD(std::uint64_t, collection_time);  ///< Unix seconds at which it is ripe.

    explicit DB_Plant(std::int64_t roleGuid) : DB_RoleData(FullName, roleGuid) {}
};

/// One of the day's offers in the shop, with the stock that is left.
struct DB_Goods final : DB_RoleData {
    STORED_RECORD(DB_Goods, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, count);

    DB_Goods(OwnerGuid roleGuid, std::uint32_t configId, std::uint32_t stock)
        : DB_RoleData(FullName, roleGuid), config_id(configId), count(stock) {}
};

}  // namespace GameLogic
