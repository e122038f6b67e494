// The timed sector check: what listeners hear when the viewer crosses sectors, the look-ahead of a
// fast viewer, the check interval, and leaving and re-entering the grid.
#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"
#include "tests/core/sectors/SectorFixture.h"

namespace SectorTest {
namespace {

using Engine::LogLevel;
using Engine::Vector3;
using Ints = std::vector<int>;

// One viewer run and what it must cause. The sector lists are compared as whole vectors, so their
// order counts as well as their content. A sector number is ten times the row along z plus the
// column along x: start (50, 0, -10) lies in column 5, row 4, which is sector 45.
struct Crossing {
    const char* name;
    Vector3 start;
    Vector3 velocity;
    Ints activate;
    Ints deactivate;
    Ints active;
    bool extra;
};

class Crossings : public SectorFixture, public ::testing::WithParamInterface<Crossing> {};

// Every case starts in a sector next to 55 and ends in 55. Sectors active both before and after,
// such as 44 and 54, must appear in neither callback list.
TEST_P(Crossings, ListenersHearOnlyTheChange) {
    const Crossing& c = GetParam();
    Make(c.start);
    Move(c.velocity);
    // A step is 0.02 s, so 20 m/s carries the viewer from -10 to 40 and 10 m/s from -2 to 23,
    // short of the next border at 100.
    w.StepPhysics(125); // 2.5 s: one crossing, well inside the next sector
    // These two stop the test before the element accesses below, which need exactly one recorded
    // call each.
    ASSERT_EQ(activated.size(), 1u);
    ASSERT_EQ(deactivated.size(), 1u);
    EXPECT_EQ(activated[0], c.activate);
    EXPECT_EQ(deactivated[0], c.deactivate);
    EXPECT_EQ(sectors->ActiveSectors(), c.active);
    EXPECT_EQ(sectors->ViewerSector(), 55);
    EXPECT_EQ(sectors->IsExtraSectors(), c.extra);
    EXPECT_FLOAT_EQ(sectors->DynamicSectorSize(), c.extra ? 200.f : 100.f);
    Vector3 v = sectors->DynamicCenterVelocity();
    EXPECT_EQ(v.y, 0.f);
    // The measured velocity leaves out y: the climbing case moves at about 36 m/s in space but
    // must report about 20.
    EXPECT_NEAR(Engine::Math::Magnitude(v), Engine::Math::Magnitude(Vector3(c.velocity.x, 0, c.velocity.z)),
                0.5f);
}

// A fast viewer also gets the neighbourhood of the next sector in its direction. Entering 55 along
// z that is 65, which adds 74, 75 and 76 after the nine around 55; along x it is 56, which adds
// 47, 57 and 67. At 10 m/s nothing is added.
INSTANTIATE_TEST_SUITE_P(Sectors, Crossings,
                         ::testing::Values(Crossing{"FastAlongZ",
                                                    {50, 0, -10},
                                                    {0, 0, 20},
                                                    {64, 65, 66, 74, 75, 76},
                                                    {34, 35, 36},
                                                    {44, 54, 64, 45, 65, 46, 56, 66, 55, 74, 75, 76},
                                                    true},
                                           Crossing{"FastAlongX",
                                                    {-10, 0, 50},
                                                    {20, 0, 0},
                                                    {46, 56, 66, 47, 57, 67},
                                                    {43, 53, 63},
                                                    {44, 54, 64, 45, 65, 46, 56, 66, 55, 47, 57, 67},
                                                    true},
                                           // Climbing does not count towards speed.
                                           Crossing{"FastAlongZWhileClimbing",
                                                    {50, 0, -10},
                                                    {0, 30, 20},
                                                    {64, 65, 66, 74, 75, 76},
                                                    {34, 35, 36},
                                                    {44, 54, 64, 45, 65, 46, 56, 66, 55, 74, 75, 76},
                                                    true},
                                           Crossing{"SlowAlongZ",
                                                    {50, 0, -2},
                                                    {0, 0, 10},
                                                    {64, 65, 66},
                                                    {34, 35, 36},
                                                    {44, 54, 64, 45, 65, 46, 56, 66, 55},
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The look-ahead flag follows the speed, but the active set is rebuilt on a change of sector only.
// At 40 m/s the flag turns on while neither listener is called.
TEST_F(SectorFixture, MovingWithinOneSectorChangesNothingAtAnySpeed) {
    Make({5, 0, -50});
    Move({40, 0, 0});
    w.StepPhysics(100); // to x = 85, still sector 45
    EXPECT_TRUE(activated.empty());
    EXPECT_TRUE(deactivated.empty());
    EXPECT_EQ(sectors->ViewerSector(), 45);
    EXPECT_TRUE(sectors->IsExtraSectors());
}

TEST_F(SectorFixture, IntervalShortensWithSpeed) {
    Make(Center(45));
    w.StepPhysics(1);
    EXPECT_FLOAT_EQ(sectors->UpdateProc()->UpdateTime(), 2.f);
    Move({0, 0, 10});
    // 105 steps are 2.1 s, enough to pass the check due 2 s after the first one. The viewer gets
    // from z = -50 to about -29, so no border is crossed and speed alone changes the interval.
    w.StepPhysics(105); // past the next check, which measures about 10 m/s
    EXPECT_NEAR(sectors->UpdateProc()->UpdateTime(), 2.f / 3.f, 0.01f);
    Move({0, 0, 0});
    // The pending check comes about 0.67 s after the previous one and still measures the last few
    // moving steps. The one after it follows within 2 s, so both fit into these 3 s.
    w.StepPhysics(150); // one check still sees part of the move, the next one none
    EXPECT_FLOAT_EQ(sectors->UpdateProc()->UpdateTime(), 2.f);
}

TEST_F(SectorFixture, StandingStillAChangeIsSeenAtTheNextCheckTwoSecondsOn) {
    Make(Center(45));
    w.StepPhysics(1); // the first check runs at once
    Teleport(Center(55));
    // 98 steps are 1.96 s after the first check, just short of the 2 s interval; the four steps
    // further down bring it to 2.04 s.
    w.StepPhysics(98);
    EXPECT_TRUE(activated.empty());
    w.StepPhysics(4);
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(sectors->ViewerSector(), 55);
}

// Sector 99 is a corner, so its neighbourhood has four sectors. Leaving the grid counts as a
// change to sector -1 with an empty active set, and both listeners are called even if their list
// is empty.
TEST_F(SectorFixture, LeavingTheGridDeactivatesEverythingOnceAndReturningRestores) {
    Make(Center(99));
    w.StepPhysics(1);
    w.log.Clear();
    Teleport({650, 0, 650});
    w.StepPhysics(101);
    ASSERT_EQ(deactivated.size(), 1u);
    EXPECT_EQ(deactivated[0], (Ints{88, 98, 89, 99}));
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_TRUE(activated[0].empty());
    EXPECT_EQ(sectors->ViewerSector(), -1);
    EXPECT_TRUE(sectors->ActiveSectors().empty());
    EXPECT_TRUE(w.log.Contains("Out of sector net", LogLevel::Error));
    // Outside, anything outside counts as active; nothing inside does.
    EXPECT_TRUE(sectors->IsInActiveSector({-900, 0, 0}));
    EXPECT_FALSE(sectors->IsInActiveSector(Center(99)));

    int logged = w.log.Count(LogLevel::Error);
    // The viewer's sector stays -1 through these checks, so the error repeats but the listeners
    // are not called again.
    w.StepPhysics(101);
    EXPECT_GT(w.log.Count(LogLevel::Error), logged); // every check complains while outside
    EXPECT_EQ(deactivated.size(), 1u);

    Teleport(Center(99));
    w.StepPhysics(101);
    ASSERT_EQ(activated.size(), 2u);
    // The jump back reads as a fast move towards -x and -z, so 88's neighbourhood comes along.
    EXPECT_EQ(activated[1], (Ints{88, 98, 89, 99, 77, 87, 97, 78, 79}));
    // Nothing was active outside the grid, so the return has nothing to switch off, yet the
    // deactivation listener still gets its call with an empty list.
    EXPECT_TRUE(deactivated[1].empty());
}

TEST_F(SectorFixture, DebugKeepsTheLastArraysAndLostCameraIsFoundAgain) {
    camera = w.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->transform().SetPosition(Center(45));
    auto* o = w.Create("Sectors");
    // The object is inactive while the component is added, so that IsDebug is already set when the
    // manager comes to life.
    o->SetActive(false);
    sectors = o->AddComponent<Game::SectorManager>();
    sectors->IsDebug = true;
    o->SetActive(true);
    w.StepPhysics(1);

    w.scene().Destroy(camera);
    // Lets the destruction take effect before the replacement camera appears under the same tag.
    w.Step();
    auto* next = w.Create("Main Camera 2");
    next->SetTag("MainCamera");
    next->AddComponent<Engine::Camera>();
    next->transform().SetPosition(Center(46));
    // Asked before any further check has run, so the query itself has to find the new camera.
    EXPECT_EQ(sectors->DynamicWorldCenter(), Center(46));
    w.StepPhysics(101);
    EXPECT_EQ(sectors->ViewerSector(), 46);
    // Going from 45 to 46 swaps one column for another. The look-ahead column 38, 48, 58 is absent
    // although the centre jumped by 100.
    EXPECT_EQ(sectors->DebugActiveSectors(), (Ints{37, 47, 57}));
    EXPECT_EQ(sectors->DebugDeactiveSectors(), (Ints{34, 44, 54}));
}

TEST_F(SectorFixture, WithIsDebugTheGridAndTheSectorsAreDrawnWhileDebugDrawingIsOn) {
    camera = w.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->transform().SetPosition(Center(45));
    auto* o = w.Create("Sectors");
    o->SetActive(false);
    sectors = o->AddComponent<Game::SectorManager>();
    sectors->IsDebug = true; // keeps the last changes from its creation on
    o->SetActive(true);
    w.StepPhysics(1);
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(w.scene());
    w.Step(1);
    // IsDebug alone draws nothing; the scene's debug drawing has to be on as well.
    EXPECT_TRUE(debug.lastFrame().empty());

    debug.alwaysOn = true;
    Teleport(Center(46));
    w.StepPhysics(101);
    const auto& on = sectors->DebugActiveSectors();
    const auto& off = sectors->DebugDeactiveSectors();
    const auto& active = sectors->ActiveSectors();
    ASSERT_FALSE(on.empty());
    ASSERT_FALSE(off.empty());
    // Eleven lines each way, a box for each sector just switched on, just switched off, and active.
    EXPECT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::Line), 22);
    std::vector<Engine::DebugShape> boxes;
    for (const Engine::DebugShape& s : debug.lastFrame())
        if (s.kind == Engine::DebugShapeKind::WireBox) boxes.push_back(s);
    // The boxes are expected in drawing order, so the list sizes serve as offsets to the first box
    // of each group. Taking the sizes from the manager keeps the test independent of how many
    // sectors the jump switched.
    ASSERT_EQ(boxes.size(), on.size() + off.size() + active.size());
    const Engine::DebugShape& firstOn = boxes[0];
    const Engine::DebugShape& firstOff = boxes[on.size()];
    const Engine::DebugShape& firstActive = boxes[on.size() + off.size()];
    EXPECT_EQ(firstOn.a, Center(on[0]));
    // Boxes are 95 wide in a sector of 100, which leaves a gap between neighbours.
    EXPECT_EQ(firstOn.b, Engine::Vector3(95.f));
    EXPECT_GT(firstOn.color.g, 0.9f);
    EXPECT_LT(firstOn.color.a, 1.f);
    EXPECT_EQ(firstOff.a, Center(off[0]));
    EXPECT_GT(firstOff.color.r, 0.9f);
    EXPECT_EQ(firstActive.a, Center(active[0]));
    // Active sectors are drawn as flat, translucent slabs, 4.75 high.
    EXPECT_FLOAT_EQ(firstActive.b.y, 95.f * 0.05f);
    EXPECT_FLOAT_EQ(firstActive.color.a, 0.4f);

    // Debug drawing is still on here, so the empty frame comes from IsDebug alone.
    sectors->IsDebug = false;
    w.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty());
}

} // namespace
} // namespace SectorTest
