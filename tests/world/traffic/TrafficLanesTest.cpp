// Lane lines on road and sidewalk segments, and the route a mover takes on at the end of one.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RoadGraphs.h"
#include "world/TrafficManager.h"

namespace {

using Engine::Vector3;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;
using TrafficTest::GraphBuilder;

// Compares axis by axis within an absolute 1e-4, since the expected points are worked out by hand
// and the lane arithmetic rounds.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-4f) << "axis " << k;
}

class Lanes : public ::testing::Test {
protected:
    // A fixed seed makes the lane and route draws repeat from run to run, so the tests that
    // collect sets of results can't fail by chance now and then.
    Lanes() { traffic.SeedRandom(7); }
    TrafficManager traffic; // the lane questions need no scene
    GraphBuilder b;
};

TEST_F(Lanes, OnAStraightRoadEachLaneRunsItsWidthsRightOfTheCentreAndHalfAMetreUp) {
    // West to east along +x: the right hand points to -z.
    RoadPoint* w = b.Add(-100, 0, 2);
    RoadPoint* from = b.Add(0, 0, 2);
    RoadPoint* to = b.Add(100, 0, 2);
    RoadPoint* e = b.Add(200, 0, 2);
    // The outer points w and e give `from` and `to` a neighbour on either side. Both are then
    // through points on a straight line, with no shortening and no widening by a bend.
    b.Chain({w, from, to, e});
    // Lanes are 3 wide and `line` counts from 1 at the centre. The middle of lane n lies at (n -
    // 0.5) x 3, which gives 1.5 for lane 1 and 4.5 for lane 2.
    const struct {
        int line;
        float right;
    } lanes[] = {{1, 1.5f}, {2, 4.5f}};
    for (const auto& l : lanes) {
        SCOPED_TRACE(l.line);
        Vector3 start, end;
        traffic.CalcTargetPoint(*from, *to, l.line, start, end);
        ExpectNear(start, {0, 0.5f, -l.right});
        ExpectNear(end, {100, 0.5f, -l.right});
        // And the other way back along the same segment, on the other side.
        traffic.CalcTargetPoint(*to, *from, l.line, start, end);
        ExpectNear(start, {100, 0.5f, l.right});
        ExpectNear(end, {0, 0.5f, l.right});
    }
}

TEST_F(Lanes, ACrossingShortensTheLanesByTwoWidthsPerLaneItHasAndASpacerWidensThem) {
    RoadPoint* crossing = b.Add(0, 0, 2);
    RoadPoint* north = b.Add(0, 50, 2);
    RoadPoint* beyond = b.Add(0, 100, 2);
    b.Link(crossing, north, 0.5f);
    b.Link(north, beyond);
    // The west and east arms, together with the north and south ones, give the crossing four
    // links. A point with two links would be passed as a through point and its lanes would not be
    // shortened.
    for (float x : {-50.f, 50.f})
        b.Link(crossing, b.Add(x, 0));
    b.Link(crossing, b.Add(0, -50));
    Vector3 start, end;
    // Heading north (+z) the right is +x.
    traffic.CalcTargetPoint(*crossing, *north, 1, start, end);
    ExpectNear(start, {2.f, 0.5f, 12}); // 2 x 3 x 2 beyond the crossing; 1.5 + the spacer 0.5
    traffic.CalcTargetPoint(*north, *crossing, 2, start, end);
    ExpectNear(end, {-5.f, 0.5f, 12}); // 12 short of it, on the other side: 4.5 + 0.5
    // Link stored 0.5 in both directions, so the mean of the two is 0.5 as well.
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(*crossing, *north), 0.5f);
    // Link 0 of north is the one back to the crossing, because that pair was linked first.
    // Changing this direction alone gives (0.5 + 1.5) / 2 = 1.
    north->RoadLinks[0].SpacerLineWidth = 1.5f;
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(*crossing, *north), 1.f) << "the mean of both";
    // The last point added is the southern arm, which has no link to north. Without a link between
    // the two points the width is 0.
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(*north, *b.graph.points().back()), 0.f);
}

TEST_F(Lanes, AtABendTheOffsetFollowsTheBisectorAndGrowsWithTheTurn) {
    // South, then a right-angle bend at the corner, then east.
    RoadPoint* south = b.Add(0, -100);
    RoadPoint* corner = b.Add(0, 0);
    RoadPoint* east = b.Add(100, 0);
    b.Chain({south, corner, east});
    float r = 0;
    // The result is a unit vector to the left of the direction of travel, and `r` receives the
    // factor by which the lane offset grows. Lanes on the right therefore lie against this vector.
    const Vector3 n = TrafficManager::LineNormal(*corner, *south, r);
    EXPECT_NEAR(r, std::sqrt(2.f), 1e-5f);
    ExpectNear(n, Vector3(-1, 0, 1) / std::sqrt(2.f)); // left of the north-east bisector
    Vector3 start, end;
    traffic.CalcTargetPoint(*south, *corner, 1, start, end);
    // 1.5 x sqrt(2) along that normal, to the right: as far right as before and as far back.
    ExpectNear(end, {1.5f, 0.5f, -1.5f});
}

TEST_F(Lanes, AThroughPointWithBothNeighboursOnOneSideTakesTheSegmentNormal) {
    RoadPoint* a = b.Add(0, 0);
    RoadPoint* hairpin = b.Add(0, 50);
    RoadPoint* c = b.Add(0, 20);
    // The hairpin lies at z 50 and its neighbours at 0 and 20, so the mover arrives heading +z and
    // leaves heading -z. The two directions cancel and leave no bisector to normalise.
    b.Chain({a, hairpin, c});
    float r = 0;
    const Vector3 n = TrafficManager::LineNormal(*hairpin, *a, r);
    ExpectNear(n, {-1, 0, 0}); // a x up for a heading north
    EXPECT_FLOAT_EQ(r, 2.f);
    Vector3 start, end;
    traffic.CalcTargetPoint(*a, *hairpin, 1, start, end);
    // Normalising a vector of length zero would put NaN into the lane's end, so this is checked
    // before the position itself.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(std::isfinite(end[k]));
    ExpectNear(end, {3, 0.5f, 50}); // 1.5 right, doubled by the turn
}

TEST_F(Lanes, SidewalkLanesAreNarrowStopShortOfCrossingsByOneWidthAndLieOnTheGround) {
    RoadPoint* crossing = b.Add(0, 0);
    RoadPoint* north = b.Add(0, 10);
    // Three links make this point a crossing, while north with its single link is a dead end. That
    // is why only the start of the lane is moved in.
    b.Link(crossing, north);
    b.Link(crossing, b.Add(10, 0));
    b.Link(crossing, b.Add(-10, 0));
    Vector3 start, end;
    traffic.CalcTargetSidewalkPoint(*crossing, *north, 1, start, end);
    // Sidewalk lanes are 0.3 wide: half a width is 0.15 to the right, and one width times the
    // crossing's single lane is 0.3 along the segment. The height stays 0, where road lanes are
    // lifted by 0.5.
    ExpectNear(start, {0.15f, 0, 0.3f});
    ExpectNear(end, {0.15f, 0, 10});
}

TEST_F(Lanes, TheNextSegmentTurnsBackOnlyAtADeadEndAndKeepsOrDrawsTheLane) {
    RoadPoint* deadEnd = b.Add(0, -100, 2);
    RoadPoint* through = b.Add(0, 0, 2);
    RoadPoint* crossing = b.Add(0, 50, 2);
    RoadPoint* wide = b.Add(50, 50, 3);
    RoadPoint* narrow = b.Add(-50, 50, 1);
    RoadPoint* north = b.Add(0, 100, 2);
    b.Chain({deadEnd, through, crossing, north});
    b.Link(crossing, wide);
    b.Link(crossing, narrow);

    // `next` holds the points the mover may go to. For the crossing it leaves out `through`, since
    // the mover has just come from there and other ways are open.
    const struct {
        const char* what;
        RoadPoint *from, *to;
        int line;
        std::set<const RoadPoint*> next;
        std::set<int> lines;
    } cases[] = {
        {"a dead end sends it back", through, deadEnd, 2, {through}, {1, 2}},
        {"a through point keeps the lane", deadEnd, through, 2, {crossing}, {2}},
        {"a crossing draws the lane of the road taken",
         through,
         crossing,
         1,
         {wide, narrow, north},
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<const RoadPoint*> seen;
        std::set<int> lines;
        for (int i = 0; i < 200; ++i) {
            RoadPoint* from = c.from;
            RoadPoint* to = c.to;
            int line = c.line;
            // GetNextRoute changes its arguments in place: `from` becomes the point just reached,
            // `to` the next one, and `line` the lane on the new segment. The copies are therefore
            // set anew for each of the 200 draws.
            traffic.GetNextRoute(from, to, line);
            EXPECT_EQ(from, c.to);
            seen.insert(to);
            lines.insert(line);
            EXPECT_GE(line, 1);
            EXPECT_LE(line, to->LineCount);
        }
        EXPECT_EQ(seen, c.next);
        // With several ways out the lanes depend on the road drawn: up to 3 towards `wide`, but
        // only 1 towards `narrow`. There the bounds checked in the loop apply to each draw
        // instead.
        if (c.next.size() == 1) {
            EXPECT_EQ(lines, c.lines);
        }
    }
}

TEST_F(Lanes, OnAThroughPointTheLaneIsRedrawnOnlyForMoreLanesAndCappedForFewer) {
    // Going from 2 lanes to 1 caps lane 2 at 1, while from 3 to 2 lane 1 still exists and is kept.
    // From 1 to 3 the lane is drawn again, or traffic would never spread to the new lanes.
    const struct {
        int fromLanes, toLanes, line;
        std::set<int> lines;
    } cases[] = {
        {2, 2, 2, {2}},
        {2, 1, 2, {1}},
        {1, 3, 1, {1, 2, 3}},
        {3, 2, 1, {1}},
    };
    for (const auto& c : cases) {
        // Each row needs a graph of its own, since the lane counts belong to the points and the
        // fixture's builder would keep the points of the row before.
        GraphBuilder g;
        RoadPoint* back = g.Add(0, -50, c.fromLanes);
        RoadPoint* through = g.Add(0, 0, c.fromLanes);
        RoadPoint* ahead = g.Add(0, 50, c.toLanes);
        g.Chain({back, through, ahead, g.Add(0, 100, c.toLanes)});
        std::set<int> lines;
        for (int i = 0; i < 100; ++i) {
            RoadPoint* from = back;
            RoadPoint* to = through;
            int line = c.line;
            traffic.GetNextRoute(from, to, line);
            lines.insert(line);
        }
        EXPECT_EQ(lines, c.lines) << c.fromLanes << " to " << c.toLanes;
    }
}

TEST_F(Lanes, TheFirstDestinationIsTheOnlyNeighbourOrAnyOfThem) {
    RoadPoint* alone = b.Add(0, 0);
    RoadPoint* end = b.Add(10, 0);
    RoadPoint* crossing = b.Add(20, 0);
    // `end` is linked first, so it is link 0 of the crossing. The two points added in the loop
    // become links 1 and 2, which the last check relies on.
    b.Link(end, crossing);
    std::set<const RoadPoint*> around;
    for (float z : {-10.f, 10.f})
        b.Link(crossing, b.Add(20, z));
    std::mt19937 random(3);
    // A point without links has nowhere to send a mover and gives null, so a caller must be ready
    // for that.
    EXPECT_EQ(TrafficManager::BestDestinationPoint(*alone, random), nullptr);
    EXPECT_EQ(TrafficManager::BestDestinationPoint(*end, random), crossing);
    // This form takes no generator and draws with the one in the manager. A hundred draws are
    // meant to bring up each of the three neighbours at least once.
    for (int i = 0; i < 100; ++i)
        around.insert(traffic.BestDestinationPoint(*crossing));
    EXPECT_EQ(around, (std::set<const RoadPoint*>{end, crossing->LinkAt(1), crossing->LinkAt(2)}));
}

} // namespace
