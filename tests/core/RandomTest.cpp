/*
 * Checks the random number helpers: exact sequences for stored seeds, the bounds of each kind of
 * draw, chance rolls and weighted picks. ValuesOf gathers many draws to show which values can
 * occur, while SkipTo steps the shared generator until a wanted draw comes next, so that a test
 * can hit an edge that chance would seldom reach.
 */
#include "core/random/Random.h"

#include <array>
#include <map>
#include <set>

#include "core/maths/Numeric.h"
#include "core/random/EngineRandom.h"
#include "core/random/MathTools.h"
#include "support/core/CoreFixture.h"

namespace {

using testing::_, testing::AllOf, testing::Each, testing::ElementsAre, testing::Ge, testing::Gt, testing::Key,
    testing::Le, testing::Lt, testing::Pair, testing::StrEq, testing::ThrowsMessage;
using ZelvoEngine::MathTools;
using ZelvoEngine::Random;
using ZelvoEngine::SeededRandom;
using RandomTest = CoreFixture;
using Weights = std::vector<std::pair<char, int>>;

enum class Season { Spring = 2, Autumn = 7 };
// The values are not consecutive, so a draw that counted from 0 or filled the span from 2 to 7
// would give something that is no Season.
constexpr std::array<Season, 2> EnumValues(Season) {
    return {Season::Spring, Season::Autumn};
}

template <class Draw>
auto ValuesOf(Draw draw) {
    // A set sorts and drops duplicates, so the tests can list the possible values in rising order.
    // With three equally likely values, 300 draws miss one with a chance of about 3 × (2/3)^300,
    // which is nothing in practice.
    std::set<decltype(draw())> values;
    for (int i = 0; i < 300; ++i) values.insert(draw());
    return values;
}

/// Advances the shared generator until its next draw in [min, max) is `wanted`.
void SkipTo(int min, int max, int wanted) {
    while (SeededRandom(Random::Generator()).Next(min, max) != wanted) Random::Generator().NextDouble();
}

TEST(SeededRandomTest, StoredTowerSeedsKeepTheirFormations) {
    const auto formation = [](int seed) {
        SeededRandom random(seed);
        const auto order = MathTools::ShuffleArray(std::vector{2, 1, 3, 0, 4, 7, 6, 8, 5, 9}, random);
        // The draw after the shuffle also pins how many numbers the shuffle took from the
        // generator.
        return std::pair(order, random.Next(3, 11));
    };
    EXPECT_THAT(formation(1), Pair(ElementsAre(3, 1, 7, 5, 8, 4, 2, 9, 0, 6), 3));
    EXPECT_THAT(formation(12345), Pair(ElementsAre(2, 1, 5, 6, 3, 9, 0, 7, 4, 8), 4));
    EXPECT_THAT(formation(2), Pair(ElementsAre(_, _, _, _, _, _, _, _, _, 7), 9));

    EXPECT_EQ(formation(-12345), formation(12345));
    // Int32Min has no positive counterpart in 32 bits, so it shares the sequence of Int32Max.
    EXPECT_EQ(formation(Numeric::Int32Min), formation(Numeric::Int32Max));
}

TEST_F(RandomTest, DrawsKeepToTheirBounds) {
    EXPECT_THAT(ValuesOf([] { return Random::Next(-1, 1); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(ValuesOf([] { return Random::NextUint(1, 3); }), ElementsAre(1, 2));
    EXPECT_THAT(ValuesOf([] { return Random::Range(2, 3); }), Each(AllOf(Ge(2), Le(3))));
    EXPECT_THAT(ValuesOf([] { return Random::GetRandomEnum<Season>(); }),
                ElementsAre(Season::Spring, Season::Autumn));
    EXPECT_THAT(ValuesOf([] { return EngineRandom::Range(2, 5); }), ElementsAre(2, 3, 4));
    EXPECT_THAT(ValuesOf([] { return EngineRandom::Range(1.f, 9.f); }), Each(AllOf(Ge(1), Le(9))));

    // The maximum is inclusive and may lie one below the minimum, which gives the minimum; two
    // below throws. Int32Max throws too, as no 32-bit number lies past it.
    EXPECT_EQ(Random::Next(5, 4), 5);
    EXPECT_THROW(Random::Next(5, 3), std::out_of_range);
    EXPECT_THROW(Random::Next(0, Numeric::Int32Max), std::out_of_range);
    EXPECT_THROW(Random::GetRandom(std::vector<int>()), std::out_of_range);
    EXPECT_EQ(MathTools::GetRandomItem(std::vector<int>()), 0);
}

TEST_F(RandomTest, TheSeedRepeatsARunWhateverTheEngineDraws) {
    const auto first = Random::Next(0, 1'000'000);
    Restart();
    EngineRandom::Range(0, 100);
    EXPECT_EQ(Random::Next(0, 1'000'000), first);
}

TEST_F(RandomTest, ChanceRollsHaveTheirOddEnds) {
    const auto rollOn = [](int draw, int value) {
        SkipTo(1, 10002, draw);
        return Random::IsTrigger(value);
    };
    // Rolls run from 1 to 10001 and succeed up to the value, so even 10000 fails on one roll in
    // 10001.
    EXPECT_FALSE(rollOn(10001, 10000));
    EXPECT_TRUE(rollOn(10000, 10000));
    EXPECT_FALSE(rollOn(1, 0));

    const auto rollFractionOn = [](int draw, float value) {
        SkipTo(0, 10000, draw);
        return Random::IsTriggerFloat(value);
    };
    // Rolls run from 0 to 9999 here, so a chance of 0 still succeeds on a roll of 0.
    EXPECT_TRUE(rollFractionOn(0, 0));
    EXPECT_FALSE(rollFractionOn(1, 0));
    EXPECT_TRUE(rollFractionOn(9999, 1));
    EXPECT_FALSE(rollFractionOn(0, std::nanf("")));
}

TEST_F(RandomTest, AWeightedPickFollowsTheWeights) {
    std::map<char, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[MathTools::GetRandomIndex(Weights{{'a', 1}, {'b', 0}, {'c', 3}})];
    // Weights of 1 and 3 give 'a' a quarter of the 4000 picks, about 1000, and 'b' must not appear
    // at all.
    EXPECT_THAT(picks, ElementsAre(Pair('a', AllOf(Gt(900), Lt(1100))), Key('c')));

    const auto withoutWeights = [] { return MathTools::GetRandomIndex(Weights{{'a', 0}, {'b', 0}}); };
    EXPECT_THAT(ValuesOf(withoutWeights), ElementsAre('a', 'b'));
    EXPECT_THAT([] { MathTools::GetRandomIndex(Weights()); },
                ThrowsMessage<std::exception>(StrEq("权重数据的数量必须大于0")));
}

TEST_F(RandomTest, ADrawRoundedUpToTheTotalPicksTheLastPositiveWeight) {
    // With so small a total, about half of all draws round up to it.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // A draw comes out as either 0 or the whole total. The first must not pick 'a' and the second
    // must not run on to 'c', as neither has any weight.
    const std::vector<std::pair<char, float>> weights{{'a', 0}, {'b', tiny}, {'c', 0}};
    EXPECT_THAT(ValuesOf([&] { return MathTools::GetRandomIndex(weights); }), ElementsAre('b'));
}

TEST_F(RandomTest, TheClientsPickReportsWeightsThatAddUpToNothing) {
    using Entries = std::vector<std::pair<int, float>>;
    EXPECT_EQ(ZelvoGame::MathTools::GetRandomIndex(Entries{{4, 0}, {5, 2}}), 5);
    // The engine's pick chooses freely among zero weights, whereas this one returns a default key
    // and logs an error.
    EXPECT_EQ(ZelvoGame::MathTools::GetRandomIndex(Entries{{4, 0}}), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("各项权重之和等于0"));
}

}  // namespace
