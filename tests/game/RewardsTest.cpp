/*
 * Grants, spends and rolls rewards, and checks both the amounts and the pushes. Rewards are
 * written as triples of a type and two arguments, turned into messages on the way in and back into
 * triples for comparison. The handler's inherited methods are called directly, once Init has given
 * it the signed-in session. Rows put into the configuration give drops and items known values, so
 * results can be worked out by hand.
 */
#include "core/random/Random.h"
#include "game/common/ClanCommon.h"
#include "game/common/ForgingCommon.h"
#include "game/handlers/BaseHandle.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using namespace testing;

namespace {

/// Opens up what every handler inherits.
struct OpenHandle : BaseHandle {
    void BindEvent() override {}

    using BaseHandle::AddItemDataAndUpdate;
    using BaseHandle::HandleRewardAndSyncData;
    using BaseHandle::SpendItem;
};

using Triple = std::array<std::uint32_t, 3>;

class RewardsTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        handle.Init(session());
        delivered.clear();
    }

    void Grant(const std::vector<Triple>& triples) {
        std::vector<PB_REWARD> rewards;
        for (const auto& [type, arg1, arg2] : triples) rewards.push_back(MakeReward(type, arg1, arg2));
        handle.HandleRewardAndSyncData(rewards);
    }

    static std::vector<Triple> Triples(const RewardCollection& collection) {
        std::vector<Triple> triples;
        for (const auto& reward : collection.GetList())
            triples.push_back({reward.type(), reward.arg1(), reward.arg2()});
        return triples;
    }

    OpenHandle handle;
};

TEST_F(RewardsTest, AreGrantedInOrderUntilOneOfAnUnknownType) {
    // Herb with 0 opens an empty stack that the later 2 fills. {3, 2, 50} changes nothing, and {9,
    // 0, 0} ends the run, so the closing 50 is not paid: 1500 + 25 = 1525.
    Grant(
        {{1, Item::Herb, 0}, {3, 2, 50}, {2, 4, 10}, {3, 1, 25}, {1, Item::Herb, 2}, {9, 0, 0}, {3, 1, 50}});
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_ITEM", "SYNC_ADD_LEVEL", "SYNC_UPDATE_LEVEL",
                                      "SYNC_UPDATE_ROLE", "SYNC_UPDATE_ITEM"));
    EXPECT_EQ(CountOf(Item::Herb), 2u);
    EXPECT_EQ(gameData().GetExp(LevelType::Alchemy), 10u);
    EXPECT_EQ(role().ls, 1525u);

    EXPECT_ANY_THROW(Grant({{3, 1, 5}, {1, 404, 1}}));
    // The 5 that came before the unknown item stays paid: 1525 + 5.
    EXPECT_EQ(role().ls, 1530u);
}

TEST_F(RewardsTest, NothingGrowsPastTheMostThatThePagesCanShow) {
    constexpr std::uint32_t huge = 4'294'967'295;
    // The first round climbs to the limit and the second starts at it, where a 32-bit sum of
    // 2'147'483'647 and 4'294'967'295 would wrap round to 2'147'483'646.
    for (int round = 0; round < 2; ++round) {
        Grant({{1, Item::Herb, huge}, {2, 1, huge}, {3, 1, huge}});
        EXPECT_THAT((std::array{CountOf(Item::Herb), gameData().GetExp(LevelType::Cultivation), role().ls}),
                    Each(2'147'483'647));
    }
    handle.AddItemDataAndUpdate(Item::Gift, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(CountOf(Item::Gift), MaxAmount);
}

TEST_F(RewardsTest, ALoweredStackIsAlwaysWrittenAndNeverOverdrawn) {
    const auto stack = Give(Item::Herb, 100'002);
    const auto stored = [] {
        return SqlManager::Select<DB_Item>([](auto& row) { return row.config_id == Item::Herb; });
    };
    handle.SpendItem(*stack, 1);
    EXPECT_THAT(stored(), ElementsAre(Field(&DB_Item::count, 100'001)));

    EXPECT_THROW(handle.SpendItem(*stack, 100'002), std::out_of_range);
    // Cut to 32 bits, this amount would be 1 and the spending would go through.
    EXPECT_THROW(handle.SpendItem(*stack, (1ull << 32) + 1), std::out_of_range);
    // Spends exactly what is left, so the record is deleted and not kept at 0; the two refused
    // calls have pushed nothing.
    handle.SpendItem(*stack, 100'001);
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_ITEM", "SYNC_DELETE_ITEM"));
}

TEST_F(RewardsTest, ACollectionMergesEqualThingsInTheOrderOfTheirFirstComing) {
    RewardCollection collection;
    collection.Add(MakeReward(1, 1, 3));
    collection.AddMoney(10);
    collection.Add(MakeReward(1, 1, 4));
    collection.Add(MakeReward(1, 2, 0));
    // In 32 bits, 10 + 4'294'967'295 would wrap to 9; the sum stops at MaxAmount instead. Money
    // keeps the second place, where its first 10 put it.
    collection.AddMoney(4'294'967'295);
    EXPECT_THAT(Triples(collection), ElementsAre(Triple{1, 1, 7}, Triple{3, 1, MaxAmount}, Triple{1, 2, 0}));
}

TEST_F(RewardsTest, EachDropRollsItsChanceAndThenItsCount) {
    PutRows("MonsterCommonReward", R"({"Id": 1, "Reward": "1010001,1,9,2500|1020001,0,0,7500"})");
    const auto& wolf = ConfigManager::Require<MonsterInfoConfig>(Monster::Wolf);
    for (int round = 0; round < 50; ++round) {
        // A copy of the generator foretells the rolls without using them up, so the drops below
        // draw the same numbers. The chance is drawn first, and Herb's count only if it succeeds.
        auto coming = ZelvoEngine::Random::Generator();
        std::vector<Triple> expected;
        // The bonus of 0.25 adds 2500 to each chance out of 10000: Herb goes from 2500 to 5000,
        // and Fang from 7500 to 10000, which cannot fail.
        if (coming.Next(0, 10000) <= 5000)
            expected.push_back({1, Item::Herb, std::uint32_t(coming.Next(1, 10))});
        expected.push_back({1, Item::Fang, 0});

        RewardCollection drops;
        drops.CreateMonsterReward(wolf, 1, GameQualityType::Ordinary, 0.25f);
        ASSERT_EQ(Triples(drops), expected);
    }

    RewardCollection drops;
    // This call logs one error and adds nothing, so the tower's reward ends up alone in the
    // collection.
    drops.CreateMonsterReward(wolf, 1, GameQualityType::Divine, 0);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    drops.CreateTowerReward(ConfigManager::Require<TowerInfoConfig>(3));
    EXPECT_THAT(Triples(drops), ElementsAre(Triple{1, Item::PetPill, 3}));
}

TEST_F(RewardsTest, ForgedEquipmentTakesThePrevailingQualityAndGrade) {
    const std::vector<std::pair<std::vector<std::uint32_t>, int>> cases = {
        {{}, 1}, {{1}, 1}, {{2, 2, 3}, 2}, {{3, 2, 2}, 3}, {{2, 3}, 3}, {{2, 4, 2, 3, 3}, 3}};
    for (const auto& [values, prevailing] : cases) {
        std::vector<DB_EquipAttr> qualities;
        std::vector<DB_EquipAttr> grades;
        for (const auto value : values) {
            // The 9 fills the column that the function under test must ignore. The order of the
            // values matters: {2, 2, 3} gives 2, while {3, 2, 2} gives 3.
            qualities.emplace_back(std::int64_t{1}, 1, value, 9);
            grades.emplace_back(std::int64_t{1}, 1, 9, value);
        }
        EXPECT_EQ(ToInt(ForgingCommon::GetEquipQuality(qualities)), prevailing) << PrintToString(values);
        EXPECT_EQ(int(ForgingCommon::GetEquipLv(grades)), prevailing) << PrintToString(values);
    }

    PutRows("ItemInfo", R"({"Id": 1030002, "Level": 3})");
    const auto attr = ForgingCommon::CreateEquipAttr(7, ConfigManager::Require<ItemInfoConfig>(Item::Silver));
    EXPECT_THAT(attr.attr_type, AnyOf(1, 6));
    EXPECT_EQ(std::pair(attr.quality, attr.lv), std::pair(2u, 3u));
    EXPECT_EQ(ForgingCommon::GetEquipName(EquipType::Defense), "铁盾");
}

TEST_F(RewardsTest, RandomSectsAndTheirMembersAreNamedAndBelowTheTopLevel) {
    // Collects the types met in 200 rounds; both 0 and 1 must turn up, and nothing else.
    std::set<std::uint32_t> types;
    for (int round = 0; round < 200; ++round) {
        const auto clan = ClanCommon::CreateRandomClan();
        const auto member = ClanCommon::CreateRandomNpc(clan.guid);
        types.insert(clan.type);
        ASSERT_NE(clan.name.value(), "");
        ASSERT_NE(member.name.value(), "");
        ASSERT_THAT(member.lv, AllOf(Ge(1), Lt(TopLevel)));
    }
    EXPECT_THAT(types, ElementsAre(0, 1));
}

}  // namespace
