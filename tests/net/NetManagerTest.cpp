/*
 * Checks the order in which NetManager delivers answers and pushes to registered callbacks,
 * including when a callback sends a request or throws. Note registers a callback that adds a word
 * to heard, so the list shows the delivery order.
 */
#include "net/NetManager.h"

#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using testing::ElementsAre;

namespace {

class NetManagerTest : public SessionFixture {
protected:
    void StartServices() override {
        SessionFixture::StartServices();
        Start<NetManager>();
        Note<SYNC_ADD_LEVEL>("level");
        Note<SYNC_ALL_DATA>("all");
    }

    template <class Message>
    void Note(const std::string& word) {
        NetManager::Receive().Regist([this, word](const Message&) { heard.push_back(word); });
    }

    std::vector<std::string> heard;
};

TEST_F(NetManagerTest, ARequestFromACallbackIsServedWholeBeforeTheNextCallback) {
    NetManager::Receive().Regist([](const CS_LOGIN_RSP& rsp) {
        if (!rsp.is_exist_player()) NetManager::Send().REGIST(Make<CS_REGIST_REQ>(R"(name: "林远")"));
    });
    Note<CS_LOGIN_RSP>("login");
    Note<CS_REGIST_RSP>("regist");

    NetManager::Send().LOGIN();
    // The first login callback sends the registration, whose pushes and answer are heard in full
    // before the second login callback adds its word.
    EXPECT_THAT(heard, ElementsAre("level", "all", "regist", "login"));
    EXPECT_EQ(role().name, "林远");
}

TEST_F(NetManagerTest, AFailingCallbackEndsTheRequestButNeverReachesTheSender) {
    session().onFailure = {};
    // This runs after the fixture's own callback for the same message, so "level" is heard but
    // neither "all" nor "regist" follows.
    NetManager::Receive().Regist([](const SYNC_ADD_LEVEL&) { throw std::runtime_error("a page broke"); });
    Note<CS_REGIST_RSP>("regist");

    NetManager::Send().REGIST();
    EXPECT_THAT(heard, ElementsAre("level"));
}

}  // namespace
