/*
 * Starts, restarts and stops the whole client and checks what survives: roles, frame ticks, login
 * state, save stamps and the system message list. Requests sent through NetManager are answered
 * before the call returns, while tests of the server link use a scripted peer that must be
 * connected and settled first. Event handlers and the first-page hook record what the client's
 * services hold at the moment they run.
 */
#include "client/GameApp.h"

#include <fmt/format.h>

#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "core/events/EventSystem.h"
#include "core/time/Time.h"
#include "core/time/TimeTool.h"
#include "store/SqlManager.h"
#include "support/client/ClientFixture.h"
#include "support/net/ScriptedPeer.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsSupersetOf, testing::Pair, testing::StrEq,
    testing::ThrowsMessage;
using GameAppTest = ClientFixture;

/// Stands for a page that looks at the client's services as it closes.
struct ClosingPage : Engine::Component {
    // Reads the level during destruction, so the line is logged only if the level service still
    // answers at that point.
    void OnDestroy() override {
        Engine::Log::Info(fmt::format("closed at level {}", LevelManager::GetRoleLevel()));
    }
};

// Registers the reply check before sending, because the reply arrives within the send. Callers can
// therefore read the new role with no frame in between.
void CreateRole() {
    GameProtocol::CS_REGIST_REQ req;
    req.set_name("林远");
    NetManager::Receive().Regist([](const GameProtocol::CS_REGIST_RSP& rsp) { EXPECT_EQ(rsp.ret(), 0); });
    NetManager::Send().REGIST(req);
}

TEST_F(GameAppTest, ARoleReachesTheMirrorsAndOutlivesAStopInMidFrame) {
    CreateRole();
    EXPECT_EQ(RoleManager::role().name(), "林远");
    EXPECT_EQ(TowerManager::GetTowerCount(), 10);

    Restart();
    EXPECT_FALSE(RoleManager::HasRole());
    std::string nameSeenByThePage;
    // Reads the mirror inside the login handler, which shows that the role data is in place before
    // the reply's subscribers run.
    NetManager::Receive().Regist(
        [&](const GameProtocol::CS_LOGIN_RSP&) { nameSeenByThePage = RoleManager::role().name(); });
    NetManager::Send().LOGIN({});
    EXPECT_EQ(nameSeenByThePage, "林远");
}

TEST_F(GameAppTest, EveryFrameTicksTheWorld) {
    CreateRole();
    // Half a second gives 30 ticks, which is 60 per second.
    Wait(0.5);
    EXPECT_EQ(ZelvoEngine::Time::frameCount(), 30);
}

TEST_F(GameAppTest, AFailedStartReachesTheCallerAndClosesPagesBeforeServices) {
    // Runs during the start, when the music is already looping. The page exists before the throw,
    // so the failed start has something to close.
    openFirstPage = [] {
        EXPECT_THAT(audio().loops, ElementsAre("BGM"));
        Engine::GameObject::Create("page")->AddComponent<ClosingPage>();
        throw std::runtime_error("broken page");
    };
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(StrEq("broken page")));
    // The page could still read level 1 as it closed, while the configuration is gone afterwards:
    // pages go first, services second.
    EXPECT_THAT(log.TakeInfos(), Contains("closed at level 1"));
    EXPECT_FALSE(ConfigManager::Exists());

    // Replaces the throwing hook, which would otherwise break the next start as well.
    openFirstPage = [] {};
    Restart();
    EXPECT_TRUE(GameApp::I());
}

TEST_F(GameAppTest, AFastDisplayIsHeldToSixtyFrames) {
    const auto on = [](int hertz) {
        auto& screen = Engine::Screen::Current();
        screen.refreshRate = hertz;
        // Presets -1 in both fields, so a value that SetFrame leaves untouched stays recognisable.
        screen.vSyncCount = screen.targetFrameRate = -1;
        GameApp::SetFrame();
        return std::pair(screen.vSyncCount, screen.targetFrameRate);
    };
    EXPECT_THAT(on(59), Pair(-1, -1));
    EXPECT_THAT(on(60), Pair(1, 60));
    // 144 / 60 is 2.4 and is cut to 2, so every second refresh is used. At 59 hertz neither field
    // is written.
    EXPECT_THAT(on(144), Pair(2, 60));
}

TEST_F(GameAppTest, ThePlayerIsLoggedInWhileTheServerAgreesAndTheLinkIsUp) {
    using GameProtocol2::CS_LOGIN_RSP;
    ScriptedPeer peer;
    peer.Answer<CS_LOGIN_RSP>("ret: 0");
    // The login is sent by this action once a link is up. Connecting alone would not log the
    // player in.
    GameApp::SetReloginAction([] { GameApp::netManager().Send().LOGIN({}); });
    Wait(2);
    EXPECT_FALSE(GameApp::netManager().IsConnected()) << "the start opens no link";

    peer.Connect();
    peer.Settle();
    EXPECT_TRUE(GameApp::I()->IsLogin());

    peer.DropLinks();
    // The loss of the link is noticed some time after the drop, so the test pumps until the client
    // reports it.
    PumpUntil([] { return !GameApp::netManager().IsConnected(); });
    EXPECT_FALSE(GameApp::I()->IsLogin());
    EXPECT_THAT(log.TakeInfos(), IsSupersetOf({"连接服务器成功", "正在重新连接服务器"}));

    // The link comes up again, but a refusing reply must leave the player logged out.
    peer.Answer<CS_LOGIN_RSP>("ret: -1");
    peer.Connect();
    peer.Settle();
    EXPECT_FALSE(GameApp::I()->IsLogin());
}

TEST_F(GameAppTest, OnlyAnAcceptedUploadIsStampedAsSaved) {
    using GameProtocol2::CS_UPLOAD_GAME_DATA_RSP;
    // Hands a serialised reply straight to the receiving side, so no link is needed, and returns
    // the save stamp that results.
    const auto answer = [](int ret) {
        CS_UPLOAD_GAME_DATA_RSP rsp;
        rsp.set_ret(ret);
        GameApp::netManager().Receive().OnReceive(Protocol::CodeOf<decltype(rsp)>, rsp.SerializeAsString());
        return SqlManager::GetLastUpdateTime();
    };
    EXPECT_EQ(answer(-1), 0);
    EXPECT_EQ(answer(0), TimeTool::GetCurTime());
}

TEST_F(GameAppTest, TheFiftiethSystemMessagePushesTheOldestOut) {
    for (int line = 1; line <= 48; ++line) GameCache::AddSystemMessage(std::to_string(line));
    std::vector<std::pair<int, int>> eventsAndCounts;
    for (const int code : {GameEventCode::OnGetChatMessage, GameEventCode::OnRemoveTopChatMessage}) {
        // Copies the code into the handler, since the loop variable is gone when the events fire.
        // The count is read at the moment of the event.
        ZelvoGame::EventSystem::RegistEvent(
            code, [&, code] { eventsAndCounts.emplace_back(code, GameCache::GetMessageCount()); });
    }

    GameCache::AddSystemMessage("49");
    GameCache::AddSystemMessage("50");
    EXPECT_EQ(GameCache::GetMessage(0).ToString(), "[系统]:2");
    // Clears the list without raising an event, as the three recorded pairs show.
    GameCache::Init();
    EXPECT_THROW(GameCache::GetMessage(0), std::out_of_range);
    EXPECT_THAT(eventsAndCounts, ElementsAre(Pair(1, 49), Pair(1, 50), Pair(2, 49)));
}

}  // namespace
