/*
 * Tests the online client against a scripted server on a local port. The fixture creates the
 * facade without connecting, and records its events and chat answers; a test then starts a peer,
 * links to it and pumps until the traffic or the loss has been handled. The recorded events show
 * the order of connecting, losing the link and retrying, and the console lines show which failures
 * count as errors. Retries, heartbeats, broken frames and shutdown in the middle of an attempt are
 * covered.
 */
#include <optional>
#include <thread>

#include "net/online/GameClient.h"
#include "net/online/NetManager.h"
#include "support/core/CoreFixture.h"
#include "support/net/ReservedPort.h"
#include "support/net/ScriptedPeer.h"
#include "support/protocol/ConsoleLines.h"
#include "support/protocol/Hex.h"

namespace GameProtocol2 {
namespace {

using namespace ZelvoEngine_Chat;
using namespace ZelvoEngine_Chat::Net;
using namespace std::chrono_literals;
using enum NetCode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OnlineClientTest : public CoreFixture {
protected:
    // The recorders are registered before a test can connect, so they miss nothing. The port has
    // no listener until StartPeer, which is how tests get failing attempts.
    void StartServices() override {
        CoreFixture::StartServices();
        facade = ZelvoEngine_Chat::NetManager::Create();
        facade->RegistNetEvent([this](NetCode event) { events.push_back(event); });
        facade->Receive().Regist([this](const CS_CHAT_RSP& rsp) { replies.push_back(rsp.ret()); });
        client().isYun = false;
        client().port = port.Number();
    }

    GameClient& client() const { return facade->client(); }
    // Emplacing destroys an earlier peer, so references to it end here.
    ScriptedPeer& StartPeer(std::size_t maxConnections = 5) {
        return peer_.emplace(maxConnections, port.Number());
    }
    std::vector<NetCode> TakeEvents() { return std::exchange(events, {}); }
    void AwaitAttempt() const {
        PumpUntil([&] { return !client().client.IsConnecting(); });
    }
    void AwaitLoss() const {
        PumpUntil([&] { return !facade->IsConnected(); });
    }

    // Checks and removes the connect event, so a test sees later events alone. It needs an empty
    // event list when called.
    ScriptedPeer& Link() {
        auto& peer = StartPeer();
        peer.Connect();
        EXPECT_THAT(TakeEvents(), ElementsAre(OnConnectComplete));
        return peer;
    }

    ConsoleLines console;
    ReservedPort port;
    Engine::Handle<ZelvoEngine_Chat::NetManager> facade;
    std::vector<NetCode> events;
    std::vector<int> replies;

private:
    std::optional<ScriptedPeer> peer_;  // Outlives the engine, as anybody's sockets may.
};

TEST_F(OnlineClientTest, TheFacadeOpensNoLinkAndRequestsAreDropped) {
    // The callback must not run at all, neither with success nor with failure.
    facade->Connect([](bool) { ADD_FAILURE(); });
    facade->Send().CHAT();
    Wait(3);
    EXPECT_TRUE(client().client.IsIdle());
    EXPECT_THAT(events, IsEmpty());
    // Offline, as the game plays, nothing is wrong.
    EXPECT_THAT(console.errors, IsEmpty());

    auto& peer = Link();
    // Gives the dropped request time to show up if it had been queued for the new link.
    peer.Settle();
    EXPECT_THAT(peer.Received<CS_CHAT_REQ>(), IsEmpty());
}

TEST_F(OnlineClientTest, ARequestFarLargerThanTheSocketsBuffersArrivesWholeAndInOrder) {
    auto& peer = Link();
    peer.Answer<CS_CHAT_RSP>("ret: -3");

    std::string save;
    // Joins the decimal numbers 0, 1, 2 and so on past six million characters, so a lost or
    // misplaced piece would change the text.
    for (int i = 0; save.size() < 6'000'000; ++i) save += std::to_string(i);
    CS_UPLOAD_GAME_DATA_REQ upload;
    upload.set_game_data(save);
    facade->Send().UPLOAD_GAME_DATA(upload);
    facade->Send().CHAT();
    peer.Settle();

    EXPECT_TRUE(peer.Received<CS_UPLOAD_GAME_DATA_REQ>().at(0).game_data() == save);
    // The chat request carries no fields and so has an empty payload; it must still arrive after
    // the large upload.
    EXPECT_THAT(peer.Frames(MC_CS_CHAT), ElementsAre(""));
    EXPECT_THAT(replies, ElementsAre(-3));
}

TEST_F(OnlineClientTest, HeartbeatsStartAtOnceRepeatAndMeasureTheRoundTrip) {
    auto& peer = Link();
    RunFrame();
    // The clock moves between the frame that sends the heartbeat and the handling of its answer,
    // so the delay is exactly 35 ms.
    clock.Advance(35ms);
    peer.Settle();
    EXPECT_EQ(facade->delayTime(), 35u);
    EXPECT_THAT(TakeEvents(), ElementsAre(OnReceiveHeartbeat));
    EXPECT_THAT(console.infos, Contains("收到心跳回包 延迟:35ms"));

    Wait(25);
    peer.Settle();
    // One heartbeat from the start of the link and two more during the wait.
    EXPECT_THAT(peer.Frames(ZelvoCommon::HeartbeatOpcode), ElementsAre("", "", ""));
}

TEST_F(OnlineClientTest, FailedAttemptsRepeatEverySecondUntilTheServerIsThere) {
    // The pause between attempts must remain one second at a changed time scale: the client is
    // still idle after 0.9 and has tried again after a further 0.2.
    Engine::Time::SetTimeScale(4);
    std::vector<bool> results;
    client().ConnectAsync([&](bool isConnected) { results.push_back(isConnected); });
    for (int attempt = 0; attempt < 3; ++attempt) {
        AwaitAttempt();
        EXPECT_THAT(TakeEvents(), ElementsAre(OnConnectComplete, OnAutoConnect));
        RunFrame(0.9f);
        EXPECT_TRUE(client().client.IsIdle());
        // The peer appears just before the last retry, which gives three failures and then a
        // success. The callback given once is called for each attempt.
        if (attempt == 2) StartPeer();
        RunFrame(0.2f);
    }
    AwaitAttempt();
    EXPECT_THAT(results, ElementsAre(false, false, false, true));
    EXPECT_THAT(TakeEvents(), ElementsAre(OnConnectComplete));
}

TEST_F(OnlineClientTest, SwitchingReconnectionOffEndsTheChainAtTheNextFailure) {
    client().ConnectAsync();
    AwaitAttempt();
    // The first failure has already scheduled a retry. That one still runs and completes, but its
    // failure announces no further retry.
    facade->SetAutoConnect(false);
    RunFrame(1.1f);
    AwaitAttempt();
    Wait(3);
    EXPECT_THAT(events, ElementsAre(OnConnectComplete, OnAutoConnect, OnConnectComplete));
}

TEST_F(OnlineClientTest, ALostLinkComesBackWithoutTheHalfFrameThatItLeft) {
    auto& peer = Link();
    // The whole frame has 4 + 4 + 100 = 108 bytes, of which 20 are sent. Were they kept, the first
    // answer on the new link would be read as the rest of this frame.
    peer.SendRaw(PackTools::PackMessage(MC_CS_CHAT, std::string(100, 'x')).substr(0, 20));
    peer.DropLinks();
    AwaitLoss();
    EXPECT_THAT(TakeEvents(), ElementsAre(OnAutoConnect, OnDisConnect));

    RunFrame(1.1f);
    // The client can be connected before the peer has accepted the session, and the push below
    // needs both ends.
    PumpUntil([&] { return facade->IsConnected() && !peer.server.Sessions().empty(); });
    peer.Push<CS_CHAT_RSP>("ret: 7");
    peer.Settle();
    EXPECT_THAT(replies, ElementsAre(7));
    EXPECT_THAT(console.errors, ElementsAre("被动断开连接"));
}

TEST_F(OnlineClientTest, RandomTargetsAreTakenOnlyInAnswerToAQuestionOnTheLinkThatIsUp) {
    int targets = 0;
    facade->Receive().Regist([&](const CS_RANK_GET_RANDOM_TARGET_RSP&) { ++targets; });
    // Dropped for want of a link, so it must not entitle the client to an answer later. The second
    // question is sent, but its link is lost before an answer comes.
    facade->Send().RANK_GET_RANDOM_TARGET();  // There is no link to ask on.
    auto& peer = Link();
    facade->Send().RANK_GET_RANDOM_TARGET();
    peer.Settle();
    peer.DropLinks();
    AwaitLoss();
    RunFrame(1.1f);
    PumpUntil([&] { return facade->IsConnected() && !peer.server.Sessions().empty(); });

    // Neither question was heard on this link.
    peer.Push<CS_RANK_GET_RANDOM_TARGET_RSP>();
    peer.Settle();
    EXPECT_EQ(targets, 0);
    facade->Send().RANK_GET_RANDOM_TARGET();
    peer.Settle();
    peer.Push<CS_RANK_GET_RANDOM_TARGET_RSP>();
    peer.Settle();
    // After a question on the current link, the same message is accepted.
    EXPECT_EQ(targets, 1);
    EXPECT_THAT(
        console.errors,
        ElementsAre("被动断开连接", "未曾请求的回复,不处理:GameProtocol2.CS_RANK_GET_RANDOM_TARGET_RSP"));
}

TEST_F(OnlineClientTest, SendingToAClosedPeerEndsTheLinkAndItsHeartbeatNotTheProgram) {
    facade->SetAutoConnect(false);
    // Nothing is pumped after the drop, so the client still believes it is connected and finds out
    // by sending.
    Link().DropLinks();
    while (facade->IsConnected()) facade->Send().CHAT();
    EXPECT_THAT(events, ElementsAre(OnDisConnect));
    EXPECT_THAT(std::exchange(console.errors, {}),
                ElementsAre(testing::StartsWith("HandleSend Error:"), "被动断开连接"));

    // A heartbeat that went on without a link would show up here as an error.
    Wait(15);
    EXPECT_THAT(console.errors, IsEmpty());
}

/// A request dropped for want of a link is an error where a link was asked for and has not been closed on
/// purpose; where the game plays offline, as it does, nothing is wrong.
TEST_F(OnlineClientTest, ADroppedRequestIsAnErrorOnlyWhereALinkIsExpected) {
    const std::string dropped = "当前尚未连接成功 请先进行连接:False";
    facade->SetAutoConnect(false);
    facade->Send().CHAT();
    EXPECT_THAT(std::exchange(console.errors, {}), IsEmpty()) << "never asked for";

    auto& peer = Link();
    peer.DropLinks();
    AwaitLoss();
    facade->Send().CHAT();
    EXPECT_THAT(std::exchange(console.errors, {}), ElementsAre("被动断开连接", dropped)) << "lost";

    peer.Connect();
    // Closing on purpose ends the expectation of a link, so the next dropped request is silent.
    client().client.Close();
    facade->Send().CHAT();
    EXPECT_THAT(std::exchange(console.errors, {}), IsEmpty()) << "closed on purpose";

    client().ConnectAsync();
    // No frame has run since ConnectAsync, so the attempt is still under way.
    facade->Send().CHAT();
    EXPECT_THAT(std::exchange(console.errors, {}), ElementsAre(dropped)) << "still connecting";
}

TEST_F(OnlineClientTest, ASecondAttemptFailsAtOnceAndStartsNoRetries) {
    StartPeer();
    client().ConnectAsync();
    // Refused because an attempt is running; the later call is refused because the link is up.
    // Both callbacks get false, and neither refusal starts a retry that could disturb the good
    // link.
    client().ConnectAsync([](bool isConnected) { EXPECT_FALSE(isConnected); });
    AwaitAttempt();
    client().ConnectAsync([](bool isConnected) { EXPECT_FALSE(isConnected); });
    Wait(3);

    EXPECT_TRUE(facade->IsConnected());
    EXPECT_THAT(events, Contains(OnAutoConnect).Times(0));
    EXPECT_THAT(console.errors, ElementsAre("正在连接中...", "连接失败", "已经连接上了...", "连接失败"));
}

TEST_F(OnlineClientTest, APendingRetryGivesWayToALinkMadeMeanwhile) {
    client().ConnectAsync();
    AwaitAttempt();
    // Removes the events of the failed attempt, which Link would otherwise find beside its own.
    TakeEvents();
    Link();
    Wait(3);
    // Link has taken its own connect event, so another one here would come from the old retry.
    EXPECT_THAT(events, Contains(OnConnectComplete).Times(0));
}

TEST_F(OnlineClientTest, AMalformedAddressThrowsAndLeavesTheClientUsable) {
    client().ip = "127.0.0";
    EXPECT_THROW(client().ConnectAsync(), std::invalid_argument);
    client().ip = "127.0.0.1";
    // One past 65535, the largest port number.
    client().port = 65'536;
    EXPECT_THROW(client().ConnectAsync(), std::invalid_argument);
    Link();
}

TEST_F(OnlineClientTest, AFullServerSaysSoAndHangsUp) {
    // With room for no connections the peer still completes the connect, then sends its notice and
    // hangs up, which accounts for the order of events.
    StartPeer(0);
    client().ConnectAsync();
    PumpUntil([&] { return events.size() == 4; });
    EXPECT_THAT(events, ElementsAre(OnConnectComplete, OnServerFull, OnAutoConnect, OnDisConnect));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("服务器爆满!"));
}

TEST_F(OnlineClientTest, NothingThatABrokenServerSendsCostsTheLink) {
    auto& peer = Link();
    facade->Receive().Regist([](const SYNC_USER&) { throw std::runtime_error("handler failed"); });
    peer.SendFrame(99, "?");
    // 08 announces a varint for field 1 but the value is absent, so parsing fails.
    peer.SendFrame(MC_CS_CHAT, Hex("08"));
    peer.Push<SYNC_USER>();
    peer.SendFrame(ZelvoCommon::EchoOpcode, "你好");
    peer.Push<CS_CHAT_RSP>("ret: 1");
    peer.SendRaw(Hex("FF FF FF 7F 00 00 00 00"));
    // The unknown code, the unreadable message and the throwing handler give one error each and
    // the bad length gives two. Waiting for the fifth ensures the buffer has been cleared before
    // the next push, which could otherwise be thrown away with it.
    PumpUntil([&] { return console.errors.size() == 5; });

    peer.Push<CS_CHAT_RSP>("ret: 2");
    peer.Settle();
    EXPECT_THAT(replies, ElementsAre(1, 2));
    EXPECT_THAT(log.TakeInfos(), Contains("回显:你好"));
    EXPECT_THAT(console.errors,
                ElementsAre("客户端没有处理该消息的逻辑:99", testing::HasSubstr("CS_CHAT_RSP"),
                            "handler failed", "收到非法数据:2147483647", "收到非法数据 直接清空数据"));
}

TEST_F(OnlineClientTest, AHandlerMayDestroyTheClientWhichEndsTheLinkWithoutEvents) {
    auto& peer = Link();
    // The fixture's handler was registered first and still records the reply. The second frame,
    // sent in the same piece, must then go undelivered, which leaves one reply.
    facade->Receive().Regist([&](const CS_CHAT_RSP&) { facade->gameObject()->Destroy(); });
    const auto frame = PackTools::PackMessage(MC_CS_CHAT, "");
    peer.SendRaw(frame + frame);
    PumpUntil([&] { return peer.server.Sessions().empty(); });
    Wait(3);
    EXPECT_THAT(replies, SizeIs(1));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(console.infos, Contains("主动断开连接"));
}

TEST_F(OnlineClientTest, TheGameCanEndWithAnAttemptOrAWaitPending) {
    // The remainder by 3 decides how far the attempt has got, and the parity decides whether the
    // object is destroyed before the restart, so the rounds cover the six combinations.
    for (int round = 0; round < 50; ++round) {
        // A wait of 3600 keeps a scheduled retry pending until the end comes.
        client().autoConnectWaitTime = 3600;
        client().ConnectAsync();
        // The end meets the completion under way, queued or handled. No outcome depends on which.
        if (round % 3 == 1) std::this_thread::sleep_for(1ms);
        if (round % 3 == 2) AwaitAttempt();
        // Drops what the attempt itself reported, so that an event found below must come from the
        // ending.
        TakeEvents();

        if (round % 2 == 0) {
            facade->gameObject()->Destroy();
            RunFrame();
        }
        Restart();
        RunFrame();
        EXPECT_THAT(events, IsEmpty());
    }
}

}  // namespace
}  // namespace GameProtocol2
