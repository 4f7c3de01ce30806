/*
 * Runs the demo components over real local connections: an echo server, a bare client, a test
 * client and a load test. Each test adds its component to a new object, runs a frame to start it
 * and pumps until the expected traffic has arrived. Settings such as the port or the connection
 * count are made between adding the component and that first frame. Several checks concern the
 * logs, from which login data has to stay absent.
 */
#include <set>

#include "net/demo/ClientApp.h"
#include "net/demo/MultiTest.h"
#include "net/demo/ServerApp.h"
#include "net/demo/TestClient.h"
#include "store/SqlManager.h"
#include "support/core/CoreFixture.h"
#include "support/net/ReservedPort.h"
#include "support/net/TestLink.h"
#include "support/protocol/ConsoleLines.h"

namespace GameProtocol2 {
namespace {

using namespace ZelvoEngine_Chat;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class DemoComponentsTest : public CoreFixture {
protected:
    template <class T, class... Args>
    static Engine::Handle<T> Add(Args... args) {
        return Engine::GameObject::Create("Demo")->AddComponent<T>(args...);
    }

    // The frame after the key press gives the components a chance to see it.
    void Press(char key) {
        Engine::Input::Current().PressKey(Engine::Key{key});
        RunFrame();
    }

    ConsoleLines console;
};

TEST_F(DemoComponentsTest, TheEchoServerReturnsEveryFrameAndKeepsLoginsOutOfTheLog) {
    const auto app = Add<ServerApp>();
    // Port 0 lets the system choose a free port, which is read back from the server once the frame
    // has run.
    app->port = 0;
    RunFrame();

    TestLink link(app->server.Port());
    link.Echo("你好");
    link.SendMessage(MC_CS_LOGIN, "secret");
    PumpUntil([&] { return link.frames.size() == 2; });
    EXPECT_THAT(link.frames, ElementsAre(Pair(-1000, "你好"), Pair(0, "secret")));
    // Both frames come back to the sender, but the log line for the login must not contain its
    // text.
    EXPECT_THAT(log.TakeInfos(),
                ElementsAre(AllOf(StartsWith("Id:8589934592 Ip:"), EndsWith(":收到消息:你好")),
                            Not(HasSubstr("secret"))));
}

TEST_F(DemoComponentsTest, TheBareClientRetriesOnceAFrameAndAfterALoss) {
    const ReservedPort port;
    const auto app = Add<ClientApp>("127.0.0.1", port.Number());
    for (int frame = 0; frame < 3; ++frame) {
        // The first attempt starts without a frame being run here; each later one needs exactly
        // one frame, and each failure logs one line.
        if (frame > 0) RunFrame();
        PumpUntil([&] { return app->client.IsIdle(); });
        EXPECT_THAT(log.TakeInfos(), ElementsAre("连接失败"));
    }

    ScriptedPeer peer(1, port.Number());
    for (int link = 0; link < 2; ++link) {
        RunFrame();
        PumpUntil([&] { return app->client.IsConnected() && !peer.server.Sessions().empty(); });
        // Frame 42 is sent ahead of the drop, so the client reports it as unhandled before it goes
        // idle, and the second pass shows that it connects again.
        peer.SendFrame(42);
        peer.DropLinks();
        PumpUntil([&] { return app->client.IsIdle(); });
        EXPECT_THAT(log.TakeErrors(), ElementsAre("未处理:42"));
    }
}

TEST_F(DemoComponentsTest, TheTestClientLogsInOnAKeyWithoutLoggingItsToken) {
    Start<SqlManager>();
    Engine::PlayerPrefs::SetString("LastUpdateDataTime", "1234");
    ScriptedPeer peer;
    const auto client = Add<TestClient>();
    peer.Aim(*client);
    RunFrame();
    PumpUntil([&] { return client->IsConnected(); });

    Press('1');
    PumpUntil([&] { return !peer.Frames(MC_CS_LOGIN).empty(); });
    const auto login = peer.Received<CS_LOGIN_REQ>().at(0);
    EXPECT_EQ(login.type(), 2u);
    EXPECT_EQ(login.kid(), GameSettings::Current().testIdentityToken);
    EXPECT_EQ(login.mac_key(), GameSettings::Current().testMacKey);
    EXPECT_EQ(login.data_time(), 1234u);
    // Both the program's log and the console are searched for the token and the key.
    for (const auto& lines : {log.TakeInfos(), console.infos, console.errors}) {
        EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr(login.kid())), Not(HasSubstr(login.mac_key())))));
    }
}

TEST_F(DemoComponentsTest, TheLoadTestLogsItsLinksInAndTimesAChatLine) {
    ScriptedPeer peer;
    peer.On<CS_CHAT_REQ>([&](const auto&) {
        // The clock moves 20 ms while the request is being answered, so the measured delay is
        // exactly 20 however long the real exchange takes.
        clock.Advance(20ms);
        return CS_CHAT_RSP();
    });
    const auto test = Add<MultiTest>();
    peer.Aim(*test);
    test->connectCount = 4;
    RunFrame();
    PumpUntil([&] { return peer.Frames(MC_CS_LOGIN).size() == 4; });

    std::set<std::string> credentials;
    for (const auto& login : peer.Received<CS_LOGIN_REQ>()) credentials.insert({login.acc(), login.pas()});
    // Four logins with an account and a password each give 8 strings; the set would be smaller if
    // two were equal.
    EXPECT_EQ(credentials.size(), 8u);
    EXPECT_THAT(credentials, Each(StartsWith(GameSettings::Current().testAccountPrefix)));

    Press('A');
    std::vector<std::string> lines;
    // TakeInfos empties the log, so the predicate keeps what it took for the check below.
    PumpUntil([&] { return !(lines = log.TakeInfos()).empty(); });
    EXPECT_THAT(lines, ElementsAre("延迟时间:20"));
}

}  // namespace
}  // namespace GameProtocol2
