/*
 * Joins the link to the online protocol. Outgoing messages are encoded and framed, and incoming
 * frames must be admitted by pushCheck_ before receive_ handles them.
 */
#pragma once

#include "net/online/BaseClientApp.h"
#include "net/online/PushCheck.h"
#include "protocol/receive/OnlineReceiveHandle.h"
#include "protocol/send/OnlineSendHandler.h"

namespace ZelvoEngine_Chat {

/// The client that speaks the online protocol over its link.
class GameClient : public BaseClientApp, public ISend {
public:
    GameClient() {
        netEvent.AddListener([this](NetCode event) {
            // What was sent over a lost link must not count for the next one.
            if (event == NetCode::OnDisConnect) pushCheck_.Forget();
        });
    }

    const SendHandler& Send() const { return send_; }
    ReceiveHandle& Receive() { return receive_; }

    void Send(GameProtocol2::MESSAGE_CODE opcode, const Protocol::Message* message) override {
        // Noted only while connected, because without a link the message is dropped and nothing
        // has been sent.
        if (IsConnected()) pushCheck_.Sent(opcode);
        SendMessage(opcode, Protocol::Encode(message));
    }

private:
    void OnReceiveMessage(std::int32_t opcode, std::string_view message) override {
        if (pushCheck_.Admit(opcode, message)) receive_.OnReceive(opcode, message);
    }

    SendHandler send_{*this};
    ReceiveHandle receive_;
    PushCheck pushCheck_;
};

}  // namespace ZelvoEngine_Chat
