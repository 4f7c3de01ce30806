#pragma once

#include <list>

#include "engine/scene/Component.h"
#include "net/link/ZelvoClient.h"
#include "net/online/PushCheck.h"
#include "net/online/ServerAddress.h"
#include "protocol/receive/OnlineReceiveHandle.h"
#include "protocol/send/OnlineSendHandler.h"

namespace ZelvoEngine_Chat {

/// A load test. It logs several links in when it starts, and the key A times a chat line on the first.
class MultiTest : public Engine::Component, public ServerAddress {
public:
    MultiTest() : ServerAddress{.port = 46666} {}

    std::int32_t connectCount = 10;

private:
    /// One link, without heartbeats or reconnection.
    class TestNet : public ISend {
    public:
        TestNet();

        void Connect(const ServerAddress& server);
        const SendHandler& Send() const { return send_; }

    private:
        void Send(GameProtocol2::MESSAGE_CODE code, const Protocol::Message* message) override;
        void OnFrame(std::int32_t opcode, std::string_view message);
        void OnReceiveMessage(std::int32_t opcode, std::string_view message) {
            if (pushCheck_.Admit(opcode, message)) receive_.OnReceive(opcode, message);
        }
        void LogIn() const;

        Net::ZelvoClient client_;
        ReceiveHandle receive_;
        PushCheck pushCheck_;
        SendHandler send_{*this};
        std::uint64_t sendTime_ = 0;  ///< of the last chat line, in Unix milliseconds
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    std::list<TestNet> testNets_;
};

}  // namespace ZelvoEngine_Chat
