#pragma once

#include <cstdint>

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// The developers' commands, which hand out or wipe records and stage battles, and the rewards for adverts.
/// None of them checks anything about the player.
class TestHandle final : public BaseHandle {
public:
    /// Gives the item for nothing. No request code leads here.
    GameProtocol::CS_BUY_GOODS_RSP BUY_GOODS(const GameProtocol::CS_BUY_GOODS_REQ& req);

private:
    void BindEvent() override;

    GameProtocol::CS_TEST_COMMON_RSP TEST_COMMON(const GameProtocol::CS_TEST_COMMON_REQ& req);
    GameProtocol::CS_GET_REWARDS_RSP GET_REWARDS(const GameProtocol::CS_GET_REWARDS_REQ& req);
    GameProtocol::CS_CLEAR_ITEM_RSP CLEAR_ITEM(const GameProtocol::CS_CLEAR_ITEM_REQ& req);
    GameProtocol::CS_TEST_RANDOM_GONGFA_RSP TEST_RANDOM_GONGFA(
        const GameProtocol::CS_TEST_RANDOM_GONGFA_REQ& req);
    GameProtocol::CS_TEST_RANDOM_EQUIP_RSP TEST_RANDOM_EQUIP(
        const GameProtocol::CS_TEST_RANDOM_EQUIP_REQ& req);
    GameProtocol::CS_TEST_GET_ALLSKILL_RSP TEST_GET_ALLSKILL(
        const GameProtocol::CS_TEST_GET_ALLSKILL_REQ& req);
    GameProtocol::CS_TEST_ALL_FUNC_RSP TEST_ALL_FUNC(const GameProtocol::CS_TEST_ALL_FUNC_REQ& req);
    GameProtocol::CS_TEST_CLEAR_All_RSP TEST_CLEAR_All(const GameProtocol::CS_TEST_CLEAR_All_REQ& req);
    GameProtocol::CS_TEST_GET_ALL_ITEM_RSP TEST_GET_ALL_ITEM(
        const GameProtocol::CS_TEST_GET_ALL_ITEM_REQ& req);
    GameProtocol::CS_TEST_CLEAR_ALL_ITEM_RSP TEST_CLEAR_ALL_ITEM(
        const GameProtocol::CS_TEST_CLEAR_ALL_ITEM_REQ& req);
    GameProtocol::CS_TEST_GET_ITEM_RSP TEST_GET_ITEM(const GameProtocol::CS_TEST_GET_ITEM_REQ& req);

    void GetItem(std::uint32_t configId, std::uint32_t count);
    void GetAllItem();
    void GetAllPet();
    void GetAllSkill();
    void AddLevel();
    void FullLevel();
    void SetLs(std::uint32_t amount);
    void AddToRole(std::uint32_t DB_Role::*pool, std::uint32_t amount);

    void ClearAllItem() { gameData().Clear<DB_Item>(); }
    void ClearAllPet() { gameData().Clear<DB_Pet>(); }
    void ClearLevel() { gameData().Clear<DB_Level>(); }
    void ClearSkill() { gameData().Clear<DB_Skill>(); }
    void ClearGongFa() { gameData().Clear<DB_GongFa>(); }

    // Each returns what it granted.
    std::uint32_t GrantAdvertLs();
    RewardCollection::List GrantAdvertItems();

    // These battles pay nothing and count for nothing.
    GameProtocol::PB_BATTLE_RECORD TestBattle();
    GameProtocol::PB_BATTLE_RECORD ShareBattle();
};

}  // namespace GameLogic
