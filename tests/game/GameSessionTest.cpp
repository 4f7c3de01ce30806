/*
 * Drives a session through requests, direct calls and frames, and compares what it pushes, stores
 * and logs. Each test starts signed in with an empty list of deliveries, so the messages of the
 * sign-in do not mix with its own. Code that has to run inside a request is hung on a spare one
 * through OnSpareRequest, and that request is then sent. Restart serves where a test needs the
 * state before a sign-in or wants to see what was saved.
 */
#include "game/Amounts.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using namespace testing;

namespace {

class GameSessionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        delivered.clear();
    }

    /// Runs `work` as the handler of a request that has none of its own.
    static void OnSpareRequest(const ::Action& work) {
        MessageHandle::BATTLE_PLAN_UP_GF().Add([work](const auto&) {
            work();
            return CS_BATTLE_PLAN_UP_GF_RSP();
        });
    }

    static std::vector<std::int64_t> LearnSkills() {
        return {Put(DB_Skill(role().guid, Skill::Firestorm))->guid,
                Put(DB_Skill(role().guid, Skill::Slash))->guid};
    }
};

TEST_F(GameSessionTest, RequestsThatCannotBeServedGetNoResponse) {
    EXPECT_EQ(Fail(3, ""), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("未处理的Code:3"));
    EXPECT_NE(SendFailing(CS_BATTLE_PLAN_UP_SKILL_REQ()), "");
    EXPECT_NE(Fail(MC_CS_REGIST, "\x0a\x7f"), "");

    Restart();
    // Nobody is signed in after Restart, so role() throws inside the handler and its message comes
    // back through SendFailing.
    OnSpareRequest([] { role(); });
    EXPECT_THAT(SendFailing(CS_BATTLE_PLAN_UP_GF_REQ()), HasSubstr("signed in"));
}

TEST_F(GameSessionTest, WhatAHandlerChangedBeforeItThrewStaysChangedAndPushed) {
    OnSpareRequest([] {
        role().ls = 7;
        gameData().UpdateData(role());
        throw std::runtime_error("halfway");
    });
    EXPECT_EQ(SendFailing(CS_BATTLE_PLAN_UP_GF_REQ()), "halfway");
    EXPECT_EQ(Pushed<SYNC_UPDATE_ROLE>().at(0).role().ls(), 7u);
    Restart();
    EXPECT_EQ(SignIn().role().ls(), 7u);
}

TEST_F(GameSessionTest, EachChangeIsPushedWithItsWholeRecord) {
    const auto item = gameData().Add(DB_Item(role().guid, Item::Herb, 4));
    item->count = 9;
    // Plan 2 does not exist yet, so GetBattlePlan adds and pushes it before UpdateData pushes it
    // again. The bare assignment to `count` pushes nothing; the 9 is first seen in the deletion,
    // which carries the whole record and not just its guid.
    gameData().UpdateData(*gameData().GetBattlePlan(2));
    gameData().Remove(*item);
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_ITEM", "SYNC_ADD_EQUIP_PLAN", "SYNC_UPDATE_EQUIP_PLAN",
                                      "SYNC_DELETE_ITEM"));
    EXPECT_THAT(Pushed<SYNC_DELETE_ITEM>().at(0).list(), ElementsAre(Property(&PB_ITEM::count, 9)));

    delivered.clear();
    session().SyncAddData(role());
    gameData().UpdateData(session().user());
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("该Message不属于任何Sync协议的消息:", _));
    EXPECT_THROW(session().SyncAddData(DB_Clan()), std::out_of_range);
}

TEST_F(GameSessionTest, ASignInFromInsideARequestLeavesThatRequestsRecordsAlive) {
    OnSpareRequest([] {
        // This reference into the records of the first sign-in is held across a second one. The
        // long name lives in heap memory, so a record destroyed too early is more likely to show
        // when the name is read again.
        auto& held = role();
        held.name = "a name too long for a string's own buffer";
        session().ReceiveMessage(MC_CS_LOGIN, "");
        EXPECT_NE(&held, &role());
        EXPECT_EQ(held.name, "a name too long for a string's own buffer");
    });
    Send<CS_BATTLE_PLAN_UP_GF_REQ>();
}

TEST_F(GameSessionTest, SendAllReachesEverySessionAndTimedActionsRunEachFrame) {
    // The same session stands in the list twice, so each SendAll delivers two messages. The action
    // repeats every second and runs twice within 2.5 seconds, which makes 2 x 2 = 4.
    const std::array sessions = {&session(), &session()};
    session().timerAcions.emplace_back(1.f, [&] { GameSession::SendAll(sessions, SYNC_ADD_ITEM()); });
    Wait(2.5);
    EXPECT_THAT(Pushed<SYNC_ADD_ITEM>(), SizeIs(4));
}

TEST_F(GameSessionTest, ThePlayerStandsInSlotSevenAmongThePlansCompanions) {
    EXPECT_EQ(session().GetBattleFormation().ActiveCount(), 1);
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_EQUIP_PLAN"));

    const auto pet = Put(DB_Pet::SimpleRandom(role().guid, Monster::Wolf))->guid;
    DB_Share imprint(role().guid);
    imprint.name = "苏晚";
    imprint.attrs = {{1, 50}};
    const auto share = Put(imprint)->guid;
    const auto skills = LearnSkills();

    const auto plan = gameData().GetBattlePlan(0);
    // The 0 and the 404 name no skill and are dropped, so Slash, second here, becomes the first
    // battle skill.
    plan->skills = {0, skills[1], 404, skills[0]};
    using enum FormationUnitType;
    // Of these five only slots 0 and 9 are filled: slot 7 belongs to the player, 404 is no pet's
    // guid and 5 is no known unit type. With the player that makes three active members.
    plan->battle_units = {
        {0, Pet, pet}, {9, Share, share}, {7, Pet, pet}, {1, Pet, 404}, {2, FormationUnitType{5}, pet}};

    const auto formation = session().GetBattleFormation();
    const auto& slots = formation.GetMembers();
    ASSERT_EQ(formation.ActiveCount(), 3);
    EXPECT_EQ(slots[0]->monsterId, Monster::Wolf);
    EXPECT_EQ(slots[9]->roleName, "苏晚");
    EXPECT_EQ(slots[7]->roleName, "林远");
    ASSERT_THAT(slots[7]->battleSkills, SizeIs(2));
    EXPECT_EQ(slots[7]->battleSkills[0]->skillConfig->Id, Skill::Slash);
    EXPECT_EQ(session().GetShareBattleFormation().ActiveCount(), 1);

    plan->battle_units.emplace_back(0, Share, share);
    EXPECT_ANY_THROW(session().GetBattleFormation());
}

TEST_F(GameSessionTest, OnlyWornEquipmentAndPractisedGongFaAddToTheLevelsAttributes) {
    const auto health = [] {
        return session().GetMergeBattleAttr()[BattleAttrType::Health].GetModifiedValue();
    };
    SetLevel(LevelType::Cultivation, 3);
    const auto equip = Put(DB_Equip(role().guid));
    equip->attrs.emplace_back(equip->guid, 1, 1, 1);
    const auto gongFa = Put(DB_GongFa(role().guid, GongFa::IronBody));
    gongFa->exp = MaxAmount;
    // The equipment and the gongFa exist but are not in use yet, so only level 3 counts: 3000.
    // Wearing the piece adds 1000, and the gongFa, in either position, another 2000.
    EXPECT_EQ(health(), 3000);

    equip->equip_guid = role().guid;
    EXPECT_EQ(health(), 4000);
    for (const auto type : {GongFaEquipType::Main, GongFaEquipType::Less}) {
        gongFa->equip_type = type;
        EXPECT_EQ(health(), 6000);
    }
}

TEST_F(GameSessionTest, AWinCountsForTasksBeforeTheSkillsGetTheirPractice) {
    PutRows("TaskInfo", R"({"Id": 1001001, "Target": "3,2,0|3,5,0"})");
    session().OnBattleOver(true);
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_TASK")) << "a missing plan is not made";

    const auto skills = LearnSkills();
    gameData().GetBattlePlan(0)->skills = {skills[0], 0, skills[1]};
    // Only 6 short of the limit, while the two battles bring 8, as the other skill shows: the sum
    // has to stop at MaxAmount.
    gameData().Find<DB_Skill>(skills[1])->exp = MaxAmount - 6;
    delivered.clear();
    session().OnBattleOver(true);
    // A defeat still gives the skills practice but sends no task update, hence five pushes and not
    // six.
    session().OnBattleOver(false);

    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_TASK", "SYNC_UPDATE_SKILL", "SYNC_UPDATE_SKILL",
                                      "SYNC_UPDATE_SKILL", "SYNC_UPDATE_SKILL"));
    EXPECT_EQ(Pushed<SYNC_UPDATE_TASK>()[0].list(0).battle_win_count(), 2u);
    EXPECT_EQ(gameData().Find<DB_Skill>(skills[0])->exp, 8u);
    EXPECT_EQ(gameData().Find<DB_Skill>(skills[1])->exp, MaxAmount);
}

TEST_F(GameSessionTest, EachCraftCountsForItsOwnTasks) {
    session().Task_OnAlchemySuc();
    session().Task_OnCollectPlant();
    session().Task_ForgingSuc();
    std::vector<std::string> tasks;
    for (auto& push : Pushed<SYNC_UPDATE_TASK>()) {
        // The guid is made when the task is, so it is cleared before the texts are compared with
        // fixed ones.
        push.mutable_list(0)->clear_guid();
        tasks.push_back(push.list(0).ShortDebugString());
    }
    EXPECT_THAT(tasks, ElementsAre("config_id: 1001002 alchemy_suc_count: 1",
                                   "config_id: 1001003 collect_plant_count: 1",
                                   "config_id: 1001004 forging_suc_count: 1"));
}

}  // namespace
