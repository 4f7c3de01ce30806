/*
 * Keeps the lines and the list widget in step: a sixth line drops the first from both.
 */
#include "scenes/chat/ChatTest.h"

#include "engine/devices/Input.h"
#include "ui/widgets/ChatList.h"

void ChatTest::Start() {
    chatMessages_.resize(LineCount);
    chatList_ = GetWidget<ChatList>("list");
    chatList_->SetContent(LineCount, [this](int index, const Node& row) {
        SetTextContent(row / "txtContent", "{0} {1}", index, chatMessages_.at(index).content);
    });
}

void ChatTest::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key{'A'})) return;
    chatMessages_.emplace_back();
    if (std::ssize(chatMessages_) > LineCount) {
        chatMessages_.pop_front();
        chatList_->RemoveTop();
    }
    // Comes last, since drawing the new row reads its line from the deque by index.
    chatList_->Add();
}
