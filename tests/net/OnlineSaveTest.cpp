/*
 * Follows a player's save and name from the local store to a scripted server and back. The fixture
 * adds the online services to a normal session but leaves `peer` unconnected, so that each test
 * decides when the link comes up. Tests change the role, let frames and seconds pass, settle the
 * peer and then count the requests it has received. The last test goes the other way and feeds an
 * uploaded save back through a login answer.
 */
#include "net/frame/OnlineFrames.h"
#include "net/online/OnlineServices.h"
#include "support/game/SessionFixture.h"
#include "support/net/ScriptedPeer.h"
#include "support/protocol/ConsoleLines.h"

namespace GameProtocol2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class OnlineSaveTest : public SessionFixture {
protected:
    void StartServices() override {
        SessionFixture::StartServices();
        Start<ZelvoEngine_Chat::OnlineServices>();
        peer = &Start<ScriptedPeer>();
    }

    static ZelvoEngine_Chat::NetManager& online() { return *ZelvoEngine_Chat::NetManager::I(); }

    /// Changes the role, lets that many seconds pass before the frame that saves it, and returns all uploads.
    std::vector<CS_UPLOAD_GAME_DATA_REQ> SaveStones(std::uint32_t stones, std::int64_t seconds) {
        role().ls = stones;
        gameData().UpdateData(role());
        Jump(seconds);
        peer->Settle();
        return peer->Received<CS_UPLOAD_GAME_DATA_REQ>();
    }

    ConsoleLines console;
    ScriptedPeer* peer = nullptr;
};

TEST_F(OnlineSaveTest, EverySignInAnnouncesTheRolesNameIfThereIsALink) {
    SignIn();
    // Offline, as the game plays, nothing is wrong.
    EXPECT_THAT(console.errors, IsEmpty());

    peer->Connect();
    SignIn();
    peer->Settle();
    EXPECT_THAT(peer->Received<CS_SET_NAME_REQ>(),
                ElementsAre(testing::Property(&CS_SET_NAME_REQ::name, "林远")));
}

TEST_F(OnlineSaveTest, TheSaveIsUploadedInPlainTextAtMostOnceAMinute) {
    SignIn();
    RunFrame();
    peer->Connect();

    // The counts cover all uploads so far. The first save goes at once; the second comes exactly
    // 60 seconds later and is held back; the third, at 61 seconds, is sent and makes two.
    const auto uploads = SaveStones(1, 0);
    ASSERT_THAT(uploads, SizeIs(1));
    EXPECT_EQ(uploads[0].game_data(), SqlManager::Test_GetJson());
    EXPECT_THAT(SaveStones(2, 60), SizeIs(1));
    EXPECT_THAT(SaveStones(3, 1), SizeIs(2));
}

/// The time since the last upload is told only once there was one: it used to be counted from 1970.
TEST_F(OnlineSaveTest, TheTimeSinceTheLastUploadIsToldOnlyOnceThereWasOne) {
    const auto intervals = [this] {
        auto lines = log.TakeInfos();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("上次存档间隔"); });
        return lines;
    };
    SignIn();
    role().ls = 1;
    gameData().UpdateData(role());
    Jump(0);
    EXPECT_THAT(intervals(), IsEmpty());

    peer->Connect();
    ASSERT_THAT(SaveStones(2, 0), SizeIs(1));
    // Called only to empty the log, so that the check below sees just the line of the next save.
    intervals();
    SaveStones(3, 30);
    EXPECT_THAT(intervals(), ElementsAre("上次存档间隔:30"));
}

TEST_F(OnlineSaveTest, WhatNoFrameCanHoldIsLoggedOnceAndEveryRequestIsStillAnswered) {
    SignIn();
    // The name alone is one byte over the limit, so neither the name request nor the save, which
    // contains the name, fits a message.
    const std::string longName(ZelvoEngine_Chat::Net::NetConst::MessageMaxLength + 1, 'a');
    role().name = longName;
    gameData().UpdateData(role());
    Restart();
    EXPECT_EQ(SignIn().role().name(), longName) << "without a link";

    // Each minute the save tries to upload itself again, and each sign-in to send the name.
    peer->Connect();
    for (int minute = 0; minute < 3; ++minute) {
        EXPECT_EQ(SignIn().role().name(), longName) << "with a link";
        Jump(61);
    }
    peer->Settle();
    EXPECT_THAT(peer->Received<CS_SET_NAME_REQ>(), IsEmpty());
    EXPECT_THAT(peer->Received<CS_UPLOAD_GAME_DATA_REQ>(), IsEmpty());
    // Three rounds failed, yet each kind of message left one error.
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAre(HasSubstr("name"), HasSubstr("upload")));

    // Once the messages fit again, they go.
    role().name = "林远";
    gameData().UpdateData(role());
    Jump(61);
    SignIn();
    peer->Settle();
    EXPECT_THAT(peer->Received<CS_SET_NAME_REQ>(), SizeIs(1));
    EXPECT_THAT(peer->Received<CS_UPLOAD_GAME_DATA_REQ>(), SizeIs(1));
}

TEST_F(OnlineSaveTest, AnUploadedSaveIsRestoredAtALaterLoginAndStays) {
    SignIn();
    peer->Connect();
    CS_LOGIN_RSP copy;
    copy.set_game_data(SaveStones(777, 0).at(0).game_data());
    // The local save now holds 5 and the copy 777, so the stones tell which of the two is in
    // force.
    SaveStones(5, 0);

    Restart();
    std::vector<bool> restored;
    online().Receive().Regist(
        [&](const CS_LOGIN_RSP& rsp) { restored.push_back(SqlManager::SaveServerData(rsp.game_data())); });
    peer->Connect();

    // An empty object is not taken as a save: `SaveServerData` returns false, one error is logged
    // and the local 5 stays.
    peer->Answer<CS_LOGIN_RSP>("game_data: '{}'");
    online().Send().LOGIN();
    peer->Settle();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(SignIn().role().ls(), 5u);

    peer->Answer(copy);
    online().Send().LOGIN();
    peer->Settle();
    EXPECT_THAT(restored, ElementsAre(false, true));
    EXPECT_EQ(SignIn().role().ls(), 777u);

    // After one more frame and a restart, 777 means that the restored save reached the store.
    RunFrame();
    Restart();
    EXPECT_EQ(SignIn().role().ls(), 777u);
}

}  // namespace
}  // namespace GameProtocol2
