/*
 * Checks how a formation places its units and which of them it offers as targets. Drawn and Crowd
 * supply the units, and SlotsOf turns units back into slot numbers, in the order given, so that
 * results compare as plain lists. Where chance plays a part, a generator taken beforehand replays
 * the same draws to work out the expected slots.
 */
#include "BattleTestTools.h"
#include "core/random/MathTools.h"
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace RoundBattle;

namespace {

using Formation = ConfigFixture;

std::vector<int> SlotsOf(const BattleFormation& formation, const auto& units) {
    std::vector<int> slots;
    for (const auto& unit : units) slots.push_back(formation.IndexOf(*unit));
    return slots;
}

std::vector<BattleUnitPtr> Crowd(int count) {
    std::vector<BattleUnitPtr> units;
    while (std::ssize(units) < count) units.push_back(Fighter({}));
    return units;
}

TEST_F(Formation, FillsFromTheMiddleOrInAShuffledOrder) {
    const auto units = Crowd(10);
    BattleFormation sorted;
    sorted.InsertBySort(units);
    // The front row fills first, from its middle outwards with the left before the right, and then
    // the back row likewise.
    EXPECT_THAT(SlotsOf(sorted, units), ElementsAre(2, 1, 3, 0, 4, 7, 6, 8, 5, 9));

    auto draws = ZelvoEngine::Random::Generator();
    BattleFormation shuffled;
    shuffled.InsertByRandom(units);
    EXPECT_THAT(SlotsOf(shuffled, units),
                ElementsAreArray(ZelvoEngine::MathTools::ShuffleArray(BattleFormation::InsertNum, draws)));
}

TEST_F(Formation, RefusesWhatDoesNotFit) {
    // Slot 0 holds a fallen unit, which still occupies its place. The final count of 2 therefore
    // includes it, and shows that none of the refused units got in.
    auto formation = Drawn("x...o");
    EXPECT_THAT([&] { formation.InsertBySort(Crowd(11)); },
                ThrowsMessage<std::exception>(StrEq("超出队伍上限:11")));
    EXPECT_THAT([&] { formation.Set(0, Fighter({})); },
                ThrowsMessage<std::exception>(StartsWith("当前位置0已经存在unit:")));
    for (const int slot : {-1, 10}) EXPECT_THROW(formation.Set(slot, Fighter({})), std::out_of_range);
    EXPECT_EQ(formation.ActiveCount(), 2);
}

TEST_F(Formation, TheFrontRowShieldsTheBackRow) {
    struct Case {
        std::string_view slots;
        int facingSlotSeven;
        std::vector<int> front;
        std::vector<int> rear;
    };
    // Slot 7 faces column 2. If nobody lives there in the front row, the nearest living unit of
    // that row is next, as slot 4 in the second case, even with slot 7 alive behind it. Only when
    // the whole front row has fallen does the back row stand in for it, and an empty back row is
    // likewise replaced by the front. Between slots 1 and 3, equally near, the lower wins.
    const Case cases[] = {
        {"o.o..o.o..", 2, {0, 2}, {5, 7}}, {"..x.oo.o..", 4, {4}, {5, 7}},
        {"x.x..o.o..", 7, {5, 7}, {5, 7}}, {"......ox.o", 6, {6, 9}, {6, 9}},
        {".o.o...x..", 1, {1, 3}, {1, 3}},
    };
    for (const auto& [slots, facingSlotSeven, front, rear] : cases) {
        SCOPED_TRACE(slots);
        const auto formation = Drawn(slots);
        EXPECT_EQ(formation.IndexOf(*formation.GetForwardTarget(7)), facingSlotSeven);
        EXPECT_EQ(SlotsOf(formation, formation.GetFrontUnits()), front);
        EXPECT_EQ(SlotsOf(formation, formation.GetRearUnits()), rear);
    }
}

TEST_F(Formation, RandomTargetsAreDistinctAndAlive) {
    const auto formation = Drawn("ox.o...oxo");
    EXPECT_THAT(formation.GetRandomTargets(0), IsEmpty());

    auto draws = ZelvoEngine::Random::Generator();
    std::vector<int> expected;
    // Each living slot leaves the list once drawn, so none comes twice. Asking for 5 yields just
    // these 4.
    for (std::vector left = {0, 3, 7, 9}; !left.empty();) {
        expected.push_back(ZelvoEngine::Random::GetRandom(left, draws));
        std::erase(left, expected.back());
    }
    EXPECT_EQ(SlotsOf(formation, formation.GetRandomTargets(5)), expected);
}

}  // namespace
