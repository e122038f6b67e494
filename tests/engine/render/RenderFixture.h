/*
 * Tests fill `world` through the Make helpers, call Frame to advance one step and copy the picture
 * into `pixels`, then check colours through At, Center and Near, and counters through stats. The
 * display is static and lasts for a whole suite, while the world and the pixels belong to a single
 * test, so no objects carry over. Pixels must not be read before the first Frame, because the
 * vector is still empty then.
 */
#pragma once
// A small headless display shared by a test suite, and helpers to set up and read a frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/Harness.h"

namespace Engine::Testing {

// Channels are ints so that they print as numbers and not as characters.
struct Rgba {
    int r, g, b, a;
};

class RenderTest : public ::testing::Test {
public:
    // Public because helpers outside the class, such as overlays, compare against the size.
    static constexpr int kWidth = 64, kHeight = 48;
    static void SetUpTestSuite() {
        // Runs once for each suite, derived fixtures included, and they share this one pointer. A
        // failed creation shows up as null in SetUp.
        display_ = Display::Create({kWidth, kHeight, true, "render tests", false});
    }
    static void TearDownTestSuite() { display_.reset(); }

protected:
    // The quality settings are process-wide: every test starts from and leaves the defaults.
    void SetUp() override {
        QualitySettings::Reset();
        // A fatal failure in SetUp skips the test body, so Frame can use the display without a
        // check.
        ASSERT_NE(display_, nullptr) << "no headless GL context";
    }
    void TearDown() override { QualitySettings::Reset(); }

    Camera* MakeCamera(Vector3 position = {0, 0, 0}, Color background = Color::Black()) {
        SceneObject* o = world.Create("Camera");
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<Camera>();
        // A solid clear gives background pixels an exact colour to compare with.
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = background;
        return c;
    }
    MeshRenderer* MakeBox(Vector3 position, Color color, const char* shader = "Unlit", float size = 1.f) {
        SceneObject* o = world.Create("Box");
        o->transform().SetPosition(position);
        o->transform().SetLocalScale(Vector3(size));
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetPrimitive(PrimitiveType::Box);
        // A new material for each box, so changing one box's material leaves the others alone.
        // Tests of batching replace it with a shared one.
        r->sharedMaterial = std::make_shared<Material>(shader);
        r->sharedMaterial->color = color;
        return r;
    }
    // A directional light travelling along `forward`.
    Light* MakeSun(Vector3 forward, float intensity = 1.f, bool shadows = true) {
        SceneObject* o = world.Create("Sun");
        // The type is not set here: the light relies on its default being directional.
        o->transform().SetForward(forward);
        auto* l = o->AddComponent<Light>();
        l->intensity = intensity;
        l->shadows = shadows;
        return l;
    }
    Light* MakeLight(LightType type, Vector3 position, float range, Color color = Color::White(),
                     float intensity = 1.f) {
        SceneObject* o = world.Create("Lamp");
        o->transform().SetPosition(position);
        auto* l = o->AddComponent<Light>();
        l->type = type;
        l->range = range;
        l->color = color;
        l->intensity = intensity;
        return l;
    }
    // No light but what the test adds.
    void Dark() { RenderSettings::Of(world.scene()).ambientLight = Color::Black(); }

    // Steps one frame (which renders) and reads it back.
    void Frame() {
        world.Step(1);
        display_->ReadPixels(pixels);
    }
    // Returned by value, so a kept copy does not change with later frames.
    RenderStats stats() { return world.scene().System<RenderSystem>().stats(); }
    // x from the left, y from the top.
    Rgba At(int x, int y) const {
        // Four bytes per pixel, rows from the top: At(32, 24) starts at (24 * 64 + 32) * 4 = 6272.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    Rgba Center() const { return At(kWidth / 2, kHeight / 2); }

    World world;
    std::vector<uint8_t> pixels;
    static inline std::unique_ptr<Display> display_;
};

// Compares each colour channel on its own and ignores alpha.
inline bool Near(const Rgba& p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

} // namespace Engine::Testing
