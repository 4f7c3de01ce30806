/*
 * Pushes server messages, written in protobuf's text format, at the chat, ranking and user stores
 * and checks what they keep, sort, cut or refuse. The fixture starts the stores and then connects
 * `peer`; each push is settled before a test reads the stores through their static accessors.
 * Refusals are read from the console lines. Lists of random targets count only as answers to a
 * request, so a handler counts those that arrive.
 */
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
    // The net manager comes first and the peer connects last, so that no message can arrive before
    // the stores are ready.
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

    // Doubled braces print as single ones: `Line(5, "x")` gives `messages { name: '林' msg: 'x'
    // time: 5 }`. Joined entries make one batch, since `messages` is a repeated field.
    static std::string Line(std::uint64_t time, std::string_view text, std::string_view name = "林") {
        return fmt::format("messages {{ name: '{}' msg: '{}' time: {} }}", name, text, time);
    }

    /// `count` lines that the chat would keep, one a second.
    static std::string Lines(int count) {
        std::string lines;
        for (int i = 1; i <= count; ++i) lines += Line(i, std::to_string(i));
        return lines;
    }

    /// `count` players under the list's field name.
    static std::string Roles(std::string_view field, int count) {
        std::string roles;
        for (int i = 1; i <= count; ++i)
            roles += fmt::format("{} {{ guid: {} name: '甲' score: {} }}", field, i, i);
        return roles;
    }

    /// Counts the lists of random targets that reach a handler.
    int& CountTargets() {
        ZelvoEngine_Chat::NetManager::I()->Receive().Regist(
            [this](const CS_RANK_GET_RANDOM_TARGET_RSP&) { ++targets; });
        return targets;
    }
    void AskForTargets(const std::string& answer) {
        // The answer is scripted before the question is sent, so that it is ready when the request
        // arrives.
        peer->Answer<CS_RANK_GET_RANDOM_TARGET_RSP>(answer);
        ZelvoEngine_Chat::NetManager::I()->Send().RANK_GET_RANDOM_TARGET();
        peer->Settle();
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
    int targets = 0;
};

TEST_F(OnlineStoresTest, AChatBatchIsFilteredAgainstTheLineBeforeIt) {
    Push<SYNC_CHAT_MESSAGE>(Line(0, "一") + Line(10, "二"));
    console.infos.clear();
    // The times are measured against 10, the last line kept before the batch, and not against each
    // other. "旧" at 10 is not later and goes; "卖外挂" is refused for its content, though 5 is too
    // early as well; the empty line goes; "三" at 20 stays, and so does "四", as 11 is still later
    // than 10.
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
    // The first line makes 100 and is only added: `+`. The next two each push out the oldest line
    // first: `-+` twice. That drops "1" and "2" and leaves "3" in front.
    Push<SYNC_CHAT_MESSAGE>(Line(100, "a") + Line(101, "b") + Line(102, "c"));
    EXPECT_EQ(calls, "+-+-+");
    EXPECT_EQ(ChatManager::messageCount(), 100);
    EXPECT_EQ(ChatManager::GetMessage(0).content, "3");
}

TEST_F(OnlineStoresTest, EndlessNamesAndLinesAreCutBetweenCharacters) {
    // Each of these characters takes three bytes in UTF-8, 15,000 in all, so a cut at a fixed byte
    // could split one.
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

    // Four billion does not fit a signed 32-bit number, so a narrower score could put guid 1 last.
    // The others tie on score, where level 9 goes before level 1; 3 and 2 tie on level too, and 3
    // comes first although it was sent later.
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

TEST_F(OnlineStoresTest, AListLongerThanItsStoreKeepsIsRefusedUnreadWithOneLine) {
    const int& delivered = CountTargets();
    // Each case is a push or an answer that must be refused, with the one error it leaves. The
    // lists have 101 entries, one over the limit; the last case is short enough but was never
    // asked for.
    const struct {
        std::function<void()> send;
        std::string refusal;
    } packed[] = {
        {[&] { Push<SYNC_CHAT_MESSAGE>(Lines(101)); },
         "条目超过100条,不处理:GameProtocol2.SYNC_CHAT_MESSAGE"},
        {[&] { Push<SYNC_RANK_ROLE_MESSAGE>(Roles("roles", 101)); },
         "条目超过100条,不处理:GameProtocol2.SYNC_RANK_ROLE_MESSAGE"},
        {[&] { Push<SYNC_ALL_DATA>("user { rank_count: 5 }" + Roles("rank_roles", 101)); },
         "条目超过100条,不处理:GameProtocol2.SYNC_ALL_DATA"},
        {[&] { AskForTargets(Roles("rank_roles", 101)); },
         "条目超过100条,不处理:GameProtocol2.CS_RANK_GET_RANDOM_TARGET_RSP"},
        {[&] { Push<CS_RANK_GET_RANDOM_TARGET_RSP>(Roles("rank_roles", 1)); },
         "未曾请求的回复,不处理:GameProtocol2.CS_RANK_GET_RANDOM_TARGET_RSP"},
    };
    for (const auto& [send, refusal] : packed) {
        send();
        EXPECT_THAT(console.errors, ElementsAre(refusal));
        console.errors.clear();
    }
    EXPECT_THAT(Chat(), IsEmpty());
    EXPECT_THAT(Ranking(), IsEmpty());
    // `SYNC_ALL_DATA` carried a user beside its long list, so the message is refused as a whole.
    EXPECT_FALSE(UserManager::user());
    EXPECT_EQ(delivered, 0);
}

TEST_F(OnlineStoresTest, ListsAsLongAsTheirStoresKeepAndTargetsAskedForAreTakenWhole) {
    const int& delivered = CountTargets();
    Push<SYNC_CHAT_MESSAGE>(Lines(100));
    EXPECT_EQ(ChatManager::messageCount(), 100);
    Push<SYNC_ALL_DATA>("user { rank_count: 5 }" + Roles("rank_roles", 100));
    EXPECT_EQ(Ranking().size(), 100u);
    EXPECT_EQ(UserManager::user().value().rank_count(), 5u);
    Push<SYNC_RANK_ROLE_MESSAGE>(Roles("roles", 99));
    EXPECT_EQ(Ranking().size(), 99u);

    AskForTargets(Roles("rank_roles", 100));
    // An empty list is still an answer and reaches the handler, hence two deliveries.
    AskForTargets("");
    EXPECT_EQ(delivered, 2);
    EXPECT_THAT(console.errors, IsEmpty());

    // One answer for each question: a third list was not asked for.
    Push<CS_RANK_GET_RANDOM_TARGET_RSP>(Roles("rank_roles", 1));
    EXPECT_EQ(delivered, 2);
    EXPECT_THAT(console.errors, ElementsAre(testing::StartsWith("未曾请求的回复")));
}

}  // namespace
}  // namespace GameProtocol2
