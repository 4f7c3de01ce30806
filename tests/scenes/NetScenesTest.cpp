/*
 * Tests the network demo scenes by the log they show, with the other end of the link supplied by
 * the test. Server scenes get a client component, and client scenes get a scripted peer on the
 * same reserved port. When the peer is created matters: starting late forces failed attempts
 * first, while starting early lets the very first attempt succeed.
 */
#include "net/demo/ClientApp.h"
#include "support/net/ReservedPort.h"
#include "support/net/ScriptedPeer.h"
#include "support/scenes/SceneFixture.h"

namespace {

using testing::HasSubstr;

class NetScenesTest : public SceneFixture {
protected:
    void OpenOnFreePort(std::string_view name) { Open(name, {.port = port.Number()}); }

    ReservedPort port;
};

TEST_F(NetScenesTest, TheServerShowsWhatItEchoes) {
    OpenOnFreePort("ServerApp");
    const auto app =
        Engine::GameObject::Create("client")->AddComponent<ClientApp>("127.0.0.1", port.Number());
    AwaitShownLog("连接成功");
    app->client.Echo("<color=#FF0000FF>喂</color>");
    AwaitShownLog("回显:");
    // Colour tags from the network must appear as text and not colour the log.
    EXPECT_THAT(ShownLog(), HasSubstr("收到消息:<color=#FF0000FF>喂</color>"));
}

TEST_F(NetScenesTest, AHugeFrameShowsOnlyItsStartAndTheNextLinkIsServed) {
    OpenOnFreePort("ServerApp");
    const auto app =
        Engine::GameObject::Create("client")->AddComponent<ClientApp>("127.0.0.1", port.Number());
    AwaitShownLog("连接成功");
    std::string huge;
    // Six bytes a round in UTF-8, so 600,000 bytes in one message.
    for (int i = 0; i < 100'000; ++i) huge += "山水";
    app->client.Echo(huge);
    AwaitShownLog("回显:");

    const auto shown = ShownLog();
    // Only the beginning may be shown, closed by an ellipsis, or one message would flood the log.
    EXPECT_LT(shown.size(), 10'000u);
    EXPECT_THAT(shown, HasSubstr(":收到消息:山水山水"));
    EXPECT_THAT(shown, HasSubstr("…\n"));
    Engine::GameObject::Create("second")->AddComponent<ClientApp>("127.0.0.1", port.Number());
    PumpUntil([&] {
        RunFrame(0);
        const auto lines = ShownLog();
        const auto first = lines.find("连接客户端:");
        // Searches on from just past the first match, so it takes two connection lines, one for
        // each client.
        return first != std::string::npos && lines.find("连接客户端:", first + 1) != std::string::npos;
    });
}

TEST_F(NetScenesTest, TheClientFoldsItsFailuresIntoOneLineAndEchoesOnceLinked) {
    OpenOnFreePort("ClientApp");
    // No peer exists yet; three failures must appear as one line with a counter.
    AwaitShownLog("连接失败 ×3");
    const ScriptedPeer peer(1, port.Number());
    AwaitShownLog("连接成功");
    Press('E');
    AwaitShownLog("回显:空山不见人");
}

TEST_F(NetScenesTest, TheTestClientLogsInOnItsKey) {
    OpenOnFreePort("TestClient");
    AwaitShownLog("连接失败");
    ScriptedPeer peer(1, port.Number());
    // Lets the pause between two attempts pass, now that there is a peer to reach.
    Wait(1.1);
    AwaitShownLog("连接成功");
    Press('1');
    // Checks what arrived at the peer, as the scene's own log alone would not prove that the
    // request was sent.
    PumpUntil([&] { return peer.Received<GameProtocol2::CS_LOGIN_REQ>().size() == 1; });
    AwaitShownLog("测试登录");
}

TEST_F(NetScenesTest, TheLoadTestLogsTenLinksInAndTimesAChatLine) {
    // Prepared but not yet run, so the peer is listening and has its answer ready before the
    // scene's first frame.
    Prepare("MultiTest", {.port = port.Number()});
    ScriptedPeer peer(10, port.Number());
    // The delay can be measured only if the chat request is answered.
    peer.Answer<GameProtocol2::CS_CHAT_RSP>();
    RunFrame();
    // All ten logins must have arrived before the chat line is sent.
    PumpUntil([&] { return peer.Received<GameProtocol2::CS_LOGIN_REQ>().size() == 10; });
    Press('A');
    AwaitShownLog("延迟时间:");
    Shot("load-test");
}

}  // namespace
