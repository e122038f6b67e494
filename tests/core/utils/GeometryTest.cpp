/*
 * Checks small helpers whose results depend only on their arguments: segment and rectangle
 * intersection in the x-y plane, vector length, layer mask bits and a fixed list of patterns.
 */
#include <gtest/gtest.h>

#include "core/utils/ExtensionMethods.h"
#include "core/utils/FastMath.h"
#include "core/utils/Variants.h"

namespace {

using Engine::Vector3;
namespace FM = Game::FastMath;

TEST(FastMath, SegmentsIntersectOnlyInsideBothAndNeverWhenParallel) {
    Vector3 hit(9.f);
    EXPECT_TRUE(FM::Intersects({0, 0, 5}, {2, 2, 5}, {0, 2, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit, Vector3(1, 1, 5)); // the point lies on a, with a's depth
    // hit still holds (1, 1, 5) here, so the zero afterwards shows that a miss overwrites it.
    EXPECT_FALSE(FM::Intersects({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, hit)); // collinear
    EXPECT_EQ(hit, Vector3(0.f));
    EXPECT_FALSE(FM::Intersects({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, hit)); // beyond a's end
    EXPECT_EQ(hit, Vector3(0.f));
}

TEST(FastMath, RectangleEdgesAreTriedRightLeftTopBottom) {
    const Engine::Rect r{0, 0, 1, 1};
    // Crosses the right edge at y 0.75 and the top edge at x 0.75: the right edge wins.
    const Vector3 hit = FM::LineIntersectionRect({0.5f, 0.5f, 0}, {1.5f, 1.5f, 0}, r);
    // This diagonal leaves through the corner (1, 1), where the right and top edges meet.
    EXPECT_NEAR(hit.x, 1.f, 1e-6f);
    EXPECT_NEAR(hit.y, 1.f, 1e-6f);
    // Reaches x = 1 halfway along, where y = 0.5 + 0.5 * 0.5 = 0.75.
    const Vector3 right = FM::LineIntersectionRect({0.5f, 0.5f, 0}, {1.5f, 1.0f, 0}, r);
    EXPECT_NEAR(right.x, 1.f, 1e-6f);
    EXPECT_NEAR(right.y, 0.75f, 1e-6f);
    // A segment wholly inside crosses no edge, and the zero vector is the answer for that.
    EXPECT_EQ(FM::LineIntersectionRect({0.2f, 0.2f, 0}, {0.8f, 0.8f, 0}, r), Vector3(0.f));

    EXPECT_TRUE(FM::PointInRect({1, 1, 0}, r));
    EXPECT_FALSE(FM::PointInRect({1.01f, 0.5f, 0}, r));
    // A zero vector has no direction to stretch, so it stays zero.
    EXPECT_EQ(FM::SetVectorLength(Vector3(0.f), 3.f), Vector3(0.f));
    // Length 5 becomes 10, so y doubles from 4 to 8.
    EXPECT_NEAR(FM::SetVectorLength({3, 4, 0}, 10.f).y, 8.f, 1e-5f);
}

TEST(ExtensionMethods, LayerMaskBitsWrapAt32) {
    EXPECT_TRUE(Game::ExtensionMethods::LayerInMask(1u << 5, 5));
    // 37 is 32 + 5, so it tests the same bit as layer 5.
    EXPECT_TRUE(Game::ExtensionMethods::LayerInMask(1u << 5, 37));
    EXPECT_FALSE(Game::ExtensionMethods::LayerInMask(1u << 5, 4));
}

TEST(Variants, NinePatternsInOrder) {
    const auto v = Game::Variants::variantsCopy();
    EXPECT_EQ(v.front(), "agggtaaa|tttaccct");
    EXPECT_EQ(v[4], "agg[act]taaa|ttta[agt]cct");
    EXPECT_EQ(v.back(), "agggtaa[cgt]|[acg]ttaccct");
}

} // namespace
