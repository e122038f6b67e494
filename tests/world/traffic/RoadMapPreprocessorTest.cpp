// Curing the authored links and building the run-time points: mirrors, dropped and repeated links, the
// depth-first order, and the splitting of long segments into equal pieces.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "NodeScene.h"
#include "engine/platform/Log.h"
#include "world/traffic/RoadMapPreprocessor.h"
#include "world/traffic/RoadNetworkText.h"

namespace {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadMapPreprocessor;
using Game::Traffic::RoadNetworkText;
using Game::Traffic::RoadPoint;
using TrafficTest::Node;
using TrafficTest::NodeScene;

// The scene is declared first because the preprocessor is created in that scene's world while the
// members are being initialised.
class Preprocessor : public ::testing::Test {
protected:
    NodeScene s;
    RoadMapPreprocessor* pre = s.w.Create("Preprocessor")->AddComponent<RoadMapPreprocessor>();
};

TEST_F(Preprocessor, CuringDropsMissingSelfAndRepeatedLinksAndMirrorsOneWayOnesWithTheirWidth) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", 10, 0);
    Node* c = s.Add("C", 0, 10);
    Node* gone = s.Add("Gone", 5, 5);
    NodeScene::LinkOneWay(a, b, 1.5f);
    NodeScene::LinkOneWay(a, a);
    NodeScene::LinkOneWay(a, gone);
    // The repeat has width 0, while the first link to b has 1.5. The mirror's width below shows
    // that the first entry is the one that counts.
    NodeScene::LinkOneWay(a, b);
    a->NodeLinks.push_back({}); // a link to nothing
    NodeScene::LinkOneWay(c, a);
    // The node goes only after a link to it was written, so a is left with an entry whose target
    // no longer exists.
    s.w.scene().DestroyImmediate(&gone->gameObject());

    // The scene's own list still holds the destroyed node, so the living ones are named here.
    const std::vector<Node*> nodes{a, b, c};
    pre->CureNodes(nodes);
    // Of a's five entries only the first survives: the others are itself, the destroyed node, the
    // repeat and the empty one. The mirror of c's link is appended after it.
    EXPECT_EQ(NodeScene::Targets(a), (std::vector<Node*>{b, c})) << "c's link was mirrored onto a";
    EXPECT_EQ(NodeScene::Targets(b), std::vector<Node*>{a});
    EXPECT_FLOAT_EQ(b->NodeLinks[0].SpacerLineWidth, 1.5f) << "the mirror takes the width";
    EXPECT_EQ(NodeScene::Targets(c), std::vector<Node*>{a});

    pre->CureNodes(nodes);
    EXPECT_EQ(NodeScene::Targets(a), (std::vector<Node*>{b, c})) << "curing again doubles nothing";
    EXPECT_EQ(NodeScene::Targets(b), std::vector<Node*>{a});
}

TEST_F(Preprocessor, PointsFollowTheNodesDepthFirstWithLinksInAuthoredOrder) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", 20, 0);
    Node* c = s.Add("C", 20, 20);
    Node* d = s.Add("D", 0, 20);
    // This node has no links. It is passed in with the rest and must leave no trace in the result.
    s.Add("Alone", 40, 40);
    NodeScene::Link(a, b, 0.5f);
    NodeScene::Link(a, d);
    NodeScene::Link(b, c);
    a->LineCount = 2;
    a->NotForStandartTraffic = true;
    c->SpeedLimit = 30;
    pre->CureNodes(s.nodes);
    const std::string text = pre->PrebuildRoadPoints(s.nodes);
    EXPECT_EQ(text, pre->serializedMap);

    // A, then B (A's first link) and C below it, then D: the alone node makes no point.
    ASSERT_EQ(pre->points().size(), 4u);
    const RoadPoint* pa = pre->PointOf(a);
    const RoadPoint* pb = pre->PointOf(b);
    const RoadPoint* pc = pre->PointOf(c);
    const RoadPoint* pd = pre->PointOf(d);
    EXPECT_EQ(pre->points()[0].get(), pa);
    EXPECT_EQ(pre->points()[1].get(), pb);
    EXPECT_EQ(pre->points()[2].get(), pc);
    EXPECT_EQ(pre->points()[3].get(), pd);
    ASSERT_EQ(pa->RoadLinks.size(), 2u);
    EXPECT_EQ(pa->LinkAt(0), pb);
    EXPECT_EQ(pa->LinkAt(1), pd);
    EXPECT_FLOAT_EQ(pa->RoadLinks[0].SpacerLineWidth, 0.5f);
    EXPECT_EQ(pb->LinkAt(0), pa);
    EXPECT_EQ(pb->LinkAt(1), pc);
    EXPECT_EQ(pa->LineCount, 2);
    EXPECT_TRUE(pa->NotForStandartTraffic);
    EXPECT_EQ(pc->SpeedLimit, 30.f);
    EXPECT_EQ(pa->SpeedLimit, FLT_MAX) << "an infinite limit is written as the largest float";
    EXPECT_EQ(pre->PrebuildRoadPoints(nullptr), "") << "an absent array";
}

// The points strung between two nodes `length` apart.
std::vector<float> SplitAt(RoadMapPreprocessor& pre, NodeScene& s, float length) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", length, 0);
    NodeScene::Link(a, b);
    pre.PrebuildRoadPoints(std::vector<Node*>{a, b});
    std::vector<float> at;
    const RoadPoint* previous = pre.PointOf(a);
    // Follows the chain from A to B. An inserted point has two links, entry 0 back and entry 1
    // forward, so taking entry 1 each time leads on to B; with the entries swapped the walk would
    // turn back.
    const RoadPoint* p = previous->LinkAt(0);
    while (p != pre.PointOf(b)) {
        EXPECT_EQ(p->RoadLinks.size(), 2u);
        EXPECT_EQ(p->LinkAt(0), previous) << "entry 0 points back towards A";
        at.push_back(p->Point.x);
        previous = p;
        p = p->LinkAt(1);
    }
    EXPECT_EQ(pre.PointOf(b)->LinkAt(0), previous) << "B's link names the last piece";
    return at;
}

TEST_F(Preprocessor, ALongSegmentIsCutIntoEqualPiecesNoLongerThanTheLongestAllowed) {
    // A segment of up to 50 stays whole. A longer one gets one piece more than the whole fifties
    // in it: 60 gives 2 pieces of 30, 151 gives 4 of 37.75. At 100 this makes 3 pieces and not 2
    // of exactly 50.
    const struct {
        float length;
        std::vector<float> points;
    } cases[] = {
        {50, {}},        {49.9f, {}},
        {60, {30}},      {100, {100.f / 3, 200.f / 3}},
        {120, {40, 80}}, {151, {37.75f, 75.5f, 113.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // The nodes come from a new scene for each length, while the preprocessor stays the same,
        // so each build must replace the points of the one before.
        NodeScene fresh;
        const std::vector<float> at = SplitAt(*pre, fresh, c.length);
        ASSERT_EQ(at.size(), c.points.size());
        for (size_t i = 0; i < at.size(); ++i)
            EXPECT_NEAR(at[i], c.points[i], 1e-4f);
    }
}

TEST_F(Preprocessor, InsertedPointsTakeTheLanesNoLimitAndTheFlagOnlyWhenBothEndsHaveIt) {
    const struct {
        bool flagA, flagB, expected;
    } flags[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& f : flags) {
        NodeScene fresh;
        Node* a = fresh.Add("A", 0, 0);
        Node* b = fresh.Add("B", 0, 80);
        // The two directions get different widths, 1 and 3, and are not cured first. The build
        // evens them out to (1 + 3) / 2 = 2 on the inserted point and on both ends.
        NodeScene::LinkOneWay(a, b, 1.f);
        NodeScene::LinkOneWay(b, a, 3.f);
        a->LineCount = 2;
        a->SpeedLimit = 20;
        b->SpeedLimit = 20;
        a->NotForStandartTraffic = f.flagA;
        b->NotForStandartTraffic = f.flagB;
        pre->PrebuildRoadPoints(std::vector<Node*>{a, b});
        ASSERT_EQ(pre->points().size(), 3u);
        // The nodes' own points come first, a and b, and the inserted one follows. A length of 80
        // gives two pieces of 40 and so a single point between.
        const RoadPoint& mid = *pre->points()[2];
        EXPECT_EQ(mid.NotForStandartTraffic, f.expected);
        EXPECT_EQ(mid.LineCount, 2);
        // Both ends are limited to 20, yet the point between them takes no limit from either.
        EXPECT_EQ(mid.SpeedLimit, FLT_MAX);
        for (const auto& l : mid.RoadLinks)
            EXPECT_FLOAT_EQ(l.SpacerLineWidth, 2.f) << "the mean of both ends' widths";
        EXPECT_FLOAT_EQ(pre->PointOf(a)->RoadLinks[0].SpacerLineWidth, 2.f);
        EXPECT_FLOAT_EQ(pre->PointOf(b)->RoadLinks[0].SpacerLineWidth, 2.f);
    }
}

TEST_F(Preprocessor, TheTextReadsBackAsTheBuiltGraph) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", 130, 0);
    Node* c = s.Add("C", 130, 30);
    NodeScene::Link(a, b);
    NodeScene::Link(b, c);
    // The links close a ring, so the text has to name points in both directions of the list. The
    // sides of 130 and about 133.4 are cut into three pieces each and the side of 30 stays whole,
    // which makes 3 + 4 = 7 points.
    NodeScene::Link(c, a);
    const std::string text = pre->PrebuildRoadPoints(s.nodes);
    Engine::LogCapture log;
    RoadGraph read;
    ASSERT_TRUE(RoadNetworkText::Read(text, "built", read));
    ASSERT_EQ(read.size(), pre->points().size());
    for (size_t i = 0; i < read.size(); ++i) {
        // The positions are compared exactly. Cuts such as 130 / 3 have no short decimal form, so
        // the text must carry enough digits to give back the same float.
        EXPECT_EQ(read.points()[i]->Point, pre->points()[i]->Point);
        EXPECT_EQ(read.points()[i]->RoadLinks.size(), pre->points()[i]->RoadLinks.size());
    }
    // Writing the graph that was read must give the same text again, which also covers what the
    // loop does not compare, such as the order of links and their widths.
    EXPECT_EQ(RoadNetworkText::Write(read.points()), text);
}

} // namespace
