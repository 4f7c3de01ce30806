/*
 * Filters pushed chat lines and keeps the latest in a queue with the oldest in front. Init
 * registers the handler for the push, which passes each accepted line to Add; that shortens it,
 * makes room and runs the callbacks given to SetAction.
 */
#include "net/online/ChatManager.h"

#include "config/ConfigManager.h"
#include "core/text/Utf8.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat {

void ChatManager::Init() {
    Listen(&ChatManager::McSyncChatMessage);
}

void ChatManager::SetAction(Action onMessageMax, Action onMessageAdd) {
    Current().onMessageMax_ = std::move(onMessageMax);
    Current().onMessageAdd_ = std::move(onMessageAdd);
}

bool ChatManager::CheckSensitiveWords(std::string_view message) {
    return ConfigManager::CheckSensitiveWords(message).has_value();
}

void ChatManager::McSyncChatMessage(const GameProtocol2::SYNC_CHAT_MESSAGE& sync) {
    // A batch is measured against what came before it, not against its own lines.
    const bool hadLines = !chatMessages_.empty();
    // With a newest time of 500, a batch timed 500, 501, 501 loses its first line and keeps both
    // others. When no lines are stored, the times are not checked at all.
    const std::uint64_t newest = hadLines ? chatMessages_.back().time : 0;

    for (const auto& message : sync.messages()) {
        if (CheckSensitiveWords(message.msg())) {
            Debug::Log("收到非法聊天内容,不处理");
        } else if (hadLines && newest >= message.time()) {
            Debug::Log("收到超时消息,不处理");
        } else if (message.msg().empty()) {
            Debug::Log("收到空消息,不处理");
        } else {
            Add(message);
        }
    }
}

void ChatManager::Add(const GameProtocol2::PB_CHAT_MESSAGE& message) {
    chatMessages_.push_back({
        .name = std::string(Utf8::Left(message.name(), MaxNameLength)),
        .content = std::string(Utf8::Left(message.msg(), MaxContentLength)),
        .time = message.time(),
    });
    // Each call adds one line, so removing one is enough: the 101st pushes out the first.
    if (chatMessages_.size() > MaxMessageCount) {
        chatMessages_.pop_front();
        if (const Action onMessageMax = onMessageMax_) onMessageMax();
    }
    // Called through a copy, so the callback may itself call SetAction without destroying the
    // function that is running.
    if (const Action onMessageAdd = onMessageAdd_) onMessageAdd();
}

}  // namespace ZelvoEngine_Chat
