#pragma once

#include <deque>
#include <string>

#include "engine/Service.h"
#include "net/ChatMessage.h"

/// The latest system messages, which the hub shows in its chat area.
class GameCache : public Engine::Service<GameCache> {
public:
    /// The line that makes this many pushes the oldest one out.
    static constexpr int Limit = 50;

    /// Empties the log without an event.
    static void Init();

    static void AddSystemMessage(std::string content);
    /// Raises `OnGetChatMessage`, and then `OnRemoveTopChatMessage` if the oldest line has had to go.
    static void AddMessage(ChatMessage chatMessage);

    static int GetMessageCount();
    /// The oldest line is 0. Throws for an index outside the log.
    static const ChatMessage& GetMessage(int index);

private:
    std::deque<ChatMessage> chatMessages_;
};
