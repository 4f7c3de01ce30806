/*
 * Drives the test commands that hand out, wipe and fight with whatever a player can own, mostly
 * through Command, which sends one numbered type with two arguments. Results are compared with the
 * config tables through Held and Rows, so the tests do not depend on how many rows there are. The
 * pushes are compared as runs, because a bulk command sends one per record. The last two tests
 * cover sparring, one form of which reads its opponent from the save file.
 */
#include <set>

#include "game/handlers/TestHandle.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/BattleRecords.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::IsEmpty;
using testing::Key;
using testing::Le;
using testing::Lt;
using testing::Not;
using testing::Property;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class TestRequests : public SessionFixture {
protected:
    using Type = TestCommonType;

    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        // Makes sure that the plan exists before a test begins, so its creation does not show up
        // among a command's own pushes.
        gameData().GetBattlePlan(0);
    }

    CS_TEST_COMMON_RSP Command(Type type, std::uint32_t arg1 = 0, std::uint32_t arg2 = 0) {
        const auto rsp = Send<CS_TEST_COMMON_REQ>("type: {} arg1: {} arg2: {}", ToInt(type), arg1, arg2);
        EXPECT_EQ(rsp.type(), ToInt(type));
        return rsp;
    }

    /// The names of the pushes, with each run of one name told once.
    std::vector<std::string> PushRuns() const {
        auto names = Pushes();
        // Only neighbouring repeats are dropped. A name that comes back after another one is
        // listed again, as SYNC_ADD_ITEM is in the test that hands out everything.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

    template <class Record>
    static std::size_t Held() {
        return gameData().FindAll<Record>().size();
    }
    template <class Row>
    static std::size_t Rows() {
        return ConfigManager::GetConfigs<Row>().size();
    }
};

TEST_F(TestRequests, AnAdvertPaysTheStonesThatItReports) {
    for (int i = 0; i < 100; ++i) {
        const auto before = role().ls;
        const auto amount = Command(Type::Ads_GetRandomLs).arg1();
        ASSERT_THAT(amount, AllOf(Ge(1000u), Lt(5000u)));
        // The pushed role is compared, not just the live one, so the client is shown to hear of
        // the same amount that the answer reports.
        ASSERT_EQ(Pushed<SYNC_UPDATE_ROLE>().at(0).role().ls(), before + amount);
    }
}

TEST_F(TestRequests, AnAdvertPaysAFewMaterialsOrPills) {
    std::map<std::uint32_t, std::uint32_t> paid;
    for (int i = 0; i < 100; ++i) {
        const auto rewards = Command(Type::Ads_GetRandomItem).rewards();
        std::set<std::uint32_t> items;
        for (const auto& reward : rewards) {
            // A set refuses a second entry for the same item, so this fails if one answer lists an
            // item twice.
            ASSERT_TRUE(items.insert(reward.arg1()).second) << "picks of one item are merged";
            paid[reward.arg1()] += reward.arg2();
        }
        ASSERT_THAT(items, SizeIs(AllOf(Ge(1u), Le(3u))));
    }

    // A hundred answers are gathered before the kinds are compared, since one answer holds at most
    // three of the ten. Their sums must then match the bag.
    EXPECT_THAT(
        paid, UnorderedElementsAre(Key(Item::Herb), Key(Item::Fang), Key(Item::Iron), Key(Item::Silver),
                                   Key(Item::Gold), Key(Item::Shard), Key(Item::PetPill), Key(Item::ExpPill),
                                   Key(Item::BreakthroughPill), Key(Item::Seedling)));
    for (const auto& [item, count] : paid) EXPECT_EQ(CountOf(item), count);
}

TEST_F(TestRequests, GiftsStopAtTheLargestAmount) {
    // Starting one below the limit means that any gift larger than 1 would pass it.
    role().ls = role().plant_add_time = MaxAmount - 1;

    Command(Type::Ads_GetRandomLs);
    Command(Type::GetPlantTime);
    // The largest 32-bit number is asked for, and the new stack must be cut to MaxAmount.
    Command(Type::GetTargetItem, Item::Gift, 0xFFFFFFFF);

    EXPECT_EQ(role().ls, MaxAmount);
    EXPECT_EQ(role().plant_add_time, MaxAmount);
    EXPECT_EQ(CountOf(Item::Gift), MaxAmount);
}

TEST_F(TestRequests, EverythingCanBeHadAndWipedAndTheGameGoesOn) {
    Put(DB_Skill(role().guid, Skill::Slash));
    SetLevel(LevelType::Cultivation, 2, 50);

    Send<CS_TEST_ALL_FUNC_REQ>();
    EXPECT_THAT(PushRuns(), ElementsAre("SYNC_UPDATE_LEVEL", "SYNC_ADD_SKILL", "SYNC_ADD_ITEM",
                                        "SYNC_UPDATE_ITEM", "SYNC_ADD_ITEM", "SYNC_ADD_PET"));
    EXPECT_EQ(gameData().GetRoleLevel(), TopLevel);
    EXPECT_EQ(gameData().GetExp(LevelType::Cultivation), 0u);
    // One skill was held beforehand, so a total equal to the number of rows shows that it was not
    // added twice.
    EXPECT_EQ(Held<DB_Skill>(), Rows<SkillConfig>());
    EXPECT_EQ(Held<DB_Pet>(), Rows<MonsterInfoConfig>());
    EXPECT_EQ(CountOf(Item::Gift), 101u);
    // At the top level, adding another must change nothing.
    Command(Type::AddLevel);
    EXPECT_EQ(gameData().GetRoleLevel(), TopLevel);

    Send<CS_TEST_CLEAR_All_REQ>();
    EXPECT_THAT(PushRuns(), ElementsAre("SYNC_DELETE_LEVEL", "SYNC_DELETE_ITEM", "SYNC_DELETE_SKILL",
                                        "SYNC_DELETE_GONGFA", "SYNC_DELETE_PET"));
    // The wipe removed the level records, and a battle must bring back what it needs, which is why
    // an added level is the first push.
    EXPECT_TRUE(Send<CS_BATTLE_MONSTER_REQ>().has_record());
    EXPECT_EQ(Pushes().at(0), "SYNC_ADD_LEVEL");
}

TEST_F(TestRequests, EachCommandTouchesItsOwnRecords) {
    const auto plantTime = role().plant_add_time;
    // The order matters. Clearing the bag first makes the next command send additions only, pets
    // are given before they are cleared, and adding a level after the clearing creates the record
    // and then raises it to 2. A target item without arguments and the types 0 and 17 do nothing.
    const std::pair<Type, std::vector<std::string>> commands[] = {
        {Type::ClearAllItem, {"SYNC_DELETE_ITEM"}},
        {Type::GetAllItem, {"SYNC_ADD_ITEM"}},
        {Type::GetAllPet, {"SYNC_ADD_PET"}},
        {Type::ClearAllPet, {"SYNC_DELETE_PET"}},
        {Type::ClearLevel, {"SYNC_DELETE_LEVEL"}},
        {Type::AddLevel, {"SYNC_ADD_LEVEL", "SYNC_UPDATE_LEVEL"}},
        {Type::GetPlantTime, {"SYNC_UPDATE_ROLE"}},
        {Type::RandomEquip, {"SYNC_UPDATE_ROLE"}},
        {Type::GetLs, {"SYNC_UPDATE_ROLE"}},
        {Type::GetTargetItem, {}},
        {Type{0}, {}},
        {Type{17}, {}},
    };
    for (const auto& [type, pushes] : commands) {
        Command(type);
        EXPECT_EQ(PushRuns(), pushes) << ToInt(type);
    }
    EXPECT_EQ(gameData().GetRoleLevel(), 2u);
    EXPECT_EQ(role().plant_add_time, plantTime + 72000);
    EXPECT_EQ(role().ls, 100000u);
    Command(Type::ClearLs);
    EXPECT_EQ(role().ls, 0u);
}

TEST_F(TestRequests, TheOlderCodesFillAndEmptyTheBag) {
    Send<CS_TEST_GET_ALL_ITEM_REQ>();
    Send<CS_TEST_GET_ITEM_REQ>("config_id: {} count: 5", Item::Iron);
    // Filling the bag gives 100 of the item and the second request adds 5.
    EXPECT_EQ(CountOf(Item::Iron), 105u);
    Send<CS_TEST_CLEAR_ALL_ITEM_REQ>();

    const auto rewards = Send<CS_GET_REWARDS_REQ>().rewards();
    // The bag was emptied just before, so the number of item records must equal the number of
    // rewards: at least one, but fewer than there are item rows.
    EXPECT_THAT(rewards, SizeIs(AllOf(Gt(0u), Lt(Rows<ItemInfoConfig>()), Held<DB_Item>())));
    for (const auto& reward : rewards)
        EXPECT_THAT(CountOf(reward.arg1()), AllOf(reward.arg2(), Ge(2u), Le(4u)));

    Send<CS_CLEAR_ITEM_REQ>();
    Send<CS_TEST_RANDOM_EQUIP_REQ>();
    Send<CS_TEST_RANDOM_GONGFA_REQ>();
    // Checked after the two random commands, so they must not put anything into the emptied bag
    // either.
    EXPECT_EQ(Held<DB_Item>(), 0u);

    Send<CS_TEST_GET_ALLSKILL_REQ>();
    EXPECT_THAT(Pushes(), SizeIs(Rows<SkillConfig>()));

    TestHandle handle;
    // BUY_GOODS is called directly on a handler of the test's own, which is given the session here
    // before its first use.
    handle.Init(session());
    EXPECT_EQ(handle.BUY_GOODS(Make<CS_BUY_GOODS_REQ>("goods_id: 404")).ret(), -1);
    EXPECT_THAT(handle.BUY_GOODS(Make<CS_BUY_GOODS_REQ>("goods_id: {} count: 3", Item::Gold)).rewards(),
                SizeIs(1));
    EXPECT_EQ(CountOf(Item::Gold), 3u);
}

TEST_F(TestRequests, ThePlayerSparsWithCopiesOfItselfForNothing) {
    SqlManager::WriteAllText(SqlManager::SavePath, "{}");
    // With no role to copy, the command still answers, just without a record. The last case below
    // sends it again and does get a copy, so the save must hold the role by then.
    EXPECT_FALSE(Command(Type::RankTest).has_record()) << "the file holds no role";
    RunFrame();

    const struct {
        Type type;
        std::size_t copies;
        std::uint32_t health;
    } cases[] = {{Type::TestBattle, 5, 10'000'000}, {Type::ShareBattle, 1, 1000}, {Type::RankTest, 1, 1000}};
    // The copies bear the player's own name, so the name and the health together tell them apart:
    // five with 10,000,000 for the test battle, one with 1000 for the other two. No sparring may
    // push anything.
    for (const auto& [type, copies, health] : cases) {
        const auto isCopy =
            AllOf(Property(&PB_BATTLE_UNIT::role_name, "林远"), Property(&PB_BATTLE_UNIT::max_hp, health));
        EXPECT_THAT(Defenders(Command(type).record()), AllOf(SizeIs(copies), Each(isCopy))) << ToInt(type);
        EXPECT_THAT(Pushes(), IsEmpty());
    }
}

TEST_F(TestRequests, ASparringSaveThatMakesNoFormationChangesNothing) {
    // Without a plan of its own, building the player's side would add one.
    gameData().Clear<DB_Battle_Plan>(false);
    // A separate store is filled and written to the save path, which leaves the running game's own
    // records out of it.
    bool isStore = false;
    const auto save = JsonSql::GetJsonSql("", {}, isStore);
    DB_Role copy;
    copy.name = "林远";
    const auto pet = DB_Pet::SimpleRandom(copy.guid, Monster::Wolf);
    DB_Battle_Plan plan(copy.guid, 0);
    // Both entries put the same pet on slot 3, and a formation cannot be made from that.
    for (int i = 0; i < 2; ++i) plan.battle_units.emplace_back(3, FormationUnitType::Pet, pet.guid);
    save->Insert(copy);
    save->Insert(pet);
    save->Insert(plan);
    SqlManager::WriteAllText(SqlManager::SavePath, save->ToString());

    // The whole store is kept as text, so a change to any record, even one that sends no push,
    // would show in the comparison at the end.
    const auto before = SqlManager::sql().ToString();
    EXPECT_THAT(SendFailing(Make<CS_TEST_COMMON_REQ>("type: {}", ToInt(Type::RankTest))), Not(IsEmpty()))
        << "two pets on one slot";
    EXPECT_THAT(Pushes(), IsEmpty());
    EXPECT_EQ(SqlManager::sql().ToString(), before);
}

}  // namespace
