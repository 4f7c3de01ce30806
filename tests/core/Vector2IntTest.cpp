/*
 * Checks a two-dimensional integer vector whose arithmetic wraps and whose fractions are cut.
 */
#include "core/maths/Vector2Int.h"

#include <gtest/gtest.h>

namespace {

using V = ZelvoEngine::Vector2Int;

TEST(Vector2IntTest, ArithmeticWraps) {
    EXPECT_EQ(V(Numeric::Int32Max, 1) + V::Right * 1, V(Numeric::Int32Min, 1));
    // The star is the dot product, 2 × 5 + 3 × 7, and the caret the cross product, 2 × 7 - 3 × 5.
    EXPECT_EQ(V(2, 3) * V(5, 7), 31);
    EXPECT_EQ(V(2, 3) ^ V(5, 7), -1);
    EXPECT_EQ(V(4, 0).GetHashCode(), V::Up.GetHashCode());
    EXPECT_EQ((V::Left + V::Down * 2).ToString(), "(-1, -2)");
}

TEST(Vector2IntTest, FractionsAreCutTowardZero) {
    EXPECT_EQ(V(3, 4).Magnitude(), 5);
    EXPECT_EQ(V(3, 4).Normalized(), V::Zero);
    EXPECT_EQ(V(0, -7).Normalized(), V::Down);
    EXPECT_EQ(V(50000, 0).Normalized(), V::Zero);  // Its squared length wraps below zero.

    EXPECT_EQ(V(2, 1).Rotate(90), V(-1, 2));
    EXPECT_EQ(V(2, 1).Rotate(180), V(-2, -1));
    EXPECT_EQ(V(2, 1).Rotate(-90), V(1, -2));
    // Sine and cosine are cut to 0 before they are multiplied; cutting afterwards would give (0,
    // 2).
    EXPECT_EQ(V(2, 1).Rotate(45), V::Zero);

    EXPECT_EQ(V::Lerp(V::Zero, V(10, -10), 0.55f), V(5, -5));
    // The factor is held to at most 1.
    EXPECT_EQ(V::Lerp(V::One, V(10, -10), 7), V(10, -10));
}

}  // namespace
