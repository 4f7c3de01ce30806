#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/services/Debug.h"
#include "game/Amounts.h"
#include "game/GameSession.h"
#include "game/RewardCollection.h"

namespace GameLogic {

/// A failed check. It turns into any response, with nothing set but `ret`.
struct [[nodiscard]] Refusal {
    template <std::derived_from<Protocol::Message> Response>
    operator Response() const {
        Response response;
        response.set_ret(ret);
        return response;
    }

    std::int32_t ret;
};

/// The base of the request handlers. A handler checks first and applies after; it keeps no state, and every
/// record that it changes through `gameData()` is stored and pushed before its response.
class BaseHandle {
public:
    virtual ~BaseHandle() = default;

    void Init(GameSession& owner) {
        session_ = &owner;
        BindEvent();
    }

protected:
    /// Calls `Bind` for each of the class's requests.
    virtual void BindEvent() = 0;

    /// Makes `method` the handler of the request that it takes.
    template <class Handle, class Response, class Request>
    void Bind(Response (Handle::*method)(const Request&)) {
        GameProtocol::MessageHandle::Bind(static_cast<Handle*>(this), method);
    }

    template <class... Args>
    static Refusal Refuse(std::int32_t ret, fmt::format_string<Args...> reason, Args&&... args) {
        Debug::LogError(fmt::format(reason, std::forward<Args>(args)...));
        return {ret};
    }

    GameSession& session() const { return *session_; }
    SessionData& gameData() const { return session().gameData(); }
    DB_Role& role() const { return gameData().role(); }
    std::int64_t role_guid() const { return role().guid; }

    std::shared_ptr<DB_Level> GetLevelData(LevelType type) const { return gameData().GetLevelData(type); }
    std::uint32_t GetLevel(LevelType type) const { return gameData().GetLevel(type); }
    std::uint32_t GetExp(LevelType type) const { return gameData().GetExp(type); }
    /// A missing plan is added.
    std::shared_ptr<DB_Battle_Plan> TryGetEquipPlan(std::uint32_t index) const {
        return gameData().GetBattlePlan(index);
    }

    // Items

    /// The player's stack of an item, or null.
    std::shared_ptr<DB_Item> FindItemByConfig(ConfigId configId) const;
    /// Adds to the stack, or starts one, even for a count of 0.
    void AddItemDataAndUpdate(ConfigId configId, std::uint64_t count);
    void AddItemDataAndUpdate(const ItemInfoConfig& config, std::uint64_t count);
    /// Takes `count` off a stack and writes it. The caller has checked that there is enough; if not, this
    /// throws and changes nothing.
    void SpendItem(DB_Item& item, std::uint64_t count);
    /// Writes a stack whose count has changed, and removes it at 0.
    void UpdateItemData(const DB_Item& item);

    // Rewards

    static GameProtocol::PB_REWARD CreateItemReward(ConfigId itemId, std::uint32_t count);

    /// Grants any list of `PB_REWARD`, one by one. An unknown type ends the list.
    template <class Rewards>
    void HandleRewardAndSyncData(const Rewards& rewards) {
        for (const GameProtocol::PB_REWARD& reward : rewards) {
            if (!Grant(reward)) return;
        }
    }

    /// Grants what a battle has won, and lists it in the record's result.
    void PayBattleRewards(const RewardCollection& rewards, GameProtocol::PB_BATTLE_RECORD& record);

private:
    bool Grant(const GameProtocol::PB_REWARD& reward);
    void GrantMoney(std::uint32_t kind, std::uint32_t amount);
    void GrantExp(LevelType type, std::uint32_t amount);

    GameSession* session_ = nullptr;
};

}  // namespace GameLogic
