/*
 * Checks the camera's coordinate conversions, the choice of the main camera, frustum visibility,
 * and that rendering without a display counts no work. The CameraMath tests run once per
 * projection, and Make passes the test parameter to the camera it builds. Screen points carry
 * pixels in x and y, with y growing upwards, and the distance ahead of the camera in z. That depth
 * is what lets a screen point be turned back into a world point.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/Harness.h"

namespace Engine::Testing {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// These run without a display: screen maths use the 1280 x 720 fallback size.
class CameraMath : public ::testing::TestWithParam<bool> {
protected:
    Camera* Make(Vector3 position, Vector3 euler) {
        SceneObject* o = world.Create("Camera");
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        Camera* c = o->AddComponent<Camera>();
        c->orthographic = GetParam();
        return c;
    }
    World world;
};

TEST_P(CameraMath, PointAheadIsAtTheScreenCentreAtItsDepth) {
    Camera* c = Make({1, 2, 3}, {0, 90, 0}); // looking along +X
    const Vector3 s = c->WorldToScreenPoint({11, 2, 3});
    ExpectNear(s, {640, 360, 10});
    const Vector3 right = c->WorldToScreenPoint({11, 2, 2}); // -Z is to the right when facing +X
    EXPECT_GT(right.x, 640.f);
    EXPECT_GT(c->WorldToScreenPoint({11, 3, 3}).y, 360.f);
}

TEST_P(CameraMath, WorldToScreenAndBackRoundTrip) {
    Camera* c = Make({5, 1, -4}, {20, 30, 0});
    // An off-centre rect makes the round trip depend on its offset as well as its size: at 1280 x
    // 720 it starts at pixel (320, 72) and measures 640 x 576.
    c->rect = {0.25f, 0.1f, 0.5f, 0.8f};
    const Vector3 points[] = {{5, 1, 10}, {8, -2, 12}, {0, 4, 20}, {6, 1.5f, -2}};
    for (const Vector3& p : points) {
        const Vector3 s = c->WorldToScreenPoint(p);
        ExpectNear(c->ScreenToWorldPoint(s), p);
        const Ray ray = c->ScreenPointToRay(s);
        // The ray from the near plane passes through the point.
        const float t = glm::dot(p - ray.origin, ray.direction);
        // The dot product gives the distance along the ray to the spot nearest p, so GetPoint(t)
        // equals p only if the ray really passes through it. This relies on the direction having
        // unit length.
        ExpectNear(ray.GetPoint(t), p);
        EXPECT_GT(t, 0.f);
    }
}

TEST_P(CameraMath, ViewportMapsOntoThePixelRect) {
    Camera* c = Make({0, 0, 0}, {0, 0, 0});
    c->rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(c->pixelWidth(), 640);
    EXPECT_EQ(c->pixelHeight(), 360);
    // The rect covers x 640 to 1280 and y 0 to 360, so its middle is (960, 180). Viewport
    // coordinates below are relative to this rect, where the same middle is (0.5, 0.5).
    ExpectNear(c->WorldToScreenPoint({0, 0, 10}), {960, 180, 10});
    ExpectNear(c->ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7});
    const Ray ray = c->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(ray.direction, {0, 0, 1});
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraMath, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(CameraMain, PrefersTheTaggedEnabledCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = world.Create("A")->AddComponent<Camera>();
    SceneObject* tagged = world.Create("B");
    tagged->SetTag("MainCamera");
    Camera* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    // Disabling the tagged camera makes the untagged one the main camera. Once that is destroyed
    // too, the disabled camera is still there but does not count, so the result is null.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    world.scene().Destroy(&first->gameObject());
    world.Step(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraFrustum, VisibilityOfBounds) {
    World world;
    Camera* c = world.Create("Cam")->AddComponent<Camera>();
    c->farClipPlane = 100;
    EXPECT_TRUE(c->IsVisible({{0, 0, 10}, {1, 1, 1}}));
    EXPECT_FALSE(c->IsVisible({{0, 0, -10}, {1, 1, 1}}));
    EXPECT_FALSE(c->IsVisible({{0, 0, 150}, {1, 1, 1}}));
    EXPECT_TRUE(c->IsVisible({{0, 0, 100.5f}, {1, 1, 1}})); // straddles the far plane
    // At depth 10 a height of 30 is about 72 degrees above the view direction, outside the view.
    EXPECT_FALSE(c->IsVisible({{0, 30, 10}, {1, 1, 1}}));
}

TEST(RenderWithoutDisplay, DoesNothing) {
    World world;
    world.Create("Cam")->AddComponent<Camera>();
    world.Step(2);
    const RenderStats& s = world.scene().System<RenderSystem>().stats();
    EXPECT_EQ(s.cameras, 0);
    EXPECT_EQ(s.drawCalls, 0);
}

} // namespace
} // namespace Engine::Testing
