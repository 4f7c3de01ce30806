#pragma once

#include <deque>
#include <string_view>

#include "net/ChatMessage.h"
#include "net/online/OnlineStore.h"

namespace ZelvoEngine_Chat {

/// The latest lines of the online chat.
class ChatManager : public OnlineStore<ChatManager> {
public:
    /// Lines kept. A push of more is refused unread.
    static constexpr std::size_t MaxMessageCount = 100;
    /// In characters. A longer line is cut.
    static constexpr std::size_t MaxContentLength = 1000;

    static void Init();

    static std::int32_t messageCount() { return static_cast<std::int32_t>(Current().chatMessages_.size()); }
    /// 0 is the oldest. Throws if there is no such line.
    static const ChatMessage& GetMessage(std::int32_t index) { return Current().chatMessages_.at(index); }

    /// `onMessageMax` runs when the oldest line has made room, `onMessageAdd` after each new one. Either may
    /// be empty.
    static void SetAction(Action onMessageMax, Action onMessageAdd);

    static bool CheckSensitiveWords(std::string_view message);

private:
    void McSyncChatMessage(const GameProtocol2::SYNC_CHAT_MESSAGE& sync);
    void Add(const GameProtocol2::PB_CHAT_MESSAGE& message);

    std::deque<ChatMessage> chatMessages_;
    Action onMessageMax_;
    Action onMessageAdd_;
};

}  // namespace ZelvoEngine_Chat
