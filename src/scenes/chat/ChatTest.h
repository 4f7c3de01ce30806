#pragma once

#include <deque>

#include "net/ChatMessage.h"
#include "ui/framework/BasePage.h"

class ChatList;

/// Tries the chat list, its child "list", on placeholder lines. The key A adds one and drops the oldest.
class ChatTest : public BasePage {
    static constexpr int LineCount = 5;

    void Start() override;
    void Update() override;

    Handle<ChatList> chatList_;
    std::deque<ChatMessage> chatMessages_;
};
