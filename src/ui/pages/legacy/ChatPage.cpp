/*
 * Keeps the latest chat lines in a queue and shows them in a list whose rows read the queue by
 * index. Incoming messages go into the queue and then the list, one at a time, so that both hold
 * the same lines in the same order. The key A sends a counting number, and nothing is added
 * locally at that point.
 */
#include "ui/pages/legacy/ChatPage.h"

#include "core/text/Utf8.h"
#include "engine/Log.h"
#include "engine/devices/Input.h"
#include "engine/view/Markup.h"
#include "net/online/ChatManager.h"
#include "ui/widgets/ChatList.h"

using Engine::Markup::Literal;
using ZelvoEngine_Chat::ChatManager;

void ChatPage::OnOpen() {
    chatList_ = GetWidget<ChatList>("list");
    // Starts from the lines the page already holds, which may be some from an earlier opening.
    chatList_->SetContent(static_cast<int>(chatMessages_.size()), [this](int index, const Node& row) {
        const auto& message = chatMessages_.at(index);
        SetTextContent(row / "head/txtName", Literal(message.name));
        SetTextContent(row / "txtContent", Literal(message.content));
    });
}

void ChatPage::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key{'A'})) return;
    GameProtocol2::CS_CHAT_REQ req;
    // Raised before use, so the first line sent is 1.
    req.set_msg(std::to_string(++msgIndex_));
    netManager().Send().CHAT(req);
}

BasePage::Events ChatPage::GetChatEvents() {
    return {RegistOnline(&ChatPage::McSyncChatMessage)};
}

void ChatPage::McSyncChatMessage(const GameProtocol2::SYNC_CHAT_MESSAGE& sync) {
    Engine::Log::Info(Protocol::ToJson(sync));
    for (const auto& message : sync.messages()) {
        // Stored before the list hears of it, because a new row looks its message up in the queue.
        // Name and text are cut to their limits on the way in.
        chatMessages_.push_back({
            .name = std::string(Utf8::Left(message.name(), ZelvoEngine_Chat::MaxNameLength)),
            .content = std::string(Utf8::Left(message.msg(), ChatManager::MaxContentLength)),
        });
        // At the 101st message the oldest goes from both the queue and the list, and the Add below
        // brings the list back to 100. Dropping it from just one would shift each row to the wrong
        // message.
        if (chatMessages_.size() > MaxMessageCount) {
            chatMessages_.pop_front();
            chatList_->RemoveTop();
        }
        chatList_->Add();
    }
}
