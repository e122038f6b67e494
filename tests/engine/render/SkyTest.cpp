// The procedural sky's cloud layer and its turn, read back from headless frames looking up at it.
#include <cstdlib>
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

// LookUp comes first, as it switches the sky on and adds the camera; Turn then sets the rotation,
// and Frame has to follow before the pixels show it.
class SkyTest : public RenderTest {
protected:
    void LookUp(float cloudCover) {
        RenderSettings& s = RenderSettings::Of(world.scene());
        s.sky = true;
        s.skyCloudCover = cloudCover;
        Camera* camera = MakeCamera();
        camera->clearFlags = CameraClearFlags::Skybox;
        // About 20 degrees off straight up, so the picture holds sky and no horizon.
        camera->transform().SetForward(Math::Normalized(Vector3(0.2f, 1.f, 0.3f)));
    }
    void Turn(float degrees) { RenderSettings::Of(world.scene()).skybox->SetFloat("_Rotation", degrees); }
    // Pixels whose colour differs from the other picture's by more than a level or two.
    int Differing(const std::vector<uint8_t>& other) const {
        int n = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (std::abs(pixels[i] - other[i]) > 2 || std::abs(pixels[i + 2] - other[i + 2]) > 2) ++n;
        return n;
    }
};

TEST_F(SkyTest, TheCloudsTurnWithTheSkysRotation) {
    LookUp(0.5f);
    // Turn dereferences this material, so a missing one has to end the test here.
    ASSERT_NE(RenderSettings::Of(world.scene()).skybox, nullptr) << "the sky's material is there to turn";
    Turn(0.f);
    Frame();
    // A copy, since the next Frame overwrites `pixels`.
    const std::vector<uint8_t> still = pixels;
    Turn(30.f);
    Frame();
    // Of 3072 pixels more than 307 must change; after the whole turn fewer than 30 may, which
    // leaves room for rounding in the angle.
    EXPECT_GT(Differing(still), kWidth * kHeight / 10) << "a turn of 30 degrees moves the clouds";
    Turn(360.f);
    Frame();
    EXPECT_LT(Differing(still), kWidth * kHeight / 100) << "a whole turn brings them back";
}

TEST_F(SkyTest, AClearSkyShowsNoTurn) {
    LookUp(0.f);
    Turn(0.f);
    Frame();
    const std::vector<uint8_t> still = pixels;
    Turn(45.f);
    Frame();
    // Without clouds the rotation has nothing to move.
    EXPECT_EQ(Differing(still), 0);
}

TEST_F(SkyTest, CloudsBrightenPartOfTheBlue) {
    LookUp(0.f);
    Frame();
    const std::vector<uint8_t> clear = pixels;
    // Red is compared below because blue sky has little of it and white cloud much.
    RenderSettings::Of(world.scene()).skyCloudCover = 0.6f;
    Frame();
    int brighter = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i] > clear[i] + 20) ++brighter;
    const int all = kWidth * kHeight;
    EXPECT_GT(brighter, all / 10);
    EXPECT_LT(brighter, all * 9 / 10) << "clouds with blue between them";
}

} // namespace
} // namespace Engine::Testing
