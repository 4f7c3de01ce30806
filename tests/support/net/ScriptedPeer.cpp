/*
 * Runs a real server on loopback whose replies come from a table that the test fills. Incoming
 * messages reach Serve through the server's listener, and each payload is recorded before an
 * answer is looked up. PumpUntil runs the queued work on the calling thread, and Connect and
 * Settle wait through it. Connect has to come before Settle, which uses the client that it stored.
 */
#include "support/net/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <google/protobuf/text_format.h>

using namespace std::chrono_literals;
using namespace ZelvoEngine_Chat::Net;

namespace {

constexpr const char* Loopback = "127.0.0.1";

}  // namespace

void PumpUntil(const std::function<bool()>& isDone) {
    // The limit is real time, and a condition that already holds returns without running anything.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network fell silent");
        if (!SyncThread::Instance().RunOne()) std::this_thread::sleep_for(100us);
    }
}

ScriptedPeer::ScriptedPeer(std::size_t maxConnections, std::int32_t port) : server(maxConnections) {
    // An answer that throws fails the test here instead of unwinding into the server's event.
    server.onReceiveMessage.AddListener([this](const auto& session, auto code, auto payload) {
        EXPECT_NO_THROW(Serve(*session, code, payload));
    });
    server.Start({Loopback, port});
}

void ScriptedPeer::Aim(ZelvoEngine_Chat::ServerAddress& client) const {
    client.isYun = false;
    client.ip = Loopback;
    client.port = Port();
}

void ScriptedPeer::Connect(Client& client) {
    client_ = &client;
    // Counted before linking, so that sessions of earlier clients are not taken for this one.
    const auto links = server.Sessions().size();
    Aim(client);
    client.ConnectAsync();
    PumpUntil([&] { return client.IsConnected() && server.Sessions().size() > links; });
}

void ScriptedPeer::Settle() {
    // A link keeps its order, so when an echo is back, all that either end sent before it has been handled.
    // The client may have answered that with further requests, which take another round.
    auto& link = client_->client;
    const auto echoes = std::make_shared<int>();
    const auto listener = link.onReceiveMessage.AddListener([echoes](auto code, auto) {
        if (code == ZelvoCommon::EchoOpcode) ++*echoes;
    });
    const auto roundTrip = [&] {
        const int before = *echoes;
        if (link.IsConnected()) link.Echo("");
        // A dropped link brings no echo back, so losing it ends the wait too.
        PumpUntil([&] { return *echoes > before || !link.IsConnected(); });
    };

    roundTrip();
    std::size_t seen = 0;
    // If 2 requests had come and the client sends a third during the round, 2 differs from 3 and
    // another round runs. It ends when a round adds none.
    do {
        seen = requestCount_;
        roundTrip();
    } while (seen != requestCount_);
    link.onReceiveMessage.RemoveListener(listener);
}

void ScriptedPeer::SendFrame(std::int32_t code, std::string_view payload) const {
    ZelvoSession::SendMessageToAll(server.Sessions(), code, payload);
}

void ScriptedPeer::SendRaw(const std::string& bytes) const {
    for (const auto& session : server.Sessions()) session->send(bytes);
}

void ScriptedPeer::DropLinks() const {
    for (const auto& session : server.Sessions()) session->Close();
}

void ScriptedPeer::Parse(const std::string& fields, Protocol::Message& message) {
    if (!google::protobuf::TextFormat::ParseFromString(fields, &message)) {
        throw std::invalid_argument("Not the fields of a " + message.GetTypeName() + ": " + fields);
    }
}

void ScriptedPeer::Serve(ZelvoSession& session, std::int32_t code, std::string_view payload) {
    frames_[code].emplace_back(payload);
    if (code == ZelvoCommon::EchoOpcode || code == ZelvoCommon::HeartbeatOpcode) {
        return session.SendMessage(code, payload);
    }

    // Echoes and heartbeats have returned by now, so Settle's own traffic never counts as a
    // request.
    ++requestCount_;
    if (!answers_.contains(code)) return;
    const auto answer = answers_.at(code);  // A copy: it may script its own successor.
    session.SendMessage(code, answer(payload));
}
