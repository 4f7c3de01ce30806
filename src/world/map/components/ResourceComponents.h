#pragma once

#include <optional>

#include "store/SqlManager.h"
#include "world/map/components/MapUnitComponent.h"

namespace ZelvoEngine::Example::Map {

/// A unit whose record leaves the store when the unit leaves the map.
template <class Record>
class StoredResComponent : public MapResComponent {
public:
    void Init(Record record) { data = std::move(record); }

    void OnDestroy() override {
        if (data) SqlManager::Delete(*data);
    }

    std::optional<Record> data;
};

class PlantComponent final : public StoredResComponent<GameLogic::DB_Map_Plant> {};
class OreComponent final : public StoredResComponent<GameLogic::DB_Map_Ore> {};
class NpcComponent final : public StoredResComponent<GameLogic::DB_Map_Npc> {};

}  // namespace ZelvoEngine::Example::Map
