#pragma once

#include <deque>

#include "net/ChatMessage.h"
#include "ui/framework/BasePage.h"

class ChatList;

/// The online chat as it arrives, unfiltered. The key A sends the next number as a line.
class ChatPage : public NormalPage {
    static constexpr std::size_t MaxMessageCount = 100;

    void OnOpen() override;
    void Update() override;
    Events GetChatEvents() override;

    void McSyncChatMessage(const GameProtocol2::SYNC_CHAT_MESSAGE& sync);

    Handle<ChatList> chatList_;
    /// These two stay with a pooled page.
    std::deque<ChatMessage> chatMessages_;
    std::int32_t msgIndex_ = 0;
};
