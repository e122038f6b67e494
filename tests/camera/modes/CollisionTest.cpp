/*
 * Checks how far the camera may stand behind its look-at point when static walls are in the way.
 * Some tests call one algorithm directly through Process; others go through ProcessCollision,
 * which uses the algorithm selected in the configuration and also tests the line from the head to
 * the look-at point. That call writes two results: a fraction along the head line and a camera
 * distance. Walls stay in the world until they are deactivated, so tests with several cases switch
 * each one off before the next.
 */
#include <cmath>

#include "camera/config/CollisionConfig.h"
#include "camera/modes/IgnoreCollision.h"
#include "camera/modes/TransparentCollision.h"
#include "camera/modes/ViewCollision.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

// The view looks along +z from the origin, so the camera hangs back along -z, the side on which
// WallBehind puts its boxes.
const Engine::Vector3 kLookAt{0, 0, 0};
const Engine::Vector3 kForward{0, 0, 1};

class CollisionTest : public CameraRig {
protected:
    // An unknown name fails the test and gives -1, a distance no case wants, instead of calling
    // through a null pointer. EXPECT is needed here because a fatal ASSERT cannot be used in a
    // function that returns a value.
    float Process(const std::string& algorithm, float distance = 2.f) {
        ViewCollision* a = collision->GetCollisionAlgorithm(algorithm);
        EXPECT_NE(a, nullptr) << algorithm;
        return a ? a->Process(kLookAt, kForward, distance) : -1.f;
    }
    CollisionConfig* cfg() { return collision->config.get(); }
};

TEST_F(CollisionTest, EachAlgorithmPullsTheCameraInFrontOfAWall) {
    // The cone's nearest ray leans forward: it runs 1.118 units per unit of depth, and the cone
    // subtracts half a unit more than the plain ray.
    const float cone = std::sqrt(1.25f);
    struct Case {
        const char* algorithm;
        float face, want;
    };
    // A hit gives the wall distance less 0.5, so 1.2 becomes 0.7. At 0.3 that would be negative
    // and the minimum of 0.5 applies; a wall at 5 is beyond the wanted 2, which stays. For the
    // cone a wall at 1.8 is met after 2.012 units, less 1 gives 1.012.
    const Case cases[] = {
        {"Simple", 1.2f, 0.7f},
        {"Simple", 0.3f, 0.5f},
        {"Simple", 5.f, 2.f},
        {"Spherical", 1.2f, 0.7f},
        {"Spherical", 0.3f, 0.5f},
        {"Spherical", 5.f, 2.f},
        {"Volumetric", 1.8f, 1.8f * cone - 1.f},
        {"Volumetric", 0.6f, 0.5f},
        {"Volumetric", 5.f, 2.f},
    };
    for (const Case& c : cases) {
        Engine::BoxCollider* wall = WallBehind(c.face);
        EXPECT_NEAR(Process(c.algorithm), c.want, 2e-3f) << c.algorithm << " wall at " << c.face;
        // A wall left active would still stand in front of the later ones and spoil the cases that
        // expect the full distance.
        wall->gameObject().SetActive(false);
    }
}

TEST_F(CollisionTest, TheConfiguredAlgorithmAnswersProcessCollision) {
    WallBehind(1.2f);
    const char* names[] = {"Simple", "Spherical", "Volumetric"};
    float answers[3];
    for (int i = 0; i < 3; ++i) {
        cfg()->SetSelection("Default", "CollisionAlgorithm", names[i]);
        // Both outputs start at -1, which is no valid result, so the checks also prove that the
        // call wrote them.
        float target = -1, distance = -1;
        collision->ProcessCollision(kLookAt, kLookAt, kForward, 2.f, target, distance);
        // Head and look-at point coincide here, so nothing can block the line between them and the
        // fraction stays 1.
        EXPECT_FLOAT_EQ(target, 1.f);
        answers[i] = distance;
    }
    EXPECT_NEAR(answers[0], 0.7f, 2e-3f);
    EXPECT_NEAR(answers[1], 0.7f, 2e-3f);
    EXPECT_NEAR(answers[2], 0.5f, 2e-3f); // the cone reaches the wall sooner: the minimum

    // Switched off, the service must still fill both outputs: the full fraction and the requested
    // distance, although the wall is still there.
    collision->Enable(false);
    float target = -1, distance = -1;
    collision->ProcessCollision(kLookAt, kLookAt, kForward, 2.f, target, distance);
    EXPECT_FLOAT_EQ(target, 1.f);
    EXPECT_FLOAT_EQ(distance, 2.f);
}

TEST_F(CollisionTest, UnknownAlgorithmKeepsTheDistanceAndReportsOnce) {
    WallBehind(1.2f);
    // The number 7 matches none of the algorithms. The wall at 1.2 would shorten the view under
    // each of the three, so an unchanged 2 shows that no other algorithm steps in.
    cfg()->SetSelection("Default", "CollisionAlgorithm", 7);
    float target = -1, distance = -1;
    for (int i = 0; i < 3; ++i)
        collision->ProcessCollision(kLookAt, kLookAt, kForward, 2.f, target, distance);
    EXPECT_FLOAT_EQ(distance, 2.f);
    // Three calls leave a single error, so a wrong setting does not fill the log on each frame.
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 1);
    w.log.Clear();
}

TEST_F(CollisionTest, HeroTriggersAndIgnoredObjectsNeverBlock) {
    struct Case {
        const char* what;
        std::string tag;
        bool trigger, ignoreComponent, blocks;
    };
    const Case cases[] = {
        {"solid", "", false, false, true},
        {"tagged Player", "Player", false, false, false},
        {"trigger", "", true, false, false},
        {"IgnoreCollision for every mode", "", false, true, false},
        {"tagged CameraTransparent", "CameraTransparent", false, false, false},
    };
    for (const Case& c : cases) {
        Engine::BoxCollider* wall = WallBehind(1.2f, c.tag, c.trigger);
        // The component's mode list is left empty, which makes it apply whatever the current mode
        // is.
        if (c.ignoreComponent) wall->gameObject().AddComponent<IgnoreCollision>();
        // The cone is left out because at 1.2 it gives the minimum of 0.5, not the 0.7 that these
        // two share.
        for (const char* algorithm : {"Simple", "Spherical"})
            EXPECT_NEAR(Process(algorithm), c.blocks ? 0.7f : 2.f, 2e-3f) << c.what << " " << algorithm;
        wall->gameObject().SetActive(false);
    }
}

TEST_F(CollisionTest, IgnoreCollisionListingOtherModesStillBlocksTheOnFootCamera) {
    Engine::BoxCollider* wall = WallBehind(1.2f);
    auto* ignore = wall->gameObject().AddComponent<IgnoreCollision>();
    // The rig runs the on-foot mode, ThirdPersonBig, so a list naming only the vehicle mode does
    // not apply and the wall blocks. Once the current mode is appended, the next query passes
    // through; the list is read anew each time.
    ignore->NeededCameraMods = {CameraModes::Type::ThirdPersonVehicle};
    EXPECT_FALSE(ignore->IsWorkingForCurrentCamera());
    EXPECT_NEAR(Process("Simple"), 0.7f, 2e-3f);
    ignore->NeededCameraMods.push_back(CameraModes::Type::ThirdPersonBig);
    EXPECT_TRUE(ignore->IsWorkingForCurrentCamera());
    EXPECT_NEAR(Process("Simple"), 2.f, 2e-3f);
}

TEST_F(CollisionTest, BlockedHeadLineMovesTheLookAtPointTowardsTheHead) {
    // Head and look-at point 1.6 apart along +x, a wall 0.9 from the head: (0.9 - 0.5) / 1.6.
    const Engine::Vector3 head{0, 3, 0}, lookAt{1.6f, 3, 0};
    Engine::SceneObject* o = w.Create("Pillar");
    // Centred at 1.4 and 1 wide, the box has its near face at 0.9 from the head. The height of 3
    // matches the head line, well above the hero's collider.
    o->transform().SetPosition({1.4f, 3, 0});
    o->AddComponent<Engine::BoxCollider>()->size = {1, 1, 1};
    float target = -1, distance = -1;
    collision->ProcessCollision(lookAt, head, kForward, 2.f, target, distance);
    EXPECT_NEAR(target, 0.25f, 1e-4f);

    // The tag exempts an object from the head line too, so the same pillar now leaves the look-at
    // point where it was.
    o->SetTag("Player");
    collision->ProcessCollision(lookAt, head, kForward, 2.f, target, distance);
    EXPECT_FLOAT_EQ(target, 1.f);
}

TEST_F(CollisionTest, NearClipDropsWhileTheCameraIsClose) {
    const float normal = cfg()->GetFloat("NearClipPlane");
    EXPECT_FLOAT_EQ(camera->nearClipPlane, normal);
    Engine::BoxCollider* wall = WallBehind(1.2f);
    float target = -1, distance = -1;
    // The wall at 1.2 brings the camera to 0.7 or nearer under each of the three algorithms, close
    // enough for the smaller near plane.
    collision->ProcessCollision(kLookAt, kLookAt, kForward, 2.f, target, distance);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, CameraCollision::LowDistanceNearClipPlanes);
    wall->gameObject().SetActive(false);
    // The near plane comes back only through another ProcessCollision call; removing the wall
    // changes nothing by itself.
    collision->ProcessCollision(kLookAt, kLookAt, kForward, 2.f, target, distance);
    EXPECT_FLOAT_EQ(distance, 2.f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, normal);
}

TEST_F(CollisionTest, ServiceIsFoundOnceAndSwitchesItsConfiguration) {
    // The service sits under the rig's root, and the static accessor, the fixture and the mode
    // must all hold the same object, or a configuration change would reach only some of them.
    EXPECT_EQ(CameraCollision::Instance(), collision);
    EXPECT_EQ(collision->gameObject().transform().parent(), &root->transform());
    EXPECT_EQ(mode->collision.get(), collision);
    collision->SetCollisionConfig("Transformer");
    EXPECT_EQ(cfg()->GetCurrentMode(), "Transformer");
    // The head offset is read after the switch and must come from the newly selected
    // configuration.
    EXPECT_FLOAT_EQ(collision->GetHeadOffset(), 1.6f);
}

} // namespace
} // namespace Game::Testing
