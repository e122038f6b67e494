/*
 * Checks the box tree by comparing its segment casts with a brute-force pass over the same boxes.
 * A helper struct holds a seeded scatter of boxes and the tree built on them; a box's index in the
 * vector is the id that a cast reports. The parameterized test runs 300 segments per case, first
 * with a constant limit to see which boxes are visited, then with a shrinking one to find the
 * nearest. The single tests cover rebuilding, a zero limit and extreme bounds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

#include "engine/physics/AabbTree.h"

namespace Engine {
namespace {

using Box = AabbTree::Box;

// Reference entry of from + t * delta into the grown box, t in [0, 1]; negative when it misses.
double BruteEnter(const Box& b, const Box& grow, const Vector3& from, const Vector3& delta) {
    double enter = 0, leave = 1;
    for (int k = 0; k < 3; ++k) {
        // Growing the box lets a plain segment stand for a moving shape: with grow y from -2 to 2,
        // a box spanning y 0 to 1 becomes -2 to 3.
        double lo = double(b.min[k]) - grow.max[k], hi = double(b.max[k]) - grow.min[k];
        // The segment runs parallel to these two faces. Dividing would give infinity or NaN, so
        // the start point alone decides between a miss and no constraint.
        if (delta[k] == 0) {
            if (from[k] < lo || from[k] > hi) return -1;
            continue;
        }
        double t1 = (lo - from[k]) / delta[k], t2 = (hi - from[k]) / delta[k];
        // min and max put the two crossings in order when delta is negative. Since enter starts at
        // 0, a segment that begins inside the box returns 0, not a miss.
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    return enter <= leave ? enter : -1;
}

struct Scatter {
    std::vector<Box> boxes;
    AabbTree tree;
    Scatter(int n, unsigned seed, bool refit = false) {
        Fill(n, seed);
        tree.Build(boxes);
        if (!refit) return;
        // Same items, every box somewhere else: the tree's shape no longer fits them.
        boxes.clear();
        // Fill appends, so boxes had to be cleared first. The same n gives the same count, which
        // keeps each index meaning the same item for Refit.
        Fill(n, seed + 1);
        tree.Refit(boxes);
    }
    void Fill(int n, unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> at(-50, 50), size(0.1f, 6);
        for (int i = 0; i < n; ++i) {
            Vector3 c(at(rng), at(rng) * 0.2f, at(rng)), h(size(rng), size(rng), size(rng));
            boxes.push_back({c - h, c + h});
        }
        // One slab under everything, the kind of box that widens a whole path of nodes.
        if (n > 1) boxes.push_back({{-60, -12, -60}, {60, -11, 60}});
    }
};

struct CastCase {
    const char* name;
    int boxes;
    Box grow;
    bool flatAxis; // segments parallel to a coordinate plane
    bool refit = false;
};

void PrintTo(const CastCase& c, std::ostream* os) {
    *os << c.name;
}

class AabbTreeCast : public testing::TestWithParam<CastCase> {};

// Every box the segment meets is visited exactly once, and the nearest-first walk, shrinking its limit
// at each hit, ends at the same nearest box the brute force finds.
TEST_P(AabbTreeCast, MatchesBruteForce) {
    const CastCase& c = GetParam();
    Scatter s(c.boxes, 11, c.refit);
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> at(-70, 70);
    for (int r = 0; r < 300; ++r) {
        Vector3 from(at(rng), at(rng) * 0.2f, at(rng)), to(at(rng), at(rng) * 0.2f, at(rng));
        // Makes delta.y exactly 0 and so reaches the parallel case, which random segments
        // practically never do.
        if (c.flatAxis) to.y = from.y;
        Vector3 delta = to - from;
        std::set<uint32_t> expected;
        double nearest = 2;
        for (uint32_t i = 0; i < s.boxes.size(); ++i) {
            double t = BruteEnter(s.boxes[i], c.grow, from, delta);
            if (t < 0) continue;
            expected.insert(i);
            nearest = std::min(nearest, t);
        }
        // A multiset keeps repeats: comparing as sets proves the right boxes were visited, and
        // comparing sizes then proves none came twice.
        std::multiset<uint32_t> visited;
        s.tree.Cast(
            from, delta, c.grow, [] { return 1.f; }, [&](uint32_t i) { visited.insert(i); });
        EXPECT_EQ(std::set<uint32_t>(visited.begin(), visited.end()), expected) << "ray " << r;
        EXPECT_EQ(visited.size(), expected.size()) << "ray " << r;

        float limit = 1;
        s.tree.Cast(
            from, delta, c.grow, [&] { return limit; },
            [&](uint32_t i) {
                // The 1e-6 slack keeps boxes that tie with the nearest one from being cut off by
                // rounding, and stays well inside the 1e-4 tolerance below.
                limit =
                    std::min(limit, static_cast<float>(BruteEnter(s.boxes[i], c.grow, from, delta)) + 1e-6f);
            });
        if (expected.empty())
            EXPECT_EQ(limit, 1.f) << "ray " << r;
        else
            EXPECT_NEAR(limit, nearest, 1e-4) << "ray " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, AabbTreeCast,
                         testing::Values(CastCase{"Single", 1, {}, false}, CastCase{"Few", 5, {}, false},
                                         CastCase{"Many", 700, {}, false},
                                         CastCase{"ManyFlat", 700, {}, true},
                                         CastCase{"ManyGrown", 700, {{-1, -2, -1}, {1, 2, 1}}, false},
                                         CastCase{"ManyRefitted", 700, {}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AabbTreeTest, RebuildForgetsTheOldBoxesAndAnEmptyTreeVisitsNothing) {
    Scatter s(200, 5);
    std::vector<Box> one{{{0, 0, 0}, {1, 1, 1}}};
    s.tree.Build(one);
    EXPECT_EQ(s.tree.size(), 1u);
    std::vector<uint32_t> visited;
    auto record = [&](uint32_t i) { visited.push_back(i); };
    s.tree.Cast(
        {-100, 0.5f, 0.5f}, {200, 0, 0}, {}, [] { return 1.f; }, record);
    EXPECT_EQ(visited, std::vector<uint32_t>{0});

    s.tree.Build({});
    visited.clear();
    s.tree.Cast(
        {-100, 0.5f, 0.5f}, {200, 0, 0}, {}, [] { return 1.f; }, record);
    EXPECT_TRUE(visited.empty());
}

TEST(AabbTreeTest, AZeroLimitEndsTheWalk) {
    Scatter s(50, 9);
    int visits = 0;
    // Grown by 100, the slab spans x from -160 to 160 and holds the start point, so its entry is
    // 0. A limit of 0 must prevent even that visit.
    s.tree.Cast(
        {-70, 0, 0}, {140, 0, 0}, {{-100, -100, -100}, {100, 100, 100}}, [] { return 0.f; },
        [&](uint32_t) { ++visits; });
    EXPECT_EQ(visits, 0);
}

// A pose beyond float range gives a box with infinite or NaN bounds; the tree is still built safely
// and the ordinary boxes beside it are found as before.
TEST(AabbTreeTest, BoxesBeyondFloatRangeLeaveTheOthersFindable) {
    // 3e38 is itself a valid float, but a box from -big to big is 6e38 wide, which overflows to
    // infinity.
    const float inf = Math::Infinity, nan = std::numeric_limits<float>::quiet_NaN(), big = 3e38f;
    const Box odd[] = {
        {{inf, inf, inf}, {inf, inf, inf}},
        {{-inf, 0, 0}, {inf, 1, 1}},
        {{nan, nan, nan}, {nan, nan, nan}},
        {{-big, -big, -big}, {big, big, big}},
        {{big, 0, 0}, {big, 1, 1}},
    };
    for (const Box& bad : odd) {
        std::vector<Box> boxes;
        for (int i = 0; i < 40; ++i) {
            const float x = float(i) * 3.f;
            boxes.push_back({{x, 0, 0}, {x + 1, 1, 1}});
            if (i % 8 == 0) boxes.push_back(bad);
        }
        AabbTree tree;
        tree.Build(boxes);
        std::set<uint32_t> visited;
        tree.Cast({-10, 0.5f, 0.5f}, {200, 0, 0}, {}, [] { return 1.f; }, [&](uint32_t i) { visited.insert(i); });
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            // Width tells the two sorts apart without tracking indices: the odd boxes give NaN,
            // infinity or 0, the ordinary ones exactly 1, as small whole numbers are exact in a
            // float.
            const bool ordinary = boxes[i].max.x - boxes[i].min.x == 1.f;
            if (ordinary) {
                EXPECT_TRUE(visited.count(i)) << "box " << i;
            }
        }
    }
}

} // namespace
} // namespace Engine
