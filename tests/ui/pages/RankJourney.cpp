/*
 * Plays the ranking screens from the list to the result page against a scripted peer that stands
 * in for the server. The set-up captures a rival's save as text, starts the player afresh in
 * another folder, logs in and opens the ranking page. A test then queues an answer and taps, so
 * that the reply is ready when the client's request arrives. The rival's save travels in the fetch
 * reply with a seed and a ticket, and the client's battle report must come back sealed with that
 * same seed. Rows and tips are compared as the player reads them.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/text/AesTools.h"
#include "store/SqlManager.h"
#include "support/game/bot/SampleSave.h"
#include "support/net/ScriptedPeer.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/BasePage.h"

using testing::ElementsAre;

namespace {

/// The player 林远 logs in to a scripted server, which keeps the save of a seasoned rival.
class RankJourney : public ScreenFixture {
protected:
    using FetchRequest = GameProtocol2::CS_RANK_BATTLE_REQ;
    using Fetched = GameProtocol2::CS_RANK_BATTLE_RSP;
    using Report = GameProtocol2::CS_RANK_BATTLE_OVER_REQ;
    using Ruling = GameProtocol2::CS_RANK_BATTLE_OVER_RSP;
    using Targets = GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP;

    // Shared by ReplyWith, which hands it to the client, and Reports, which opens the client's
    // answer with it. A report sealed with another seed would not decrypt to the expected text.
    static constexpr std::int32_t Seed = 4711;
    // The colour markup belongs to the name, and the expected texts contain it unchanged.
    static constexpr const char* RivalName = "<color=#00FF00FF>白云</color>";
    // The list is ordered by score, not by the order in which SetUp pushes the roles: the rival
    // with 1200 comes first, the player with 1000 second.
    static constexpr const char* RivalRow = "RankPage/content/list/0";
    static constexpr const char* OwnRow = "RankPage/content/list/1";
    static constexpr const char* RandomButton = "RankPage/content/bottom/btnChallenge";
    static constexpr const char* FightButton = "RankInfoPage/content/bottom/btns/btnBattle";

    // The sample save is written before SetUp runs, so it is there for SetUp to read as the
    // rival's data.
    RankJourney() { Bot::WriteSampleSave(environment, clock, Bot::MidGame); }

    void SetUp() override {
        ScreenFixture::SetUp();
        // The rival's save has to be taken before the data folder changes below, because from then
        // on the store belongs to the player.
        rivalSave = Edited<GameLogic::DB_Role>(SqlManager::Test_GetJson(),
                                               [](auto& rival) { rival.name = RivalName; });
        // A separate folder keeps the new character apart from the sample save, so the player
        // starts at level 1 while the rival is far ahead.
        environment.dataFolder = folder.Path() / "player";
        Restart();
        CreateRole("林远");
        Restart();

        peer.emplace();
        // The answer is queued before the login request is sent, and Settle below lets both sides
        // exchange their messages.
        peer->Answer<GameProtocol2::CS_LOGIN_RSP>("type: 2 pas: 'issued'");
        peer->Connect();
        BasePage::netManager().Send().LOGIN(ScriptedPeer::Make<GameProtocol2::CS_LOGIN_REQ>("type: 2"));
        // The doubled braces are escapes for fmt::format, and the one single pair takes the
        // rival's name. The player's own entry shares guid 1 with the account, which is how the
        // page can tell it from the others.
        peer->Push<GameProtocol2::SYNC_ALL_DATA>(fmt::format(R"(
            user {{ guid: 1 rank_count: 10 rank_score: 1000 rank_gold: 50 }}
            rank_roles {{ guid: 1 name: '林远' lv: 1 score: 1000 }}
            rank_roles {{ guid: 2 name: '{}' lv: 45 score: 1200 }}
            rank_roles {{ guid: 3 name: '青山道人' lv: 12 score: 980 }}
            rank_roles {{ guid: 4 name: '沈听雨' lv: 9 score: 7 }})",
                                                             RivalName));
        peer->Settle();
        ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
        Tap("MainPage2/content/btns/btnRank");
    }

    void TearDown() override {
        // The peer goes first, while the screen and the network manager that it talks to are still
        // standing.
        peer.reset();
        ScreenFixture::TearDown();
    }

    /// The save with every record of one type changed.
    template <class Record>
    static std::string Edited(const std::string& save, const std::function<void(Record&)>& change) {
        bool isRead = false;
        const auto store = JsonSql::GetJsonSql(save, {}, isRead);
        for (auto record : store->Select<Record>()) {
            // The change is made to the loop's own copy of the record, so without Update the
            // returned text would be the same as the input.
            change(record);
            store->Update(record);
        }
        return store->ToString();
    }

    static Fetched ReplyWith(const std::string& save) {
        auto rsp = ScriptedPeer::Make<Fetched>("encrypted: 'ticket' score: 1200");
        // Seed and save are set by hand, since a JSON save put into the text format would need its
        // quotes escaped.
        rsp.set_seed(Seed);
        rsp.set_data(save);
        return rsp;
    }
    void Offer(const std::string& save) { peer->Answer(ReplyWith(save)); }

    /// A tap, and whatever the server answers.
    void Ask(std::string_view path) {
        Tap(path);
        peer->Settle();
    }

    /// The reports that the server has had, opened with the seed.
    std::vector<std::string> Reports() {
        // Each opened report is the outcome followed by the ticket of the fetch reply, so a win
        // with the ticket 'ticket' reads "winticket".
        std::vector<std::string> opened;
        for (const auto& report : peer->Received<Report>())
            opened.push_back(AesTools2::DecryptString(report.result(), Seed));
        return opened;
    }

    // Joins two labels of each row with a space, so that a whole list can be compared in one
    // expectation.
    std::vector<std::string> Rows(const std::string& list, const char* first, const char* second) const {
        std::vector<std::string> rows;
        for (int index = 0; index < RowCount(list); ++index) {
            const auto row = fmt::format("{}/{}/", list, index);
            rows.push_back(Text(row + first) + " " + Text(row + second));
        }
        return rows;
    }
    auto Standing() const {
        return Rows("RankPage/content/bottom/listContent", "lblName", "lblName/txtValue");
    }
    auto Outcome() const { return Rows("RankResultPage/content/rewards", "txtName", "txtCount"); }

    // Kept unchanged by the tests, which pass edited copies of it to Offer.
    std::string rivalSave;
    // Optional because the peer may only be built in SetUp, after the restarts, and must be gone
    // before the base class tears down.
    std::optional<ScriptedPeer> peer;
};

TEST_F(RankJourney, AWinIsSealedReportedReplayedAndScored) {
    // The rival has a mid-game save, so lifting the player to the late-game level makes him win.
    // The loss test leaves him at level 1.
    SetLevel(LevelType::Cultivation, Bot::LateGame);
    EXPECT_THAT(Standing(), ElementsAre("当前积分: 1000", "挑战次数: 10", "仙战积分: 50"));
    EXPECT_THAT(Rows("RankPage/content/list", "index/txtIndex", "txtName"),
                ElementsAre(fmt::format("1 Lv.45 {}", RivalName), "2 Lv.1 林远", "3 Lv.12 青山道人",
                            "4 Lv.9 沈听雨"));
    Wait(2);
    Shot("rank");

    // Discards what was logged so far, so that the check below covers the fetch alone.
    log.TakeInfos();
    // A rival whose battle plans hold no units must still open and be fought.
    Offer(Edited<GameLogic::DB_Battle_Plan>(rivalSave, [](auto& plan) { plan.battle_units.clear(); }));
    Ask(RivalRow);
    ASSERT_THAT(Pages(), ElementsAre("MainPage2", "RankPage", "RankInfoPage"));
    EXPECT_EQ(peer->Received<FetchRequest>().at(0).guid(), 2);
    // The fetched save passes through the store, and its role record must not end up in the log.
    EXPECT_THAT(log.TakeInfos(), testing::Each(testing::Not(testing::HasSubstr("DB_Role"))));
    EXPECT_EQ(Text("RankInfoPage/content/title/lblTitle"), RivalName);
    EXPECT_EQ(Text("RankInfoPage/content/title/txtLv"), ConfigManager::GetLevelName(Bot::MidGame));
    EXPECT_EQ(Text("RankInfoPage/content/bottom/listContent/0/lblName/txtValue"), "1200");
    EXPECT_EQ(RowCount("RankInfoPage/content/context/attr/list"), 26);
    Shot("rank-opponent");
    Tap("RankInfoPage/content/tabs/1");
    Shot("rank-opponent-skills");
    Tap("RankInfoPage/content/context/skill/list/0");
    Tap("CommonSkillInfoPage/content/common/btnClose");

    peer->Answer<Ruling>("score: 1012 target_score: 1190");
    Ask(FightButton);
    // The report is already with the server when the battle page has just opened, so the outcome
    // is settled before the replay is shown.
    EXPECT_THAT(Reports(), ElementsAre("winticket"));
    ASSERT_THAT(Pages(), ElementsAre("BattlePage"));
    // This arrives during the replay. The result page must still know the old 50 to show 50->55.
    peer->Push<GameProtocol2::SYNC_USER>("user { guid: 1 rank_count: 9 rank_score: 1012 rank_gold: 55 }");
    peer->Settle();

    WaitForPage("RankResultPage");
    EXPECT_THAT(Pages(), ElementsAre("BattlePage", "RankResultPage"));
    EXPECT_TRUE(IsShown("RankResultPage/content/win"));
    EXPECT_THAT(Outcome(), ElementsAre("仙战积分 50->55", "林远 1000+12->1012",
                                       fmt::format("{} 1200-12->1190", RivalName)));
    Shot("rank-win");

    Tap("RankResultPage/mask");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    // The page is opened anew to show that the standing now comes from the synchronised account.
    Tap("MainPage2/content/btns/btnRank");
    EXPECT_THAT(Standing(), ElementsAre("当前积分: 1012", "挑战次数: 9", "仙战积分: 55"));
}

TEST_F(RankJourney, ALossToARandomTargetLowersTheScore) {
    // An empty list of targets gives a tip and leaves the ranking page on top.
    peer->Answer<Targets>();
    Ask(RandomButton);
    EXPECT_EQ(Tip(), "找不到可以挑战的目标");
    EXPECT_EQ(Pages().back(), "RankPage");

    // The second score is above 2147483647, the largest signed 32-bit value, and must not turn
    // negative on its way to the screen.
    peer->Answer<Targets>(R"(rank_roles { guid: 8 name: '沈听雨' lv: 9 score: 7 }
                             rank_roles { guid: 9 name: '林远山高水' lv: 100 score: 4000000000 })");
    Ask(RandomButton);
    EXPECT_THAT(Rows("RankRandomPage/content/list", "txtName", "txtState"),
                ElementsAre("Lv.9 沈听雨 7", "Lv.100 林远山高水 4000000000"));
    Wait(2);
    Shot("rank-random");
    Offer(rivalSave);
    Ask("RankRandomPage/content/list/1");
    EXPECT_EQ(peer->Received<FetchRequest>().at(0).guid(), 9);

    // A refused report leaves the opponent's page open, so the same fight can be tried again. Both
    // attempts reach the server, hence two reports below.
    peer->Answer<Ruling>("ret: -3");
    Ask(FightButton);
    EXPECT_EQ(Tip(), "战斗产生异常:-3");
    peer->Answer<Ruling>("score: 992 target_score: 1208");
    Ask(FightButton);
    EXPECT_THAT(Reports(), ElementsAre("loseticket", "loseticket"));

    WaitForPage("RankResultPage");
    EXPECT_TRUE(IsShown("RankResultPage/content/lose"));
    // No account update was pushed, so the 50 stays as it was, while the score follows the ruling:
    // 992 - 1000 = -8.
    EXPECT_THAT(Outcome(), ElementsAre("仙战积分 50->50", "林远 1000-8->992"));
    Shot("rank-loss");
}

TEST_F(RankJourney, RandomTargetsThatNobodyAskedForOpenNothing) {
    const std::string targets = "rank_roles { guid: 8 name: '沈听雨' lv: 9 score: 7 }";
    peer->Push<Targets>(targets);
    peer->Settle();
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "RankPage"));

    // The same list opens the page once it answers a request, which shows that the push above was
    // ignored for being unrequested and not for its content.
    peer->Answer<Targets>(targets);
    Ask(RandomButton);
    EXPECT_THAT(Rows("RankRandomPage/content/list", "txtName", "txtState"), ElementsAre("Lv.9 沈听雨 7"));
}

TEST_F(RankJourney, ASlowServerTimesOutAndItsLateReplyStillCounts) {
    // Nothing is queued, so the request stays open. The loading page is still there after 2.8
    // seconds and gone after 3.2, which puts the limit between them.
    Ask(RivalRow);
    Wait(2.8);
    EXPECT_EQ(Pages().back(), "NetLoadingPage");
    Shot("rank-waiting");
    Wait(0.4);
    EXPECT_EQ(Tip(), "请求数据超时");
    EXPECT_EQ(Pages().back(), "RankPage");

    // The late save still opens the opponent, but a ruling without a fight must not bring up a
    // result page.
    peer->Push(ReplyWith(rivalSave));
    peer->Push<Ruling>("score: 1012");
    peer->Settle();
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "RankPage", "RankInfoPage")) << "nothing was fought yet";
}

TEST_F(RankJourney, AnOpponentThatCannotBeBuiltIsRefused) {
    peer->Answer<Fetched>("ret: -2");
    Ask(RivalRow);
    EXPECT_EQ(Tip(), "挑战目标错误:-2");

    // No level table reaches this far, so the save parses but the opponent cannot be built from
    // it.
    const auto beyondTheTables = [](auto& record) { record.lv = 1'000'000; };
    // Neighbouring cases expect different tips, so a tip left over from the round before could not
    // pass for the new one.
    const std::pair<std::string, const char*> refusals[] = {
        {"{ not a save", "挑战目标错误,角色不存在"},
        {Edited<GameLogic::DB_Level>(rivalSave, beyondTheTables), "挑战目标错误,构建失败"},
        {"{}", "挑战目标错误,角色不存在"},
        {Edited<GameLogic::DB_Pet>(rivalSave, beyondTheTables), "挑战目标错误,构建失败"},
    };
    for (const auto& [save, tip] : refusals) {
        Offer(save);
        Ask(RivalRow);
        EXPECT_EQ(Tip(), tip);
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "RankPage"));
        EXPECT_FALSE(log.TakeErrors().empty());
    }
}

TEST_F(RankJourney, NothingIsSentForOneselfOrWithoutChallenges) {
    Ask(OwnRow);
    EXPECT_EQ(Tip(), "不能查询自己");
    EXPECT_THAT(peer->Received<FetchRequest>(), testing::IsEmpty());

    // Without an account the number of challenges counts as 0. Looking at a rival still works, and
    // the refusal comes with the fight button.
    peer->Push<GameProtocol2::SYNC_USER>();  // No account at all.
    Offer(rivalSave);
    Ask(RivalRow);
    Ask(FightButton);
    EXPECT_EQ(Tip(), "已经没有挑战次数了");
    EXPECT_THAT(Reports(), testing::IsEmpty());

    Tap("RankInfoPage/content/title/btnClose");
    EXPECT_THAT(Standing(), ElementsAre("当前积分: 0", "挑战次数: 0", "仙战积分: 0"));
    Wait(2);
    Ask(RandomButton);
    EXPECT_EQ(Tip(), "已经没有挑战次数了");
    EXPECT_THAT(peer->Received<GameProtocol2::CS_RANK_GET_RANDOM_TARGET_REQ>(), testing::IsEmpty());
}

}  // namespace
