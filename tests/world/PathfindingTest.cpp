/*
 * Checks the map of walkable cells and the A* search that runs on it. Text pictures are turned
 * into maps, and the expected paths name every cell, so they pin not only the length but also
 * which of several equal paths wins. That choice hangs on the order of the neighbours, which is
 * tested directly as well. A flood fill over thousands of small mazes gives the shortest lengths
 * to compare with.
 */
#include <gmock/gmock.h>

#include "world/pathfinding/AStar.h"

using namespace ZelvoEngine;
using enum DirectionType;
using Cells = std::vector<Vector2Int>;

namespace {

/// The `*` cells of a picture whose bottom left corner is `corner`.
BitArrayMap Draw(const std::vector<std::string>& rows, Vector2Int corner = {}) {
    Cells cells;
    for (int y = 0; y < std::ssize(rows); ++y) {
        // Pictures are written top row first, but y grows upwards, so y 0 reads the last string.
        const auto& row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '*') cells.push_back(corner + Vector2Int{x, y});
        }
    }
    return BitArrayMap(cells);
}

TEST(BitArrayMap, KnowsItsCellsAroundNegativeCoordinates) {
    const auto map = Draw({"*--", "*-*"}, {-2, -1});

    EXPECT_EQ(map.ToString(), "*--\n*-*\n");
    // Counted from the box's own corner (-2, -1), 3 wide: row 1 times 3 plus column 0 is 3.
    EXPECT_EQ(map.Get1DIndex({-2, 0}), 3);
    EXPECT_TRUE(map.Contains({0, -1}));
    // The cell past the right edge has the bit index of a walkable one.
    for (const auto cell :
         Cells{{-1, -1}, {1, -1}, {-2, 1}, {-3, 0}, {Numeric::Int32Max, Numeric::Int32Min}}) {
        // (1, -1) would count as index 3, the bit of (-2, 0), so the box has to be checked and not
        // just the bit. For the last cell even the distance from the corner does not fit in 32
        // bits.
        EXPECT_FALSE(map.Contains(cell)) << cell.ToString();
    }
}

TEST(BitArrayMap, RefusesNoCellsAndABoxTooLargeToIndex) {
    EXPECT_THROW(BitArrayMap(Cells{}), std::invalid_argument);
    // Only two cells, but their box is 2^32 wide and 10 high, more than a 32-bit index can number.
    EXPECT_THROW(BitArrayMap(Cells{{Numeric::Int32Min, 0}, {Numeric::Int32Max, 9}}), std::invalid_argument);
}

TEST(AStar, FindsTheSamePathEveryTime) {
    const struct {
        const char* story;
        std::vector<std::string> picture;
        DirectionType directions;
        Vector2Int from, to;
        Cells path;
    } cases[] = {
        {"already there", {"*"}, Directional4, {0, 0}, {0, 0}, {{0, 0}}},
        {"sideways wins a tie", {"**", "**"}, Directional4, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
        {"left before right",
         {"***", "*-*", "***"},
         Directional4,
         {1, 0},
         {1, 2},
         {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}}},
        {"up before down",
         {"***", "*-*", "***"},
         Directional4,
         {0, 1},
         {2, 1},
         {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}},
        {"a diagonal costs one",
         {"***", "***", "***"},
         Directional8,
         {0, 0},
         {2, 2},
         {{0, 0}, {1, 1}, {2, 2}}},
        {"no corner is cut", {"-*", "**"}, Directional8, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
        // Around a wall the two diagonals tie, and the one that comes first in the neighbours wins.
        {"up and right before down and right",
         {"****", "**-*", "****"},
         Directional8,
         {0, 1},
         {3, 1},
         {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}},
        {"up and left before down and left",
         {"****", "*-**", "****"},
         Directional8,
         {3, 1},
         {0, 1},
         {{3, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"up and left before up and right",
         {"***", "*-*", "***", "***"},
         Directional8,
         {1, 0},
         {1, 3},
         {{1, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}},
        {"down and left before down and right",
         {"***", "***", "*-*", "***"},
         Directional8,
         {1, 3},
         {1, 0},
         {{1, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}},
        {"joined only by a corner", {"-*", "*-"}, Directional4, {0, 0}, {1, 1}, {}},
        {"blocked start", {"*-*"}, Directional4, {1, 0}, {2, 0}, {}},
        {"end outside", {"**"}, Directional4, {0, 0}, {2, 0}, {}},
    };
    for (const auto& [story, picture, directions, from, to, expected] : cases) {
        const auto map = Draw(picture);
        // Filled beforehand: a found path has to replace this cell and a failed search has to
        // clear it.
        Cells path{{9, 9}};
        EXPECT_EQ(AStar::FindPath(map, from, to, directions).WaitFindComplete(path), !expected.empty())
            << story;
        EXPECT_EQ(path, expected) << story;
    }
}

// Searches tell only some of the order apart, so it is also read directly.
TEST(AStar, ListsTheNeighboursSidesFirstThenTheDiagonalsFromTheLeft) {
    EXPECT_EQ(AStarFindHandle::GetAroundIndex4({5, -7}), (Cells{{4, -7}, {6, -7}, {5, -6}, {5, -8}}));
    EXPECT_EQ(AStarFindHandle::GetAroundIndex8({5, -7}),
              (Cells{{4, -7}, {6, -7}, {5, -6}, {5, -8}, {4, -6}, {4, -8}, {6, -6}, {6, -8}}));
}

TEST(AStar, FindsAShortestPathThroughEverySmallMaze) {
    constexpr int Side = 4;
    const Vector2Int start{1, 0}, end{3, 3};
    // Each bit of maze opens one cell. Of the 65536 patterns every seventh is tried, 9363 in all.
    for (unsigned maze = 0; maze < 1u << (Side * Side); maze += 7) {
        // Start and end are open in every maze; when their bits are set too, the map is given the
        // same cell twice.
        Cells cells{start, end};
        for (int i = 0; i < Side * Side; ++i) {
            if (maze >> i & 1) cells.push_back({i % Side, i / Side});
        }
        const BitArrayMap map(cells);

        std::unordered_map<Vector2Int, std::size_t> length{{start, 1}};
        Cells flood{start};
        for (std::size_t i = 0; i < flood.size(); ++i) {
            for (const auto next : AStarFindHandle::GetAroundIndex4(flood[i])) {
                // emplace refuses a cell already reached, so the first length, the shortest in a
                // breadth-first flood, stays. The loop counts by index because push_back may move
                // the cells.
                if (map.Contains(next) && length.emplace(next, length[flood[i]] + 1).second)
                    flood.push_back(next);
            }
        }

        Cells path;
        AStar::FindPath(map, start, end, Directional4).WaitFindComplete(path);
        // An end the flood did not reach gets length 0 here, which matches the empty path.
        ASSERT_EQ(path.size(), length[end]) << map.ToString();
    }
}

TEST(AStar, ASearchCanBeSpreadOverSeveralCalls) {
    const auto map = Draw({"****"});
    auto search = AStar::FindPath(map, {0, 0}, {3, 0}, Directional4);

    // Four cells in a row take more than 3 steps but no more than 6. Until then there is no path
    // to read, and asking again after success changes nothing.
    EXPECT_EQ(search.Run(3), AStarFindState::Running);
    EXPECT_TRUE(search.GetFindPath().empty());
    EXPECT_EQ(search.Run(3), AStarFindState::Success);
    EXPECT_EQ(search.TryFindPath(), AStarFindState::Success);
    EXPECT_EQ(search.GetFindPath().size(), 4u);
}

}  // namespace
