#pragma once

#include <concepts>
#include <vector>

#include "engine/Log.h"
#include "engine/Service.h"
#include "world/map/Map.h"
#include "world/map/ObjectPools.h"

namespace ZelvoEngine::Example::Map {

/// Owns the worlds of all maps, brings the signed-in user onto them and makes them tick.
class MapManager : public Engine::Service<MapManager> {
public:
    struct Placement {
        Map* map;
        EntityPtr entity;
    };

    /// Builds one map for each row of the map table and spawns the first monsters. An unusable layout is
    /// logged and skipped; if no map is left, this throws.
    static void Start();

    /// Puts the herbs and ores of `user` in place of whatever an earlier sign-in left on the maps.
    static void Init(const GameLogic::DB_User& user);
    static Placement CreatePlayer(const Player& player);

    /// One frame. Nothing ticks before the first sign-in.
    static void Update();

    /// The map with that id, or else the first one.
    static Map& GetMap(int mapId);

    template <std::derived_from<GameLogic::MapData> Record>
    static EntityPtr Create(const Record& data) {
        return GetMap(static_cast<int>(data.map_id)).Create(data);
    }

    /// Makes units of the user's stored records of one type. Characters stay in the store.
    template <std::derived_from<GameLogic::UserData> Record>
    static void CreateMapUnit(const GameLogic::DB_User& user) {
        const auto isUsers = [&](const Record& record) { return record.user_guid == user.guid; };
        for ([[maybe_unused]] const auto& record : SqlManager::Select<Record>(isUsers)) {
            if constexpr (!requires { Create(record); }) {
                Engine::Log::Error("TODO:" + std::string(Record::FullName));
            } else if constexpr (!std::same_as<Record, GameLogic::DB_Map_Npc>) {
                Create(record);
            }
        }
    }

private:
    static void Build(const MapInfoConfig& config);

    ECSManager::Worlds worlds_;
    ObjectPools pools_;
    std::vector<Map*> maps_;  // in table order
    bool signedIn_ = false;
};

}  // namespace ZelvoEngine::Example::Map
