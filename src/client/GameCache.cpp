#include "client/GameCache.h"

#include "core/events/EventSystem.h"

using ZelvoGame::EventSystem;

void GameCache::Init() {
    Current().chatMessages_.clear();
}

void GameCache::AddSystemMessage(std::string content) {
    AddMessage({.name = "系统", .content = std::move(content)});
}

void GameCache::AddMessage(ChatMessage chatMessage) {
    auto& messages = Current().chatMessages_;
    messages.push_back(std::move(chatMessage));
    EventSystem::CallEvent(GameEventCode::OnGetChatMessage);

    if (GetMessageCount() < Limit) return;
    messages.pop_front();
    EventSystem::CallEvent(GameEventCode::OnRemoveTopChatMessage);
}

int GameCache::GetMessageCount() {
    return static_cast<int>(Current().chatMessages_.size());
}

const ChatMessage& GameCache::GetMessage(int index) {
    return Current().chatMessages_.at(index);
}
