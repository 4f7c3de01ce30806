#pragma once

#include "client/mirrors/MapManager.h"
#include "ui/pages/hub/HubPage.h"

/// The legacy hub, on which the player walks the world map node by node and chats online. The game opens
/// `MainPage2` instead; this one runs as a scene.
class MainPage : public HubPage {
    void OnOpen() override;
    void OnReFocus() override { Refresh(); }
    void OnClose() override;
    void Update() override;
    Events GetNetEvents() override;
    Events GetChatEvents() override;

    void Refresh();
    void RefreshNetInfo();
    void RefreshMapContent();
    void RefreshNodeContent();
    void RenderResident(const NPCInfoConfig& npc, const Node& row);
    void RenderUnit(const MapManager::Unit& unit, const Node& row);

    void InitChat();
    void RenderChatLine(int index, const Node& row);
    void SendChat();

    void McCsMapMove(const GameProtocol::CS_MAP_MOVE_RSP& rsp);
    void McSyncUpdatePosition(const GameProtocol::SYNC_UPDATE_POSITION&) { RefreshMapContent(); }
    void McSyncMapNodeInfo(const GameProtocol::SYNC_MAP_NODE_INFO&) { RefreshNodeContent(); }
    void McCsReceiveHangExp(const GameProtocol::CS_RECEIVE_HANG_EXP_RSP&) { RefreshTopBar(); }
    void McSyncUpdateRole(const GameProtocol::SYNC_UPDATE_ROLE&) { RefreshTopBar(); }
    void McCsChat(const GameProtocol2::CS_CHAT_RSP&) {}

    /// Seconds since the link's state was last drawn.
    float netRefreshTime_ = 0;
};
