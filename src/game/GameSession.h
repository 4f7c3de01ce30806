#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFormation.h"
#include "core/time/TimerAction.h"
#include "protocol/MessageHandle.h"
#include "store/SessionData.h"
#include "world/map/MapManager.h"

namespace GameLogic {

class BaseHandle;
namespace GameShare {
class PlayerShareData;
}

/// The game server inside the program. It serves one request at a time and tells the client everything
/// through `receive`: first a push for each changed record, then the response.
class GameSession final : public ZelvoEngine::Example::Map::MapSession {
public:
    using Receive = std::function<void(std::int32_t opcode, std::string_view message)>;

    static constexpr std::uint32_t curPlanId = 0;

    GameSession();
    ~GameSession() override;

    void Init(ServerData& serverWide) { serverData_ = &serverWide.cache; }
    /// Runs the timed actions for one frame.
    void Update();

    // Messages

    /// Serves one request. If anything fails there is no response, and what has changed stays changed.
    void ReceiveMessage(std::int32_t opcode, std::string_view msg);

    void BindReceiveEvent(Receive action) { receive = std::move(action); }
    void SendMessage(std::int32_t opcode, std::string_view message);
    static void SendAll(std::span<GameSession* const> sessions, const Protocol::Message& message);

    /// Delivers one push now. Anything that is no push, null included, is dropped.
    void SyncMessage(const Protocol::Message* message);
    void SyncAddData(const GuidData& data);
    void SyncDeleteData(const GuidData& data);
    void SyncUpdateData(const GuidData& data);
    void SyncMapMessage(const GameProtocol::SYNC_MAP_NODE_INFO& message) override { SyncMessage(&message); }
    void SyncMapMessage(const GameProtocol::SYNC_UPDATE_POSITION& message) override { SyncMessage(&message); }

    // Signing in

    void SetUserAndSyncAllData(DB_User account, DB_Role role);
    void TryCreateInitData();
    void SyncAllData();
    void CreateClanData() {}

    // The signed-in player. All of these throw before the first sign-in.

    SessionData& gameData() const;
    DataCache<DB_ServerData>& serverData() const;
    const DB_User& user() const;
    std::int64_t role_guid() const { return gameData().role().guid; }
    ZelvoEngine::Example::Map::Map& map() const;
    const ZelvoEngine::EntityPtr& gameEntity() const;
    ZelvoEngine::Example::Map::PositionComponent& position() const;

    const DB_Role& GetRole() const override { return gameData().role(); }
    std::int64_t GetUserGuid() const override { return user().guid; }
    void SetLastMapResRefreshTime(std::uint64_t time) override;
    std::uint32_t Level() override { return gameData().GetRoleLevel(); }
    std::shared_ptr<DB_Level> GetLevelData(LevelType type) { return gameData().GetLevelData(type); }

    // The player as a fighter

    /// The player among the pets and imprints of the current plan.
    RoundBattle::BattleFormation GetBattleFormation();
    /// The player alone.
    RoundBattle::BattleFormation GetShareBattleFormation();
    BattleType GetBattleType();

    GameBattleAttr GetMergeBattleAttr() override;
    GameBattleAttr GetConfigAttr();
    GameBattleAttr GetEquipAttr();
    GameBattleAttr GetGongFaAttr();
    RoundBattle::BattleSkills GetCurEquipSkillConfigs() override;
    /// What a share code would carry.
    GameShare::PlayerShareData GetPlayerShareData();

    /// Counts a win for the tasks, and gives the plan's skills their practice.
    void OnBattleOver(bool isWin);

    // Task progress

    std::vector<std::shared_ptr<DB_Task>> GetTasks(TaskTargetType type);
    void Task_OnBattleWin() { CountForTasks(TaskTargetType::BattleWin, &DB_Task::battle_win_count); }
    void Task_OnAlchemySuc() { CountForTasks(TaskTargetType::AlchemySuc, &DB_Task::alchemy_suc_count); }
    void Task_OnCollectPlant() { CountForTasks(TaskTargetType::CollectPlant, &DB_Task::collect_plant_count); }
    void Task_ForgingSuc() { CountForTasks(TaskTargetType::ForgingSuc, &DB_Task::forging_suc_count); }

    /// The one way out to the client.
    Receive receive;
    /// Tells the online server the role's name at the end of every sign-in. May be empty. It keeps its
    /// failures to itself, since whatever becomes of the name, the player is signed in.
    std::function<void(const std::string& name)> sendRoleName;
    /// Sees every exception that ends a request. May be empty.
    std::function<void(std::int32_t opcode, const std::exception& error)> onFailure;
    std::vector<TimerAcion> timerAcions;

private:
    static std::vector<std::unique_ptr<BaseHandle>> GetHandles();

    void Serve(std::int32_t opcode, std::string_view msg);
    void StartGameData();
    void PlacePlayer();
    RoundBattle::BattleUnitPtr CreatePlayerUnit();
    void CountForTasks(TaskTargetType type, std::uint32_t DB_Task::*counter);

    GameProtocol::MessageHandle dispatcher_;
    std::vector<std::unique_ptr<BaseHandle>> handles_;
    DataCache<DB_ServerData>* serverData_ = nullptr;

    std::optional<DB_User> user_;
    std::unique_ptr<SessionData> gameData_;
    ZelvoEngine::Example::Map::Map* map_ = nullptr;
    ZelvoEngine::EntityPtr gameEntity_;

    /// A client callback may sign in again while a handler still holds the records of the earlier sign-in,
    /// so those are kept until the outermost request has ended.
    std::vector<std::unique_ptr<SessionData>> retired_;
    int openRequests_ = 0;
};

}  // namespace GameLogic
