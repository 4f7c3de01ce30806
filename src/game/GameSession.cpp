/*
 * Serves the client's requests and sends it responses and pushes. ReceiveMessage hands a request
 * to Serve, whose encoded response leaves through SendMessage, as do the pushes for added, deleted
 * and updated records. The accessors throw while the member they read is unset.
 */
#include "game/GameSession.h"

#include <stdexcept>

#include "core/services/Debug.h"
#include "engine/scene/Time.h"
#include "game/RecordPush.h"
#include "game/handlers/BaseHandle.h"

namespace GameLogic {
namespace {

using GameProtocol::MessageHandle;
namespace World = ZelvoEngine::Example::Map;

// Takes an optional or any kind of pointer and returns the holder itself, which most callers then
// dereference.
auto& SignedIn(auto& part) {
    if (!part) throw std::logic_error("Nobody has signed in");
    return part;
}

std::optional<std::int32_t> PushCodeOf(const Protocol::Message* message) {
    if (!message) Debug::LogError("TODO:");
    const auto code = MessageHandle::GetSyncCode(message);
    if (code != MessageHandle::NoSyncCode) return code;

    Debug::LogError("该类型不是同步数据:" + (message ? Protocol::ToJson(*message) : ""));
    return std::nullopt;
}

}  // namespace

GameSession::GameSession() : handles_(GetHandles()) {
    // The handles get the session before it has server data or a player, so their Init cannot use
    // the accessors that need either.
    for (const auto& handle : handles_) handle->Init(*this);
}

// Defined here because destroying handles_ needs the complete BaseHandle, which the header only
// declares.
GameSession::~GameSession() = default;

void GameSession::Update() {
    // This is the scaled step: at a time scale of 2, a frame of 0.02 s passes 0.04 to each action.
    for (auto& action : timerAcions) action.Update(Engine::Time::DeltaTime());
}

void GameSession::ReceiveMessage(std::int32_t opcode, std::string_view msg) {
    ++openRequests_;
    try {
        Serve(opcode, msg);
    } catch (const std::exception& error) {
        Debug::LogError(error);
        if (onFailure) onFailure(opcode, error);
    }
    // A client callback may send a request from within this one. The count then goes 1, 2, 1, 0,
    // and only the final 0 frees the retired data.
    if (--openRequests_ == 0) retired_.clear();
}

void GameSession::Serve(std::int32_t opcode, std::string_view msg) {
    if (const auto response = MessageHandle::Handle(opcode, msg)) {
        SendMessage(opcode, Protocol::Encode(response.get()));
    }
}

void GameSession::SendMessage(std::int32_t opcode, std::string_view message) {
    if (!receive) throw std::logic_error("The session has no client");
    // The call goes through a copy, since the client may bind another receiver meanwhile and so
    // destroy the function that is running.
    const auto deliver = receive;
    deliver(opcode, message);
}

void GameSession::SendAll(std::span<GameSession* const> sessions, const Protocol::Message& message) {
    if (sessions.empty()) return;
    const auto code = PushCodeOf(&message);
    if (!code) return;

    const auto bytes = Protocol::Encode(&message);
    for (auto* session : sessions) session->SendMessage(*code, bytes);
}

void GameSession::SyncMessage(const Protocol::Message* message) {
    if (const auto code = PushCodeOf(message)) SendMessage(*code, Protocol::Encode(message));
}

void GameSession::SyncAddData(const GuidData& data) {
    // The temporary push lives until the end of the statement, so the raw pointer stays valid
    // throughout the call.
    SyncMessage(MakePush(Change::Add, data).get());
}

void GameSession::SyncDeleteData(const GuidData& data) {
    SyncMessage(MakePush(Change::Delete, data).get());
}

void GameSession::SyncUpdateData(const GuidData& data) {
    SyncMessage(MakePush(Change::Update, data).get());
}

SessionData& GameSession::gameData() const {
    return *SignedIn(gameData_);
}

DataCache<DB_ServerData>& GameSession::serverData() const {
    // Init sets this pointer, not a sign-in, hence a check of its own.
    if (!serverData_) throw std::logic_error("The session has no server data");
    return *serverData_;
}

const DB_User& GameSession::user() const {
    return *SignedIn(user_);
}

World::Map& GameSession::map() const {
    return *SignedIn(map_);
}

const ZelvoEngine::EntityPtr& GameSession::gameEntity() const {
    return SignedIn(gameEntity_);
}

World::PositionComponent& GameSession::position() const {
    return gameEntity()->Require<World::PositionComponent>();
}

void GameSession::SetLastMapResRefreshTime(std::uint64_t time) {
    auto& role = gameData().role();
    // The record must hold the new time before UpdateData receives it.
    role.last_map_res_refresh_time = time;
    gameData().UpdateData(role);
}

}  // namespace GameLogic
