#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/online/GameClient.h"
#include "net/online/NetManager.h"
#include "net/server/ZelvoServer.h"

/// Drains the online layer's queue, without running a frame, until `isDone` holds. Throws after a minute.
void PumpUntil(const std::function<bool()>& isDone);

/// Stands in for the online server, on loopback and a free port. It answers heartbeats and echoes by itself,
/// requests only as the test scripts it, and remembers all that it was sent. Make it once the engine runs.
///
///     ScriptedPeer peer;
///     peer.Answer<CS_RANK_BATTLE_RSP>("seed: 7 score: 1200");
///     peer.On<CS_CHAT_REQ>([&](const auto& req) {
///         peer.Push<SYNC_CHAT_MESSAGE>("messages { name: '林远' msg: '" + req.msg() + "' }");
///         return CS_CHAT_RSP();
///     });
///     peer.Connect();
///     ...  // whatever sends a request
///     peer.Settle();
///     EXPECT_EQ(peer.Received<CS_CHAT_REQ>().size(), 1);
class ScriptedPeer {
public:
    using Client = ZelvoEngine_Chat::BaseClientApp;

    /// `port` 0 is any free one.
    explicit ScriptedPeer(std::size_t maxConnections = 16, std::int32_t port = 0);

    std::int32_t Port() const { return server.Port(); }
    void Aim(ZelvoEngine_Chat::ServerAddress& client) const;

    /// Links a client, by default the game's, and returns once both ends know of it.
    void Connect(Client& client = ZelvoEngine_Chat::NetManager::I()->client());

    /// Returns once neither that client nor the peer has anything more to say. No frame runs and no game time
    /// passes, so nothing times out meanwhile.
    void Settle();

    /// From now on `answer` makes the response to each such request.
    template <class Request>
    void On(std::function<Protocol::ResponseOf<Request>(const Request&)> answer) {
        answers_[Protocol::CodeOf<Request>] = [answer](std::string_view request) {
            return answer(Protocol::Decode<Request>(request)).SerializeAsString();
        };
    }

    /// From now on this is the response to each request of its code.
    template <class Response>
    void Answer(const Response& response) {
        answers_[Protocol::CodeOf<Response>] = [bytes = response.SerializeAsString()](auto) { return bytes; };
    }
    template <class Response>
    void Answer(const std::string& fields = "") {
        Answer(Make<Response>(fields));
    }

    /// Sends a push, or a response out of turn, to every link.
    template <class Message>
    void Push(const Message& message) {
        SendFrame(Protocol::CodeOf<Message>, message.SerializeAsString());
    }
    template <class Message>
    void Push(const std::string& fields = "") {
        Push(Make<Message>(fields));
    }

    void SendFrame(std::int32_t code, std::string_view payload = {}) const;
    /// Bytes as they are, to play a broken server.
    void SendRaw(const std::string& bytes) const;
    void DropLinks() const;

    /// The payloads that came under a code, oldest first.
    const std::vector<std::string>& Frames(std::int32_t code) { return frames_[code]; }

    template <class Request>
    std::vector<Request> Received() {
        std::vector<Request> requests;
        for (const auto& bytes : Frames(Protocol::CodeOf<Request>))
            requests.push_back(Protocol::Decode<Request>(bytes));
        return requests;
    }

    /// A message from its fields in text form, such as `user { rank_count: 3 }`.
    template <class Message>
    static Message Make(const std::string& fields) {
        Message message;
        Parse(fields, message);
        return message;
    }

    ZelvoEngine_Chat::Net::ZelvoServer server;

private:
    static void Parse(const std::string& fields, Protocol::Message& message);
    void Serve(ZelvoEngine_Chat::Net::ZelvoSession& session, std::int32_t code, std::string_view payload);

    Engine::Handle<Client> client_;
    std::map<std::int32_t, std::function<std::string(std::string_view)>> answers_;
    std::map<std::int32_t, std::vector<std::string>> frames_;
    std::size_t requestCount_ = 0;
};
