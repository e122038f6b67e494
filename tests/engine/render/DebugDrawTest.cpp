// World-space debug shapes: when they are kept, how long, their outlines, and how they show in the frame.
#include "engine/render/DebugDraw.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST(DebugShapes, AreKeptOnlyWhileDebugDrawingIsOnAndRecordedForTheFrame) {
    World world;
    DebugDraw& debug = DebugDraw::Of(world.scene());
    debug.Ray({0, 0, 0}, {0, 1, 0}, Color::Red());
    EXPECT_TRUE(debug.shapes().empty()) << "off: nothing kept";

    // An open GUI is one way to turn keeping on; alwaysOn, used further down, is the other. The
    // shape added before this stays lost, which is why the next frame counts two shapes and not
    // three.
    debug.SetGuiOpen(true);
    debug.Ray({0, 0, 0}, {0, 1, 0}, Color::Red());
    debug.Line({0, 0, 0}, {1, 0, 0});
    // The step moves the shapes on: they are found in lastFrame afterwards, and those without a
    // duration have left the waiting list.
    world.Step(1);
    ASSERT_EQ(debug.lastFrame().size(), 2u);
    EXPECT_EQ(debug.lastFrame()[0].kind, DebugShapeKind::Ray);
    EXPECT_EQ(debug.lastFrame()[0].color, Color::Red());
    EXPECT_EQ(debug.CountInLastFrame(DebugShapeKind::Line), 1);
    EXPECT_TRUE(debug.shapes().empty()) << "one frame only without a duration";
    world.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty());

    debug.SetGuiOpen(false);
    debug.alwaysOn = true;
    // At 60 steps a second, five steps make 0.083 s, under the 0.09 s asked for. The sixth reaches
    // 0.1 s and still shows the sphere; the seventh does not.
    debug.WireSphere({0, 0, 0}, 2.f, Color::Green(), 0.09f);
    world.Step(5); // 0.083 s
    EXPECT_EQ(debug.CountInLastFrame(DebugShapeKind::WireSphere), 1);
    world.Step(1);
    EXPECT_EQ(debug.CountInLastFrame(DebugShapeKind::WireSphere), 1) << "drawn in the frame it ran out";
    world.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty());

    // Switching off drops what was still to be drawn.
    debug.WireSphere({0, 0, 0}, 2.f, Color::Green(), 10.f);
    debug.alwaysOn = false;
    world.Step(1);
    EXPECT_TRUE(debug.shapes().empty());
}

TEST(DebugShapes, OutlinesFollowTheirShapes) {
    auto segments = [](const DebugShape& s) {
        std::vector<DebugLineVertex> v;
        DebugDraw::AppendSegments(s, v);
        return v;
    };
    DebugShape ray;
    ray.kind = DebugShapeKind::Ray;
    ray.a = {1, 2, 3};
    // For a ray, b is an offset from a and not an end point, so the line ends at 2 + 0.7 = 2.7 in
    // y.
    ray.b = {0, 0.7f, 0};
    auto v = segments(ray);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].position, Vector3(1, 2.7f, 3));

    DebugShape box;
    box.kind = DebugShapeKind::WireBox;
    box.a = {0, 1, 0};
    // For a box, a is the centre and b the full size. The half sizes 1, 2 and 3 become 3, 2 and 1
    // after the quarter turn, and since each vertex is a corner, the absolute offsets are the same
    // for all 24.
    box.b = {2, 4, 6};
    box.rotation = Math::Euler(0, 90, 0); // a quarter turn: x and z swap
    v = segments(box);
    ASSERT_EQ(v.size(), 24u) << "twelve edges";
    for (const DebugLineVertex& p : v) {
        EXPECT_NEAR(std::abs(p.position.x), 3.f, 1e-4f);
        EXPECT_NEAR(std::abs(p.position.y - 1.f), 2.f, 1e-4f);
        EXPECT_NEAR(std::abs(p.position.z), 1.f, 1e-4f);
    }

    DebugShape ring;
    ring.kind = DebugShapeKind::Ring;
    ring.a = {0, 0, 0};
    // For a ring, b holds the radii along x and z. The looser tolerance on z below leaves room for
    // a ring whose points do not land exactly on the z axis.
    ring.b = {3, 0, 1};
    v = segments(ring);
    float maxX = 0, maxZ = 0, maxY = 0;
    for (const DebugLineVertex& p : v) {
        maxX = std::max(maxX, std::abs(p.position.x));
        maxY = std::max(maxY, std::abs(p.position.y));
        maxZ = std::max(maxZ, std::abs(p.position.z));
    }
    EXPECT_NEAR(maxX, 3.f, 1e-4f);
    EXPECT_NEAR(maxZ, 1.f, 1e-2f);
    EXPECT_EQ(maxY, 0.f) << "flat in the rotation's x-z plane";

    DebugShape sphere;
    sphere.kind = DebugShapeKind::WireSphere;
    sphere.radius = 2;
    // The centre is left at its default, and the lengths are measured from the origin.
    for (const DebugLineVertex& p : segments(sphere))
        EXPECT_NEAR(Math::Magnitude(p.position), 2.f, 1e-4f);
}

TEST_F(RenderTest, DebugShapesAreDrawnOverTheSceneWhileDebugDrawingIsOn) {
    MakeCamera();
    MakeBox({0, 0, 5}, Color(0, 0, 1), "Unlit", 2.f);
    DebugDraw& debug = DebugDraw::Of(world.scene());
    auto drawLines = [&] {
        // Both behind the box: one drawn over everything, one depth-tested and hidden by the box.
        debug.Line({-3, 0.4f, 8}, {3, 0.4f, 8}, Color::Red());
        debug.Line({-3, -0.4f, 8}, {3, -0.4f, 8}, Color::Green(), 0.f, true);
    };
    // Drawn while debug drawing is off, these lines are dropped, so they have to be submitted
    // again after alwaysOn is set.
    drawLines();
    Frame();
    EXPECT_EQ(stats().debugShapes, 0);
    // Lines are one pixel wide: multisampled, one may cover two rows at half strength.
    auto reddish = [](const Rgba& p) { return p.r > 100 && p.g < 40; };
    auto greenish = [](const Rgba& p) { return p.g > 100 && p.r < 40; };
    auto rowHas = [&](int y, auto test) {
        for (int x = 0; x < kWidth; ++x)
            if (test(At(x, y))) return true;
        return false;
    };
    // Rows count from the top, so the line at y = +0.4 lands above the middle row and the one at
    // -0.4 below it. The searches allow one row either side.
    const int overRow = kHeight / 2 - 2, behindRow = kHeight / 2 + 2;
    EXPECT_FALSE(rowHas(overRow, reddish));

    debug.alwaysOn = true;
    drawLines();
    Frame();
    EXPECT_EQ(stats().debugShapes, 2);
    bool red = false;
    for (int y = overRow - 1; y <= overRow + 1; ++y)
        red = red || rowHas(y, reddish);
    EXPECT_TRUE(red) << "the line behind the box shows over it";
    bool green = false;
    // Only the middle columns are searched, because the green line is longer than the box is wide.
    // Seen from the origin, the box's front face at z = 4 reaches 1 to each side and so covers x
    // -2 to 2 at z = 8, while the line runs from -3 to 3.
    for (int y = behindRow - 1; y <= behindRow + 1; ++y)
        for (int x = kWidth / 2 - 5; x <= kWidth / 2 + 5; ++x)
            green = green || greenish(At(x, y));
    EXPECT_FALSE(green) << "the depth-tested line behind the box is hidden there";
    bool greenBeside = false;
    // These columns lie left of the box, where the line's uncovered end shows. Without this check,
    // a depth-tested line that was not drawn at all would pass.
    for (int y = behindRow - 1; y <= behindRow + 1; ++y)
        for (int x = 17; x < 21; ++x)
            greenBeside = greenBeside || greenish(At(x, y));
    EXPECT_TRUE(greenBeside) << "and shows beside it";
}

} // namespace
} // namespace Engine::Testing
