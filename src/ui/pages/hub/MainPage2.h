#pragma once

#include <optional>
#include <string>

#include "core/events/Registrations.h"
#include "ui/pages/hub/HubPage.h"

class ChatList;

/// The hub: the constant page for as long as the player is signed in. It listens while its object is active,
/// with or without the focus, so its idle battles go on under every other page.
class MainPage2 : public HubPage {
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    /// While the hub is the page on show, a common tip hangs from its top bar, over the header, and each of
    /// the header's texts that it would cover gives way to it until it goes. Elsewhere it lies where a title
    /// would.
    void LateUpdate() override;
    static void LiftTip(const Node& tip, double lift);
    /// Without a tip, every text of the header shows.
    void ClearTheHeaderFor(const Node& tip);

    /// The log takes no input, so there is nothing to bind.
    void InitChat() {}
    void InitBtns();
    void RefreshTopContent();
    static std::string GetBattleInfoString();

    void RefreshMessageContet(int index, const Node& row);
    void OnGetChatMessage();
    void OnRemoveTopChatMessage();

    static void RequestBattle();
    void McCsBattleMonster(const GameProtocol::CS_BATTLE_MONSTER_RSP& rsp);
    void McSyncUpdateRole(const GameProtocol::SYNC_UPDATE_ROLE&) { RefreshTopContent(); }
    /// A breakthrough changes the realm in the top bar, and a change of the battle type the drop bonus.
    void McSyncUpdateLevel(const GameProtocol::SYNC_UPDATE_LEVEL& push);
    void McSyncUpdateEquipPlan(const GameProtocol::SYNC_UPDATE_EQUIP_PLAN& push);
    void McCsReceiveHangExp(const GameProtocol::CS_RECEIVE_HANG_EXP_RSP& rsp);

    Node lastBattleUI_;
    Node battleContent_;
    Handle<ChatList> chatList_;
    std::optional<Registrations> allEvents_;
    bool isHeaderGivingWay_ = false;
};
