/*
 * Tests the chat scenes against a scripted peer that pushes messages, sends raw frames and drops
 * links. A test opens the scene, connects the peer, opens the chat page with a key and then pushes
 * lines, settling the peer before it looks at the list. The tests cover the row limit, the refusal
 * of oversized or malformed pushes, and the tips shown as the link changes state.
 */
#include "scenes/chat/ChatApp.h"
#include "support/net/ReservedPort.h"
#include "support/net/ScriptedPeer.h"
#include "support/protocol/Hex.h"
#include "support/scenes/SceneFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChatScenesTest : public SceneFixture {
protected:
    void AwaitTip(const std::string& tip) {
        // Waits for the exact tip, so each state has to be awaited in turn before the next action
        // replaces it.
        PumpUntil([&] { return Tip() == tip; });
    }
};

TEST_F(ChatScenesTest, TheChatPageNumbersItsLinesAndHearsThemBack) {
    Open("ChatPage");
    // The page must be linked before the keys are pressed, since its lines show up only once they
    // come back.
    PumpUntil([] { return ZelvoEngine_Chat::NetManager::I()->IsConnected(); });
    Press('A');
    Press('A');
    PumpUntil([&] { return RowCount("ChatPage/list") == 2; });
    EXPECT_EQ(Text("ChatPage/list/1/txtContent"), "2");
    Shot("chat-page");
}

TEST_F(ChatScenesTest, TheChatPageKeepsTheLastHundredLinesAsTheyWereWritten) {
    Open("ChatApp");
    ScriptedPeer peer;
    peer.Connect();
    Press('E');
    ASSERT_THAT(Pages(), ElementsAre("ChatPage"));

    // A push holds at most as many lines as the page keeps, so the oldest go in a second push.
    const auto lines = [](int first, int last) {
        std::string text;
        for (int i = first; i <= last; ++i)
            text += fmt::format("messages {{ name: '<link=1>甲</link>' msg: '<link=2>{}</link>' }}", i);
        return text;
    };
    peer.Push<GameProtocol2::SYNC_CHAT_MESSAGE>(lines(1, 5));
    peer.Push<GameProtocol2::SYNC_CHAT_MESSAGE>(lines(6, 104) + "messages { name: '乙' }");
    peer.Settle();
    EXPECT_EQ(RowCount("ChatPage/list"), 100);
    // The tags must appear as plain characters and not be taken as markup.
    EXPECT_EQ(Text("ChatPage/list/0/head/txtName"), "<link=1>甲</link>");
    EXPECT_EQ(Text("ChatPage/list/0/txtContent"), "<link=2>6</link>");
    // The last line has no text, and its row must not show what another line had there.
    EXPECT_EQ(Text("ChatPage/list/99/txtContent"), "");
}

TEST_F(ChatScenesTest, AFrameFullOfEmptyLinesIsRefusedInOneLineAndTheNextLineShows) {
    Open("ChatApp");
    ScriptedPeer peer;
    peer.Connect();
    Press('E');

    // An entry of field 1 with length 0, the cheapest line there is at two bytes.
    const std::string emptyLine = Hex("0A 00");
    std::string packed;
    // Fills the frame up to the permitted length, so it is the number of entries that gets it
    // refused, not its size.
    for (int i = 0; i < ZelvoEngine_Chat::Net::NetConst::MessageMaxLength / 2; ++i) packed += emptyLine;
    peer.SendFrame(GameProtocol2::MC_SYNC_CHAT_MESSAGE, packed);
    // An ordinary line afterwards proves that the refusal did not cost the link.
    peer.Push<GameProtocol2::SYNC_CHAT_MESSAGE>("messages { name: '林' msg: '在' time: 6 }");
    peer.Settle();
    EXPECT_THAT(console.errors, ElementsAre("条目超过100条,不处理:GameProtocol2.SYNC_CHAT_MESSAGE"));
    EXPECT_EQ(RowCount("ChatPage/list"), 1);
    EXPECT_EQ(Text("ChatPage/list/0/txtContent"), "在");
}

TEST_F(ChatScenesTest, APushThatIsNotUtf8IsDroppedAndToldInTheGamesOwnLog) {
    Open("ChatApp");
    ScriptedPeer peer;
    peer.Connect();
    Press('E');

    // Capturing starts before the frame is sent, because protobuf would write its own complaint
    // about bad UTF-8 to stderr.
    testing::internal::CaptureStderr();
    // One line from 林 whose text is the lone byte FF.
    peer.SendFrame(GameProtocol2::MC_SYNC_CHAT_MESSAGE, Hex("0A 0A 0A 03 E6 9E 97 12 01 FF 18 05"));
    peer.Push<GameProtocol2::SYNC_CHAT_MESSAGE>("messages { name: '林' msg: '在' time: 6 }");
    peer.Settle();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("libprotobuf")));

    // The game's log names the exact field, while the console names the push that was dropped.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GameProtocol2.PB_CHAT_MESSAGE.msg")));
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("SYNC_CHAT_MESSAGE")));
    EXPECT_EQ(RowCount("ChatPage/list"), 1);
    EXPECT_EQ(Text("ChatPage/list/0/txtContent"), "在");
}

TEST_F(ChatScenesTest, TheChatAppTellsHowTheLinkIsDoingAndLogsInAgain) {
    // Nobody listens on the reserved port until the peer takes it over, so the first attempt is
    // bound to fail.
    const ReservedPort port;
    Open("ChatApp", {.port = port.Number()});
    int relogins = 0;
    ChatApp::SetReloginAction([&] { ++relogins; });
    auto& online = *ZelvoEngine_Chat::NetManager::I();

    online.SetAutoConnect(false);
    Press('C');
    AwaitTip("连接服务器失败");
    // A failed attempt must not trigger a login.
    EXPECT_EQ(relogins, 0);

    online.SetAutoConnect(true);
    const ScriptedPeer peer(1, port.Number());
    Press('C');
    AwaitTip("连接服务器成功");
    // The client can report the link before the server has registered its session, and the frame
    // below needs a session to go to.
    PumpUntil([&] { return !peer.server.Sessions().empty(); });
    peer.SendFrame(ZelvoEngine_Chat::Net::ZelvoCommon::MaxConnectionsTip);
    AwaitTip("服务器爆满");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("服务器爆满!"));

    peer.DropLinks();
    AwaitTip("正在重新连接服务器");
    // Gives the automatic reconnection time to make its next attempt.
    Wait(1.1);
    AwaitTip("连接服务器成功");
    // One login for the first link and one for the link after the drop.
    EXPECT_EQ(relogins, 2);
}

TEST_F(ChatScenesTest, TheListTestDropsALineForEachNewOne) {
    Open("ChatTest");
    for (int i = 0; i < 3; ++i) Press('A');
    // Three additions leave the number of rows at 5, so an old row goes whenever a new one comes.
    EXPECT_EQ(RowCount("ChatTest/stage/list"), 5);
    EXPECT_EQ(Text("ChatTest/stage/list/0"), "3 ");
    EXPECT_EQ(Text("ChatTest/stage/list/4"), "4 ");
}

}  // namespace
