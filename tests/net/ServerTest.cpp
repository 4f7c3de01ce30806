/*
 * Runs two kinds of server over real loopback links: `ZelvoServer`, which hands its listeners a
 * code and a payload, and `NetListener`, which hands raw bytes to a session type of the test's
 * own. Each wait pumps until a condition holds; then the tests check the frames the links got, the
 * sessions that ended and the logged errors. The last test only checks which error numbers throw.
 */
#include <list>
#include <optional>

#include "net/listener/ErrorCore.h"
#include "net/listener/NetListener.h"
#include "net/server/ZelvoServer.h"
#include "support/core/CoreFixture.h"
#include "support/net/TestLink.h"
#include "support/protocol/ConsoleLines.h"
#include "support/protocol/Hex.h"

namespace {

using namespace ZelvoEngine_Chat::Net;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// Ids count up in the upper 32 bits, from 2 on: 2 * 2^32 = 8,589,934,592 and 3 * 2^32 =
// 12,884,901,888.
constexpr std::int64_t FirstId = 8'589'934'592;
constexpr std::int64_t SecondId = 12'884'901'888;
// Port 0 lets the system choose a free port; tests ask the server for the real one.
const Tcp::EndPoint AnyLoopbackPort{"127.0.0.1", 0};

class ServerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        server->onDisConnect.AddListener([this](const auto& session) { gone.push_back(session->Id()); });
        server->onReceiveMessage.AddListener([](const auto& session, auto code, auto payload) {
            if (payload == "boom") throw std::runtime_error("exploded");
            session->SendMessage(code, payload);
        });
        server->Start(AnyLoopbackPort);
    }

    TestLink& Join() {
        const auto before = server->Sessions().size();
        auto& link = links.emplace_back(server->Port());
        // A link that is turned away adds no session, so its loss must end the wait as well.
        PumpUntil([&] { return server->Sessions().size() > before || !link.IsConnected(); });
        return link;
    }

    ConsoleLines console;
    // Optional, so that a test can destroy the server while links and sessions live on.
    std::optional<ZelvoServer> server{2};
    // A list keeps earlier links where they are, so references returned by `Join` stay valid as
    // more are added.
    std::list<TestLink> links;
    std::vector<std::int64_t> gone;
};

TEST_F(ServerTest, OneLinkTooManyIsTurnedAwayUntilAnotherLeaves) {
    auto& first = Join();
    auto& second = Join();
    EXPECT_THAT(Join().frames, ElementsAre(Pair(ZelvoCommon::MaxConnectionsTip, "")));
    EXPECT_THAT(console.errors, Contains("TODO 达到最大连接数量:2"));

    ZelvoSession::SendMessageToAll(server->Sessions(), 9, "all");
    PumpUntil([&] { return !first.frames.empty() && !second.frames.empty(); });
    EXPECT_THAT(server->Sessions().at(1)->ToString(), StartsWith("Id:12884901888 Ip:127.0.0.1:"));

    first.Close();
    PumpUntil([&] { return !gone.empty(); });
    EXPECT_THAT(gone, ElementsAre(FirstId));
    EXPECT_TRUE(Join().IsConnected());
}

TEST_F(ServerTest, AFailingListenerIsSurvivedButABadLengthEndsTheSessionOnce) {
    auto& link = Join();
    const auto session = server->Sessions().at(0);
    link.SendMessage(1, "boom");
    link.SendMessage(2, "fine");
    // The first four bytes, lowest first, are the length 0x0063FFA1, or 6,553,505, which the
    // server rejects and logs.
    link.send(Hex("A1 FF 63 00 00 00 00 00"));
    PumpUntil([&] { return !link.IsConnected(); });
    // The session is over by now; closing it again must not announce it twice, so `gone` holds one
    // id.
    session->Close();

    EXPECT_THAT(link.frames, ElementsAre(Pair(2, "fine")));
    EXPECT_THAT(gone, ElementsAre(FirstId));
    EXPECT_THAT(server->Sessions(), IsEmpty());
    EXPECT_THAT(console.errors, ElementsAre("处理消息时发送错误:exploded", "收到非法数据:6553505",
                                            "收到非法数据 直接断开连接", "被动断开连接"));
}

TEST_F(ServerTest, ClosingStopsListeningButLeavesLinksOpenAndSessionsMayOutliveTheServer) {
    auto& held = Join();
    auto& other = Join();
    const auto session = server->Sessions().at(0);
    EXPECT_THROW(ZelvoServer(1).Start({"127.0.0.1", server->Port()}), std::system_error);

    server->Close();
    session->SendMessage(1, "still here");
    PumpUntil([&] { return !held.frames.empty(); });
    EXPECT_THAT(server->Sessions(), IsEmpty());
    EXPECT_TRUE(other.IsConnected());

    server.reset();
    held.SendMessage(1, "anybody?");
    held.Close();
    // The test's own pointer lets `session` outlive the server until its link closes. `other` is
    // never closed here, so its link ends from the server's side.
    PumpUntil([&] { return session->IsDisposed() && !other.IsConnected(); });
    EXPECT_THAT(gone, IsEmpty());
}

/// Sends back what it gets, and cannot stand an exclamation mark.
class Parrot : public ZelvoEngine::Net::NetSession {
    void OnStart() override { send(PackTools::PackMessage(0, "hello")); }
    void OnReceive(std::string_view message) override {
        if (message.ends_with('!')) throw std::runtime_error("too loud");
        send(std::string(message));
    }
};

class NetListenerTest : public CoreFixture {
protected:
    void StartServices() override {
        CoreFixture::StartServices();
        listener = &Start<ZelvoEngine::Net::NetListener<Parrot>>();
        listener->OnConnect.AddListener([this](const auto& session) { sessions.push_back(session); });
        listener->OnDisConnect.AddListener([this](const auto& session) { gone.push_back(session); });
        listener->OnReceive.AddListener([this](const auto&, auto bytes) { heard += bytes.size(); });
        listener->Start(AnyLoopbackPort);
    }

    static void Await(const std::function<bool()>& isDone) {
        PumpUntil([&] {
            // Each round also updates the synchronization context, so that work posted to it runs
            // during the wait.
            ZelvoEngine::ThreadSynchronizationContext::Instance().Update();
            return isDone();
        });
    }

    ConsoleLines console;
    ZelvoEngine::Net::NetListener<Parrot>* listener = nullptr;
    std::vector<std::shared_ptr<Parrot>> sessions;
    std::vector<std::shared_ptr<Parrot>> gone;
    std::size_t heard = 0;
};

TEST_F(NetListenerTest, ServesALinkUntilItsHandlerFails) {
    TestLink link(listener->Port());
    const std::string text(5000, 'x');
    link.SendMessage(7, text);
    Await([&] { return link.frames.size() == 2; });
    EXPECT_THAT(link.frames, ElementsAre(Pair(0, "hello"), Pair(7, text)));
    // 5000 bytes of text and an 8-byte header: the raw bytes are counted, header included.
    EXPECT_EQ(heard, 5008u);

    // Sent bare, without a header, since `Parrot` looks only at the last byte.
    link.send("!");
    Await([&] { return !link.IsConnected(); });
    // Both calls come after the end and must change nothing: no second entry in `gone`, no further
    // error.
    sessions.at(0)->Dispose();
    sessions.at(0)->send("too late");
    EXPECT_EQ(gone, sessions);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(StartsWith("ip: 127.0.0.1:"), EndsWith(" too loud"))));
}

TEST_F(NetListenerTest, ClearEndsEachSessionThatFailsTheCheckOnce) {
    TestLink first(listener->Port());
    TestLink second(listener->Port());
    Await([&] { return sessions.size() == 2; });
    EXPECT_EQ(sessions[0]->Id(), FirstId);
    EXPECT_EQ(sessions[1]->Id(), SecondId);
    // The two sessions took the numbers 2 and 3, so the next id has 4 in its upper half, and the
    // argument fills the lower one.
    EXPECT_EQ(listener->CreateAcceptChannelId(5), (4LL << 32) + 5);

    // The check says which sessions stay: only the second passes, so the first is ended.
    listener->Clear([](const auto& session) { return session->Id() == SecondId; });
    Await([&] { return !first.IsConnected(); });
    EXPECT_THAT(gone, ElementsAre(sessions[0]));
    EXPECT_FALSE(sessions[1]->IsDisposed());

    second.Close();
    Await([&] { return sessions[1]->IsDisposed(); });
    EXPECT_THAT(gone, SizeIs(2));
}

TEST(ErrorCore, OnlyRealErrorsUpToTheExceptionCodeThrow) {
    using ZelvoEngine::Net::ErrorCore;
    // The upper limit itself, 200,000, still throws and 200,001 does not; 0 and -1 are exempt,
    // though -2 throws.
    for (const int error : {-2, 1, 200'000}) EXPECT_TRUE(ErrorCore::IsRpcNeedThrowException(error)) << error;
    for (const int error : {-1, 0, 200'001}) EXPECT_FALSE(ErrorCore::IsRpcNeedThrowException(error)) << error;
}

}  // namespace
