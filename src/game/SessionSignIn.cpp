// GameSession: signing a role in.

#include <stdexcept>

#include "core/time/TimeTool.h"
#include "game/DailyReset.h"
#include "game/GameSession.h"
#include "store/Object2Proto.h"

namespace GameLogic {
namespace {

using ZelvoEngine::Example::Map::MapManager;

// GetTasks requires a configuration for each task it examines, so tasks that have lost theirs are
// dropped at sign-in, before any can be counted.
void RemoveRetiredTasks(SessionData& data) {
    for (const auto& task : data.FindAll<DB_Task>()) {
        if (!ConfigManager::GetConfig<TaskInfoConfig>(task->config_id)) data.Remove(*task, false);
    }
}

}  // namespace

void GameSession::SetUserAndSyncAllData(DB_User account, DB_Role role) {
    // This must be read first: the role is moved away below, and its login time is later
    // overwritten with the current time.
    const bool hasPlayedToday = TimeTool::IsToday(static_cast<std::int64_t>(role.last_login_time));
    user_ = std::move(account);
    StartGameData();
    auto& data = gameData();
    const bool isSameVersion = data.Init(std::move(role));

    RemoveRetiredTasks(data);
    // The reset runs on the first sign-in of a day, and also on a later one if Init reports a
    // different version.
    if (!hasPlayedToday || !isSameVersion) RunDailyReset(data);

    PlacePlayer();
    data.role().last_login_time = TimeTool::GetCurTime();
    // Saved after PlacePlayer, so the stored role holds the new map and position along with the
    // login time.
    SqlManager::Update(data.role());

    TryCreateInitData();
    // The full state goes out last, so the client receives the records as the cleanup, reset,
    // placement and initial data have left them.
    SyncAllData();
    if (sendRoleName) sendRoleName(data.role().name.value());
}

void GameSession::StartGameData() {
    // A repeated sign-in sets the previous data aside instead of destroying it, so references to
    // it that are still held stay valid.
    if (gameData_) retired_.push_back(std::move(gameData_));
    gameData_ = std::make_unique<SessionData>();
    // The listeners are attached before Init fills the data, and they are bound to this session,
    // which therefore has to outlive their use.
    gameData_->SyncAddData.AddListener(std::bind_front(&GameSession::SyncAddData, this));
    gameData_->SyncDeleteData.AddListener(std::bind_front(&GameSession::SyncDeleteData, this));
    gameData_->SyncUpdateData.AddListener(std::bind_front(&GameSession::SyncUpdateData, this));
}

// Expects the account and the game data to be in place already. The map decides where the player
// stands, and the result is copied back into the role.
void GameSession::PlacePlayer() {
    MapManager::Init(user());
    auto placement = MapManager::CreatePlayer(ZelvoEngine::Example::Map::Player(*this));
    map_ = placement.map;
    gameEntity_ = std::move(placement.entity);

    auto& role = gameData().role();
    role.map_id = map().id();
    role.position = {position().value.x, position().value.y};
}

// Can be repeated at each sign-in: the first gong fa is added only if it is not held, and a battle
// area that still has a configuration is kept. Otherwise the role moves to the first configured
// area.
void GameSession::TryCreateInitData() {
    auto& data = gameData();
    const auto isFirstMethod = [](const DB_GongFa& held) {
        return held.config_id == GameConst::Init_GongFa_Id;
    };
    if (!data.Exists<DB_GongFa>(isFirstMethod))
        data.Add(DB_GongFa(role_guid(), GameConst::Init_GongFa_Id), false);

    if (ConfigManager::TryGetConfig<BattleMapConfig>(data.role().battle_map_id)) return;
    const auto areas = ConfigManager::GetConfigs<BattleMapConfig>();
    if (areas.empty()) throw std::out_of_range("There is no battle area");
    data.role().battle_map_id = areas.front()->Id;
}

void GameSession::SyncAllData() {
    using Object2Proto::ToProto;
    // Everything here belongs to the role except the clans, which come from the server's shared
    // data.
    auto& data = gameData();
    GameProtocol::SYNC_ALL_DATA all;
    *all.mutable_role() = ToProto(data.role());
    *all.mutable_items() = ToProto(data.FindAll<DB_Item>());
    *all.mutable_plants() = ToProto(data.FindAll<DB_Plant>());
    *all.mutable_levels() = ToProto(data.FindAll<DB_Level>());
    *all.mutable_gongfas() = ToProto(data.FindAll<DB_GongFa>());
    *all.mutable_equips() = ToProto(data.FindAll<DB_Equip>());
    *all.mutable_skills() = ToProto(data.FindAll<DB_Skill>());
    *all.mutable_equip_plans() = ToProto(data.FindAll<DB_Battle_Plan>());
    *all.mutable_tasks() = ToProto(data.FindAll<DB_Task>());
    *all.mutable_danfangs() = ToProto(data.FindAll<DB_DanFang>());
    *all.mutable_pets() = ToProto(data.FindAll<DB_Pet>());
    *all.mutable_goods() = ToProto(data.FindAll<DB_Goods>());
    *all.mutable_shares() = ToProto(data.FindAll<DB_Share>());
    *all.mutable_towers() = ToProto(data.FindAll<DB_Tower>());
    *all.mutable_clans() = ToProto(serverData().FindAll<DB_Clan>());
    SyncMessage(&all);
}

}  // namespace GameLogic
