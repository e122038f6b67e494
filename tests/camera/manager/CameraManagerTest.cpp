/*
 * Tests how the camera manager picks, switches and drives camera modes. Recording modes log the
 * calls they receive and count their frames, so a test can compare both the order of calls and the
 * absence of calls. Build brings the rig up with the modes registered and the first one active;
 * work done during creation is therefore already in the log, and several tests clear it before
 * acting. Later tests cover the target, the visibility check, the lookup of the instance and the
 * numbering of the mode types.
 */
#include <stdexcept>

#include "tests/camera/manager/RigFixture.h"

namespace Game::Testing {
namespace {

using T = CameraModes::Type;
using Calls = std::vector<std::string>;

class ManagerTest : public Rig {
protected:
    void SetUp() override {
        Rig::SetUp();
        // The tests rely on this order: index 0 is the default mode, 1 is Fly and 2 is Dead. The
        // modes must exist before Build, which each test calls itself.
        modes = {AddMode(T::ThirdPersonBig, "Walk"), AddMode(T::Fly, "Fly"), AddMode(T::Dead, "Dead")};
    }
};

TEST_F(ManagerTest, CreationRegistersTheSiblingsAndEntersTheDefaultWithoutABlend) {
    Build();
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_EQ(manager->RigCamera.get(), camera);
    EXPECT_EQ(manager->GetCurrentCameraMode(), modes[0]);
    EXPECT_FALSE(manager->InTransition());
    EXPECT_TRUE(modes[0]->gameObject().activeSelf());
    EXPECT_FALSE(modes[1]->gameObject().activeSelf());
    EXPECT_FALSE(modes[2]->gameObject().activeSelf());
    // The target comes first because Init already reads it. Modes that are not entered receive no
    // call at all until they are switched to.
    EXPECT_EQ(modes[0]->calls, (Calls{"SetCameraTarget", "Init", "OnActivate", "Reset"}));
    EXPECT_TRUE(modes[1]->calls.empty());
    EXPECT_EQ(modes[0]->Target.get(), target);
    EXPECT_EQ(&manager->GetCameraModeByType(T::Dead), modes[2]);
}

TEST_F(ManagerTest, NoTargetWarnsAndFollowsADummy) {
    // Builds the rig without a target.
    Build(false);
    EXPECT_TRUE(w.log.Contains("Empty CameraTarget! Creating dummy one...", Engine::LogLevel::Warning));
    ASSERT_TRUE(manager->CameraTarget);
    EXPECT_EQ(manager->CameraTarget->name(), "DummyTarget");
    // The dummy must reach the mode as well, not just the manager.
    EXPECT_EQ(modes[0]->Target.get(), manager->CameraTarget.get());
}

TEST_F(ManagerTest, ADuplicateTypeIsAnError) {
    Build();
    RecordingMode* twin = AddMode(T::Fly, "Fly2");
    // The second mode is refused with an exception and the type keeps pointing to the first one.
    EXPECT_THROW(manager->RegisterMode(*twin), std::invalid_argument);
    EXPECT_EQ(&manager->GetCameraModeByType(T::Fly), modes[1]);
}

TEST_F(ManagerTest, AnUnregisteredTypeRaisesAndKeepsTheMode) {
    Build();
    try {
        manager->SetMode(T::RTS, false);
        // Reached only if SetMode does not throw; an exception of another type would fail the test
        // as well.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message is compared whole, so a change of wording has to be made in both places.
        EXPECT_STREQ(e.what(), "Camera Manager not contains moode for 'RTS' mode type.");
    }
    EXPECT_EQ(manager->GetCurrentCameraMode(), modes[0]);
    EXPECT_THROW(manager->SetDefaultConfiguration(T::Orbit, "X"), std::out_of_range);
}

TEST_F(ManagerTest, SettingTheCurrentModeChangesNothing) {
    Build();
    modes[0]->calls.clear();
    // The request is answered before anything is stored: the true passed here does not show up in
    // FastTranslation.
    EXPECT_EQ(manager->SetMode(modes[0], true), modes[0]);
    EXPECT_TRUE(modes[0]->calls.empty());
    EXPECT_FALSE(manager->FastTranslation);
    EXPECT_FALSE(manager->InTransition());
}

TEST_F(ManagerTest, SwitchingDeactivatesTheOldAndActivatesTheNewInOrder) {
    Build();
    modes[0]->calls.clear();
    EXPECT_EQ(manager->SetMode(T::Fly, false), modes[1]);
    EXPECT_EQ(modes[0]->calls, (Calls{"OnDeactivate"}));
    EXPECT_FALSE(modes[0]->gameObject().activeSelf());
    EXPECT_TRUE(modes[1]->gameObject().activeSelf());
    // The same four calls as for the default mode at creation, but this time the switch starts a
    // transition.
    EXPECT_EQ(modes[1]->calls, (Calls{"SetCameraTarget", "Init", "OnActivate", "Reset"}));
    EXPECT_TRUE(manager->InTransition());
    // Going back to the default also works while the transition is still running.
    manager->ResetCameraMode();
    EXPECT_EQ(manager->GetCurrentCameraMode(), modes[0]);
}

TEST_F(ManagerTest, TheFrameLoopDrivesOnlyTheCurrentMode) {
    Build();
    w.Step(3);
    w.StepPhysics(2);
    // Physics steps bring frames with them: 3 from Step and 2 from StepPhysics make 5.
    EXPECT_EQ(modes[0]->frames, 5);
    EXPECT_EQ(modes[0]->posts, 5);
    // A lower bound only, since the plain frames before may have run physics steps too.
    EXPECT_GE(modes[0]->physicsSteps, 2);
    EXPECT_EQ(modes[1]->frames + modes[1]->posts + modes[1]->physicsSteps, 0);
}

// Lays its offset over the placed camera, so the order shows: the mode places, then the effect moves it.
class NudgeEffect : public CameraEffect {
    VANTAGE_COMPONENT("TestNudgeEffect")
public:
    int posts = 0;
    void PostUpdate() override {
        ++posts;
        Engine::Transform& cam = CameraManager::Instance()->RigCamera->transform();
        // Adds to the current position instead of setting one. Were the effect to run before the
        // mode, the mode would overwrite it and the height would stay at 2.
        cam.SetPosition(cam.position() + Engine::Vector3(0, 1, 0));
    }
};

TEST_F(ManagerTest, PlayingCameraEffectsOffsetThePlacedCameraAfterTheMode) {
    modes[0]->place = Engine::Vector3(0, 2, -3);
    Build();
    auto* effects = w.Create("Effects")->AddComponent<EffectManager>();
    NudgeEffect* playing = effects->Create<NudgeEffect>();
    playing->Play();
    auto* idle = w.Create("Idle")->AddComponent<NudgeEffect>();
    // Registered but not played, so the manager knows this effect and has to skip it by its state.
    effects->Register(idle);
    w.Step(1);
    EXPECT_EQ(playing->posts, 1);
    EXPECT_EQ(idle->posts, 0) << "a stopped effect does nothing";
    // Height 2 from the mode plus 1 from the one playing effect.
    EXPECT_EQ(camera->transform().position(), Engine::Vector3(0, 3, -3));
}

TEST_F(ManagerTest, WithoutAModeTheRigStopsUntilOneIsSet) {
    Build();
    // Null is a valid request: the old mode is switched off and none takes its place.
    manager->SetMode(nullptr, false);
    EXPECT_FALSE(modes[0]->gameObject().activeSelf());
    camera->transform().SetPosition({5, 5, 5});
    // Read after the switch, so the comparison covers just the frames without a mode.
    const int frames = modes[0]->frames;
    w.Step(3);
    w.StepPhysics(1);
    EXPECT_EQ(modes[0]->frames, frames);
    EXPECT_EQ(camera->transform().position(), Engine::Vector3(5, 5, 5)); // no blend either
    // The transition stays open with no mode to blend to, yet the camera must not move meanwhile.
    EXPECT_TRUE(manager->InTransition());
    manager->SetMode(modes[1], false);
    w.Step(1);
    EXPECT_EQ(modes[1]->frames, 1);
}

TEST_F(ManagerTest, ATargetChangeReachesTheCurrentModeOnly) {
    Build();
    Engine::SceneObject* other = w.Create("Other");
    modes[0]->calls.clear();
    manager->SetCameraTarget(other);
    EXPECT_EQ(modes[0]->Target.get(), other);
    EXPECT_EQ(modes[0]->calls, (Calls{"SetCameraTarget"}));
    // An inactive mode is not told about the new target; it receives it on entry, as the switch
    // below shows.
    EXPECT_FALSE(modes[1]->Target);
    manager->SetMode(T::Fly, false);
    EXPECT_EQ(modes[1]->Target.get(), other);
}

TEST_F(ManagerTest, DefaultConfigurationIsSetPerType) {
    Build();
    // Set on the mode registered for the type, even though that mode is not active; the others
    // keep their own value.
    manager->SetDefaultConfiguration(T::Dead, "Drown");
    EXPECT_EQ(modes[2]->DefaultConfiguration, "Drown");
    EXPECT_EQ(modes[1]->DefaultConfiguration, "Default");
}

TEST_F(ManagerTest, CameraStatusSwitchesTheCameraObject) {
    Build();
    manager->SetCameraStatus(false);
    EXPECT_FALSE(camera->gameObject().activeSelf());
    manager->SetCameraStatus(true);
    EXPECT_TRUE(camera->gameObject().activeSelf());
}

TEST_F(ManagerTest, FrustumTestIsStrictAndFrontOnly) {
    Build();
    // At the origin without rotation the camera looks along +z, which the last two checks rely on.
    camera->transform().SetPositionAndRotation({0, 0, 0}, Engine::Math::Identity());
    struct Case {
        Engine::Vector3 viewport;
        bool inside;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 10.f}, true},     {{0.01f, 0.99f, 3.f}, true},   {{0.f, 0.5f, 10.f}, false},
        {{1.f, 0.5f, 10.f}, false},     {{0.5f, 0.f, 10.f}, false},    {{0.5f, 1.f, 10.f}, false},
        {{-0.001f, 0.5f, 10.f}, false}, {{1.001f, 0.5f, 10.f}, false}, {{0.5f, -0.001f, 10.f}, false},
        {{0.5f, 1.001f, 10.f}, false},  {{0.5f, 0.5f, -10.f}, false},
    };
    int checked = 0;
    for (const Case& c : cases) {
        const Engine::Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        const Engine::Vector3 back = camera->WorldToViewportPoint(world);
        // Exact edges only when the round trip lands on them.
        const bool onEdge =
            c.viewport.x == 0.f || c.viewport.x == 1.f || c.viewport.y == 0.f || c.viewport.y == 1.f;
        // A point meant for the edge may come back from the float round trip slightly inside or
        // outside, where the expected result would no longer hold.
        if (onEdge && back != c.viewport) continue;
        EXPECT_EQ(manager->IsInCameraFrustrum(world), c.inside) << c.viewport.x << "," << c.viewport.y;
        ++checked;
    }
    // Two inside, four just outside and one behind make 7; the four edge cases may be skipped.
    EXPECT_GE(checked, 7); // both inside cases and every case just outside
    EXPECT_FALSE(manager->IsInCameraFrustrum({0, 0, -5}));
    // The camera's own position has depth zero and counts as outside.
    EXPECT_FALSE(manager->IsInCameraFrustrum({0, 0, 0}));
}

TEST_F(ManagerTest, InstanceIsLookedUpAgainAfterTheManagerGoes) {
    Build();
    EXPECT_EQ(CameraManager::Instance(), manager);
    w.scene().Destroy(&manager->gameObject());
    // The frame lets the destruction take effect. After it Instance must give null, not an old
    // pointer, and unlike InputManager it makes no replacement.
    w.Step(1);
    EXPECT_EQ(CameraManager::Instance(), nullptr);
}

TEST(CameraModeTypeTest, ValuesAndNames) {
    struct Case {
        T type;
        int value;
        const char* name;
    };
    // Pins each number to its type, so inserting or reordering types makes this fail.
    const Case cases[] = {{T::ThirdPerson, 0, "ThirdPerson"},
                          {T::ThirdPersonVehicle, 1, "ThirdPersonVehicle"},
                          {T::RTS, 2, "RTS"},
                          {T::RPG, 3, "RPG"},
                          {T::LookAt, 4, "LookAt"},
                          {T::Orbit, 5, "Orbit"},
                          {T::Dead, 6, "Dead"},
                          {T::FPS, 7, "FPS"},
                          {T::Debug, 8, "Debug"},
                          {T::None, 9, "None"},
                          {T::Shop, 10, "Shop"},
                          {T::Fly, 11, "Fly"},
                          {T::ThirdPersonBig, 12, "ThirdPersonBig"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_STREQ(CameraModes::ToString(c.type), c.name);
    }
    // An unknown value gives an empty string, not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(CameraModes::ToString(static_cast<T>(13)), "");
}

} // namespace
} // namespace Game::Testing
