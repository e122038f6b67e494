// The road-network text: what is written reads back as the same graph, shared points and all, and a text
// that is not an array of road points is named and leaves the graph empty.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "RoadGraphs.h"
#include "core/profile/ZarvoSerializier.h"
#include "engine/platform/Log.h"
#include "world/traffic/RoadNetworkText.h"

namespace {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadNetworkText;
using Game::Traffic::RoadPoint;
using TrafficTest::GraphBuilder;

// The stored bytes are compared, so -0 and 0 differ and a change in the last bit fails.
// EXPECT_FLOAT_EQ allows four units in the last place and would let such a loss through.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A triangle with a spur: a crossing, through points, a dead end, every field away from its default.
struct Sample {
    GraphBuilder b;
    RoadPoint *crossing, *west, *north, *spur;
    Sample() {
        // The order of the Add calls fixes the array index by which the tests find each point:
        // crossing 0, west 1, north 2, spur 3.
        crossing = b.Add(1234.5f, -0.1f, 2);
        west = b.Add(-77.25f, 3.3f);
        north = b.Add(12.f, 480.125f);
        // Floats that seven digits would not bring back: a third, and the float just above 1.
        spur = b.Add(100.f / 3.f, std::nextafter(1.f, 2.f));
        // Link joins both ends, so the crossing ends up with three links (west, north, spur, in
        // that order) while the spur has one. The triangle also gives the writer cycles to deal
        // with.
        b.Link(crossing, west, 0.25f);
        b.Link(west, north);
        b.Link(north, crossing, 10.f);
        b.Link(crossing, spur);
        crossing->SpeedLimit = 40.f;
        spur->NotForStandartTraffic = true;
    }
};

TEST(RoadNetworkText, AGraphReadsBackAsTheSameSharedPointsWithExactFloats) {
    Sample s;
    const std::string text = RoadNetworkText::Write(s.b.graph.points());
    // The root must carry its type name, because Read refuses a text that names none. The ids and
    // references are what let a shared point appear in full once and be pointed to everywhere
    // else.
    EXPECT_NE(text.find("\"$type\":\"list<Game.Traffic.RoadPoint>\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"$id\""), std::string::npos);
    EXPECT_NE(text.find("\"$ref\""), std::string::npos);

    Engine::LogCapture log;
    RoadGraph read;
    // A failed read ends the test here, since the checks below index into the graph. The size
    // check that follows guards the loop in the same way.
    ASSERT_TRUE(RoadNetworkText::Read(text, "roads/Sample.json", read));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ASSERT_EQ(read.size(), s.b.graph.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const RoadPoint& a = *s.b.graph.points()[i];
        const RoadPoint& r = *read.points()[i];
        SCOPED_TRACE(i);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(SameBits(a.Point[k], r.Point[k])) << a.Point[k] << " read as " << r.Point[k];
        EXPECT_TRUE(SameBits(a.SpeedLimit, r.SpeedLimit));
        EXPECT_EQ(a.LineCount, r.LineCount);
        EXPECT_EQ(a.NotForStandartTraffic, r.NotForStandartTraffic);
        ASSERT_EQ(a.RoadLinks.size(), r.RoadLinks.size());
        for (size_t k = 0; k < a.RoadLinks.size(); ++k) {
            EXPECT_TRUE(SameBits(a.RoadLinks[k].SpacerLineWidth, r.RoadLinks[k].SpacerLineWidth));
            // The link names the very object the array holds at the same index as the original's target.
            const auto target = std::find_if(s.b.graph.points().begin(), s.b.graph.points().end(),
                                             [&](const auto& p) { return p == a.RoadLinks[k].Link; });
            // Pointers of the two graphs can't be compared with each other, so the target's place
            // in the original array stands for it. A link to west, index 1, must lead to the
            // object at index 1 of the graph read back.
            const size_t index = static_cast<size_t>(target - s.b.graph.points().begin());
            EXPECT_EQ(r.RoadLinks[k].Link.get(), read.points()[index].get());
        }
    }
    EXPECT_EQ(read.points()[3]->SpeedLimit, FLT_MAX) << "no limit survives as the largest float";

    // One object per point: a change made through a link shows through the array.
    read.points()[0]->RoadLinks[0].Link->LineCount = 7;
    // Link 0 of point 0 is the crossing's first link, which goes to west at index 1. Had Read made
    // a copy for the link, the array would still show 1 lane here.
    EXPECT_EQ(read.points()[1]->LineCount, 7);
    // West was built with one lane, so this undoes the change. Otherwise the text written below
    // would differ from the first one.
    read.points()[1]->LineCount = 1;

    EXPECT_EQ(RoadNetworkText::Write(read.points()), text) << "a second round trip changes nothing";
}

TEST(RoadNetworkText, AnEmptyArrayIsAnEmptyGraphWithoutError) {
    Engine::LogCapture log;
    RoadGraph read;
    // Read returns true here although the graph is empty. The return value and the log tell an
    // empty network from a refused text, because the size is 0 in both cases.
    EXPECT_TRUE(RoadNetworkText::Read(RoadNetworkText::Write({}), "roads/Empty.json", read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// Only the first occurrence is changed, and a text without `from` comes back as it was. A bad case
// whose pattern no longer matched would therefore be read as good text and fail the EXPECT_FALSE
// of its loop.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Two points, each in full once: the first holds the second inside its link.
std::string TwoPoints() {
    GraphBuilder b;
    b.Link(b.Add(0, 0), b.Add(10, 0));
    return RoadNetworkText::Write(b.graph.points());
}

TEST(RoadNetworkText, ATextThatIsNotAnArrayOfRoadPointsIsNamedAndLeavesTheGraphEmpty) {
    const std::string good = TwoPoints();
    // The cases below edit this exact ending. The second array entry is a bare reference, because
    // its point was already written in full inside the first point's link. If the writer's layout
    // changes, the test stops here instead of failing case by case.
    ASSERT_NE(good.find("{\"$ref\":\"2\"}]"), std::string::npos) << good;
    // Most rows are the good text with one edit. Turning the last reference into id 1 lists the
    // first point twice. Cutting that entry leaves an array of one point whose link 0 still leads
    // to id 2, which the array no longer holds. 1e39 is valid JSON but lies above the largest
    // float, about 3.4e38.
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"not JSON", "{\"$content\": [", "not JSON"},
        {"a bare array", "[]", "names no type"},
        {"another registered type", "{\"$content\":[1,2],\"$type\":\"list<int>\"}", "is a list<int>"},
        {"a type nobody registered", "{\"$content\":[],\"$type\":\"Game.Traffic.Nothing\"}",
         "is a Game.Traffic.Nothing"},
        {"no array inside", "{\"$type\":\"list<Game.Traffic.RoadPoint>\"}", "holds no array"},
        {"a point of an unregistered type",
         Replace(good, "{\"$id\":\"1\",", "{\"$id\":\"1\",\"$type\":\"Nothing\","), "point 0 is missing"},
        {"a point of a registered type that is no point",
         Replace(good, "{\"$id\":\"1\",", "{\"$id\":\"1\",\"$type\":\"list<Game.Traffic.RoadPoint>\","),
         "point 0 is missing"},
        {"a point listed twice", Replace(good, "{\"$ref\":\"2\"}]", "{\"$ref\":\"1\"}]"), "listed twice"},
        {"a link to a point the array lacks", Replace(good, ",{\"$ref\":\"2\"}]", "]"),
         "link 0 names no point of the array"},
        {"a link to an id never given", Replace(good, "{\"$ref\":\"1\"}", "{\"$ref\":\"9\"}"),
         "link 0 names no point of the array"},
        {"a null point", Replace(good, "{\"$ref\":\"2\"}]", "{\"$ref\":\"2\"},null]"), "point 2 is missing"},
        {"a position beyond float range", Replace(good, "\"x\":10.0", "\"x\":1e39"), "roads/Bad.json"},
        {"a field of the wrong kind", Replace(good, "\"LineCount\":1", "\"LineCount\":\"one\""),
         "roads/Bad.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::LogCapture log;
        RoadGraph read;
        // The target starts with one old point, so the check for an empty graph proves that a
        // failed Read clears what was there rather than just adding nothing.
        GraphBuilder stale;
        stale.Add(0, 0);
        read = std::move(stale.graph);
        EXPECT_FALSE(RoadNetworkText::Read(c.text, "roads/Bad.json", read)) << c.text;
        EXPECT_TRUE(read.empty());
        // Exactly one error is wanted for each text: the first fault ends the reading and is not
        // followed by others that result from it. It has to give both the path and the reason.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("roads/Bad.json", Engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.says, Engine::LogLevel::Error)) << log.Entries().front().message;
    }
}

TEST(RoadNetworkText, ALineCountBelowOneIsNamedAndReadAsOne) {
    // Replace changes the first match only, so one of the two points gets 0 lanes and the other
    // keeps 1.
    const std::string text = Replace(TwoPoints(), "\"LineCount\":1", "\"LineCount\":0");
    Engine::LogCapture log;
    RoadGraph read;
    // A lane count below 1 is logged as an error but doesn't reject the text, unlike the count of
    // the wrong kind above, which makes Read return false.
    ASSERT_TRUE(RoadNetworkText::Read(text, "roads/Lanes.json", read));
    EXPECT_EQ(read.points()[0]->LineCount, 1);
    EXPECT_TRUE(log.Contains("roads/Lanes.json: point 1 LineCount 0 is below 1", Engine::LogLevel::Error));
}

} // namespace

// A long street written depth first nests four levels a point: a city's sidewalks go far deeper than
// a stored value may, yet a text beyond the graph's own bound is still refused rather than read.
TEST(RoadNetworkText, ALongChainReadsBackAndOneBeyondTheBoundIsRefused) {
    // Builds n points along x, each linked to the one before it. The builder is handed back
    // because it holds the graph that the raw pointers lead into.
    const auto chain = [](int n) {
        auto b = std::make_unique<GraphBuilder>();
        RoadPoint* last = b->Add(0.f, 0.f);
        for (int i = 1; i < n; ++i) {
            RoadPoint* next = b->Add(float(i), 0.f);
            b->Link(last, next);
            last = next;
        }
        return b;
    };
    // At four levels a point, this length stays 16 to 19 levels under the bound, depending on what
    // the integer division drops. The longer chain below, with + 4, goes 13 to 16 levels over it.
    const int fits = RoadNetworkText::kMaxNesting / 4 - 4;
    {
        auto b = chain(fits);
        const std::string text = RoadNetworkText::Write(b->graph.points());
        Engine::LogCapture log;
        RoadGraph read;
        ASSERT_TRUE(RoadNetworkText::Read(text, "roads/Long.json", read));
        EXPECT_EQ(read.size(), size_t(fits));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    }
    auto b = chain(RoadNetworkText::kMaxNesting / 4 + 4);
    // Write keeps to the same bound and throws, so it can't produce the text that Read has to
    // refuse. The serializer is called directly for that, with twice the depth allowed.
    EXPECT_ANY_THROW(RoadNetworkText::Write(b->graph.points()));
    const std::string deeper = Game::GlobalComponent::ZarvoSerializier::JSONSerialize(
        Game::GlobalComponent::Value::From(b->graph.points()), 2 * RoadNetworkText::kMaxNesting);
    Engine::LogCapture log;
    RoadGraph read;
    // On the reading side excess depth is an ordinary failure: false, an empty graph and one
    // error, with no exception reaching the caller.
    EXPECT_FALSE(RoadNetworkText::Read(deeper, "roads/Deep.json", read));
    EXPECT_EQ(read.size(), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}
