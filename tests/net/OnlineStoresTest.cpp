#include <fmt/format.h>

#include "core/text/Utf8.h"
#include "net/online/OnlineServices.h"
#include "support/config/ConfigFixture.h"
#include "support/net/ScriptedPeer.h"
#include "support/protocol/ConsoleLines.h"

namespace GameProtocol2 {
namespace {

using namespace ZelvoEngine_Chat;
using testing::ElementsAre;
using testing::IsEmpty;

class OnlineStoresTest : public ConfigFixture {
protected:
    void StartServices() override {
        ConfigFixture::StartServices();
        ZelvoEngine_Chat::NetManager::Create();
        Start<ChatManager>().Init();
        Start<RankManager>().Init();
        Start<UserManager>().Init();
        peer = &Start<ScriptedPeer>();
        peer->Connect();
    }

    template <class Message>
    void Push(const std::string& fields) {
        peer->Push<Message>(fields);
        peer->Settle();
    }

    static std::string Line(std::uint64_t time, std::string_view text, std::string_view name = "林") {
        return fmt::format("messages {{ name: '{}' msg: '{}' time: {} }}", name, text, time);
    }

    static std::vector<std::string> Chat() {
        std::vector<std::string> lines;
        for (int i = 0; i < ChatManager::messageCount(); ++i)
            lines.push_back(ChatManager::GetMessage(i).ToString());
        return lines;
    }

    static std::vector<std::int64_t> Ranking() {
        std::vector<std::int64_t> guids;
        for (const auto& role : RankManager::GetList()) guids.push_back(role.guid());
        return guids;
    }

    ConsoleLines console;
    ScriptedPeer* peer = nullptr;
};

TEST_F(OnlineStoresTest, AChatBatchIsFilteredAgainstTheLineBeforeIt) {
    Push<SYNC_CHAT_MESSAGE>(Line(0, "一") + Line(10, "二"));
    console.infos.clear();
    Push<SYNC_CHAT_MESSAGE>(Line(10, "旧") + Line(5, "卖外挂") + Line(30, "") + Line(20, "三") +
                            Line(11, "四"));

    EXPECT_THAT(Chat(), ElementsAre("[林]:一", "[林]:二", "[林]:三", "[林]:四"));
    EXPECT_THAT(console.infos,
                ElementsAre("收到超时消息,不处理", "收到非法聊天内容,不处理", "收到空消息,不处理"));
    EXPECT_THROW(ChatManager::GetMessage(-1), std::out_of_range);
}

TEST_F(OnlineStoresTest, AFullChatDropsItsOldestLineBeforeAnnouncingTheNewOne) {
    std::string backlog;
    for (int i = 1; i <= 99; ++i) backlog += Line(i, std::to_string(i));
    Push<SYNC_CHAT_MESSAGE>(backlog);

    std::string calls;
    ChatManager::SetAction([&] { calls += '-'; }, [&] { calls += '+'; });
    Push<SYNC_CHAT_MESSAGE>(Line(100, "a") + Line(101, "b") + Line(102, "c"));
    EXPECT_EQ(calls, "+-+-+");
    EXPECT_EQ(ChatManager::messageCount(), 100);
    EXPECT_EQ(ChatManager::GetMessage(0).content, "3");
}

TEST_F(OnlineStoresTest, EndlessNamesAndLinesAreCutBetweenCharacters) {
    const std::string flood = Utf8::Encode(std::u32string(5000, U'长'));
    Push<SYNC_CHAT_MESSAGE>(Line(1, flood, flood));
    Push<SYNC_RANK_ROLE_MESSAGE>("roles { name: '" + flood + "' }");

    EXPECT_EQ(ChatManager::GetMessage(0).content, Utf8::Left(flood, ChatManager::MaxContentLength));
    EXPECT_EQ(ChatManager::GetMessage(0).name, Utf8::Left(flood, MaxNameLength));
    EXPECT_EQ(RankManager::GetList().at(0).name(), Utf8::Left(flood, MaxNameLength));
}

TEST_F(OnlineStoresTest, PushesReplaceTheRankingAndTheUser) {
    EXPECT_THAT(Ranking(), IsEmpty());
    EXPECT_FALSE(UserManager::user());

    Push<SYNC_ALL_DATA>(R"(
        user { rank_count: 5 }
        rank_roles { guid: 4 score: 10 lv: 1 }
        rank_roles { guid: 2 score: 10 lv: 9 }
        rank_roles { guid: 3 score: 10 lv: 9 }
        rank_roles { guid: 1 score: 4000000000 })");
    EXPECT_THAT(Ranking(), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(UserManager::user().value().rank_count(), 5u);

    Push<SYNC_RANK_ROLE_MESSAGE>("roles { guid: 7 }");
    Push<SYNC_USER>("user { rank_count: 4 }");
    EXPECT_THAT(Ranking(), ElementsAre(7));
    EXPECT_EQ(UserManager::user().value().rank_count(), 4u);
}

}  // namespace
}  // namespace GameProtocol2
