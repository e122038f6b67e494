// Set-up, registration, the movement state machine and the order of work in a step.
#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "tests/character/animation/HeroRig.h"

namespace {

using namespace AnimTest;
using Game::AnimState;

// A camera mode that only notes the configurations asked of it.
class ConfigLog : public Game::CameraMode {
public:
    // Names are kept in the order they were asked for, repeats included, so a test can tell one
    // switch from two.
    std::vector<std::string> configs;
    Game::CameraModes::Type Type() const override { return Game::CameraModes::Type::ThirdPerson; }
    void SetCameraConfigMode(const std::string& name) override { configs.push_back(name); }
};

// Builds an input manager, a logging mode and a camera manager that starts in that mode. The
// world's scene holds the returned component, so the pointer is good only as long as the world.
ConfigLog* AddCameraRig(Engine::Testing::World& w) {
    w.Create("Input")->AddComponent<Game::InputManager>(); // before the mode, which would make its own
    Engine::SceneObject* root = w.Create("GameCamera");
    auto* mode = w.Create("Walk", root)->AddComponent<ConfigLog>();
    Engine::SceneObject* o = w.Create("CameraManager", root);
    // The manager's object stays inactive until its starting mode is assigned, so that its
    // start-up already finds the mode.
    o->SetActive(false);
    o->AddComponent<Engine::Camera>();
    o->AddComponent<Game::CameraManager>()->ActivateModeOnStart = mode;
    o->SetActive(true);
    return mode;
}

// The rig sets only height and radius on the capsule. The centre at 0.9 is half of 1.8 and comes
// from Initialization, as do the found references and the parameter hashes.
TEST(AnimationControllerSetUp, TakesTheCapsuleAndCentresIt) {
    HeroRig r;
    EXPECT_EQ(r.anim->capsule.get(), r.capsule);
    EXPECT_FLOAT_EQ(r.anim->originalHeight, 1.8f);
    EXPECT_EQ(r.capsule->center, Vector3(0, 0.9f, 0));
    EXPECT_EQ(r.anim->MainAnimator.get(), r.animator);
    EXPECT_EQ(r.anim->SurfaceSensor.get(), r.sensor);
    // The rig puts a Player on the same body by default, and the box body in the next test, which
    // has none, gives false.
    EXPECT_TRUE(r.anim->isPlayer);
    EXPECT_EQ(r.anim->ForwardHash, Engine::Animator::StringToHash("Forward"));
    EXPECT_EQ(r.anim->GroundedSpeedMultiplierHash, Engine::Animator::StringToHash("GroundedSpeedMultiplier"));
}

// Built without the rig, because the rig always adds a capsule. The wrong collider is logged and
// the capsule reference stays empty, so later calls have to cope with that.
TEST(AnimationControllerSetUp, LogsANonCapsuleColliderAndKeepsGoing) {
    Engine::Testing::World w;
    Engine::SceneObject* o = w.Create("Box");
    o->AddComponent<Engine::BoxCollider>();
    o->AddComponent<Engine::Rigidbody>();
    auto* anim = o->AddComponent<Game::AnimationController>();
    anim->Initialization();
    EXPECT_TRUE(w.log.Contains(" collider cannot be cast to CapsuleCollider"));
    EXPECT_FALSE(anim->capsule);
    EXPECT_FALSE(anim->isPlayer);
    anim->SetCapsuleToHorizontal(); // no capsule: nothing to do, no crash
    anim->Move(Input{});            // no animator: nothing happens
    EXPECT_EQ(anim->CurAnimState(), AnimState::Move);
}

// With an animator on both body and model, the body's own is kept and the model's removed. With
// one on the model only, that one becomes the main animator.
TEST(AnimationControllerSetUp, FoldsTheModelsAnimatorIntoTheBodysOwn) {
    for (bool bodyHasOne : {true, false}) {
        Engine::Testing::World w;
        Engine::SceneObject* o = w.Create("Body");
        o->AddComponent<Engine::CapsuleCollider>();
        o->AddComponent<Engine::Rigidbody>();
        Engine::Animator* own = bodyHasOne ? o->AddComponent<Engine::Animator>() : nullptr;
        Engine::Animator* model = w.Create("Model", o)->AddComponent<Engine::Animator>();
        auto* anim = o->AddComponent<Game::AnimationController>();
        anim->Initialization();
        // The count is taken one step later, so the test does not require the removal to finish
        // inside Initialization.
        w.Step(1);
        if (bodyHasOne) {
            EXPECT_EQ(anim->MainAnimator.get(), own);
            EXPECT_EQ(o->GetComponentsInChildren<Engine::Animator>(true).size(), 1u)
                << "the model's one is gone";
        } else {
            EXPECT_EQ(anim->MainAnimator.get(), model) << "nothing to fold into: the model's one stays";
        }
    }
}

// Operations and fields are found by string, so these names are a contract with messages and
// authored data. Changing one in the code breaks the lookup without a compile error.
TEST(AnimationControllerSetUp, RegistersEventsAndAuthoredSettings) {
    Game::RegisterAnimationControllerTypes();
    const Engine::ComponentType* type = Engine::ComponentType::Find("AnimationController");
    ASSERT_NE(type, nullptr);
    for (const char* op :
         {"StartTweak", "StartSliding", "ClimbStart", "ClimbEnd", "Smash", "ExitAnimStart", "ExitAnimEnd"})
        EXPECT_NE(type->FindOperation(op), nullptr) << op;

    HeroRig r;
    // SendMessage reaches the component through its registered operations, and the flags show that
    // the right method ran.
    EXPECT_TRUE(r.body->SendMessage("StartTweak"));
    EXPECT_TRUE(r.anim->tweakStart);
    r.body->SendMessage("StartSliding");
    EXPECT_TRUE(r.anim->sliding);

    Engine::FieldReadContext ctx;
    // The settings name only some members. Reading them must overwrite those and leave the rest at
    // their defaults, also inside the nested weights.
    Engine::Json settings = {{"crouchHeightFactor", 0.5},
                             {"zeroFrictionMaterial", {{"dynamicFriction", 0.0}, {"staticFriction", 0.0}}},
                             {"AimlookAtWeights", {{"weight", 0.7}, {"headWeight", 1.0}}}};
    type->FindField("advancedSettings")->read(type->Self(r.anim), settings, ctx);
    // The state is authored by its name as a string, not by its number.
    type->FindField("animState")->read(type->Self(r.anim), "Crouch", ctx);
    EXPECT_FLOAT_EQ(r.anim->advancedSettings.crouchHeightFactor, 0.5f);
    EXPECT_FLOAT_EQ(r.anim->advancedSettings.AimlookAtWeights.weight, 0.7f);
    EXPECT_FLOAT_EQ(r.anim->advancedSettings.AimlookAtWeights.bodyWeight, 0.2f) << "unnamed keep defaults";
    EXPECT_FLOAT_EQ(r.anim->advancedSettings.stationaryTurnSpeed, 180.f);
    EXPECT_EQ(r.anim->animState, AnimState::Crouch);
}

// Dying works from Move, Crouch, MoveAim, Fly and FlyAim, but Jump, Obstacle, WallClimb and
// GetInOutVehicle ignore it. Death ignores crouch and aim and yields to a reset. While super
// flying, crouch has no effect and aim chooses FlyAim.
TEST(AnimationControllerStates, FollowTheTable) {
    struct Case {
        AnimState from;
        bool die, reset, crouch, aim, superFlying;
        AnimState expected;
    } cases[] = {
        {AnimState::Move, true, false, false, false, false, AnimState::Death},
        {AnimState::Crouch, true, false, true, false, false, AnimState::Death},
        {AnimState::MoveAim, true, false, false, true, false, AnimState::Death},
        {AnimState::Fly, true, false, false, false, true, AnimState::Death},
        {AnimState::FlyAim, true, false, false, true, true, AnimState::Death},
        {AnimState::Death, false, false, true, true, false, AnimState::Death},
        {AnimState::Death, false, true, false, false, false, AnimState::Move},
        {AnimState::Death, false, true, false, false, true, AnimState::Fly},
        {AnimState::Move, false, false, true, false, false, AnimState::Crouch},
        {AnimState::Fly, false, false, true, false, true, AnimState::Fly},
        {AnimState::Fly, false, false, true, true, true, AnimState::FlyAim},
        {AnimState::Move, false, false, false, true, false, AnimState::MoveAim},
        {AnimState::MoveAim, false, false, false, false, false, AnimState::Move},
        {AnimState::FlyAim, false, false, false, false, true, AnimState::Fly},
        {AnimState::Jump, false, false, false, false, true, AnimState::Fly},
        {AnimState::Jump, true, false, false, false, false, AnimState::Jump},
        {AnimState::Obstacle, true, false, true, true, false, AnimState::Obstacle},
        {AnimState::WallClimb, true, false, false, true, false, AnimState::WallClimb},
        {AnimState::GetInOutVehicle, true, false, false, false, false, AnimState::GetInOutVehicle},
    };
    // A bare controller is enough, as UpdateAnimState works here without a body, animator or
    // sensor. It is reused, so each case overwrites the state, the flight flag and the whole
    // input.
    Game::AnimationController anim;
    for (const Case& c : cases) {
        anim.animState = c.from;
        anim.IsSuperFlying = c.superFlying;
        anim.input = Input{};
        anim.input.die = c.die;
        anim.input.reset = c.reset;
        anim.input.crouch = c.crouch;
        anim.input.AttackState.Aim = c.aim;
        anim.UpdateAnimState();
        EXPECT_EQ(anim.animState, c.expected)
            << "from " << static_cast<int>(c.from) << " die " << c.die << " reset " << c.reset << " crouch "
            << c.crouch << " aim " << c.aim << " flying " << c.superFlying;
        // The default state follows the flight flag in every row, even where the current state
        // does not change. It is also where a reset from Death leads: Move on foot, Fly in flight.
        EXPECT_EQ(anim.defAnimState, c.superFlying ? AnimState::Fly : AnimState::Move);
    }
}

TEST(AnimationControllerStates, DeathHoldsThroughStepsUntilReset) {
    HeroRig r;
    Input in = r.Idle();
    in.die = true;
    r.Run(in, 1);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Death);
    // The die input is let go after one step, so what holds Death afterwards is the state itself,
    // against both crouch and aim.
    in.die = false;
    in.crouch = true;
    in.AttackState.Aim = true;
    r.Run(in, 5);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Death);
    in = r.Idle();
    // Reset comes in a fresh idle input, so crouch and aim are no longer held and the hero ends in
    // Move.
    in.reset = true;
    r.Run(in, 1);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
}

// Every value is first set to something Reset has to change, apart from the drag, which it must
// leave alone.
TEST(AnimationControllerStates, ResetClearsTheStepAndLeavesFlightWithoutItsStop) {
    HeroRig r;
    int stops = 0;
    r.anim->StopSuperFlyEvent.Add([&] { ++stops; });
    // The flight flag is raised directly, so a stop event counted below could only come from
    // Reset.
    r.anim->IsSuperFlying = true;
    r.anim->animState = AnimState::Death;
    r.anim->forwardAmount = 0.7f;
    r.anim->prevFallVelocity = Vector3(1, -9, 0);
    r.anim->input.AttackState.Aim = true;
    r.anim->input.die = true;
    r.rb->drag = 3.f;
    // The sensor is told there is no ground, yet the hero counts as grounded after Reset.
    r.sensor->SetAboveGround(false);
    r.anim->Reset();
    EXPECT_FALSE(r.anim->IsSuperFlying);
    EXPECT_EQ(stops, 0);
    EXPECT_FLOAT_EQ(r.rb->drag, 3.f) << "the drag of flight stays";
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
    EXPECT_FALSE(r.anim->input.AttackState.Aim);
    EXPECT_FALSE(r.anim->input.die);
    EXPECT_FLOAT_EQ(r.anim->forwardAmount, 0.f);
    EXPECT_EQ(r.anim->prevFallVelocity, Vector3(0));
    EXPECT_TRUE(r.anim->AnimOnGround);
}

// The camera is asked for a configuration only when the flag changes. Two calls with true log one
// WallClimb, and a reset adds Default only if there was a wall to leave.
TEST(AnimationControllerStates, WallFlagSwitchesTheCameraConfigurationOnChangeOnly) {
    HeroRig r;
    ConfigLog* camera = AddCameraRig(r.w);
    r.anim->SetHasWall(true);
    r.anim->SetHasWall(true);
    EXPECT_TRUE(r.anim->hasWall());
    EXPECT_EQ(camera->configs, std::vector<std::string>{"WallClimb"});
    r.anim->Reset(); // leaving the wall by a reset gives the camera its usual configuration back
    EXPECT_FALSE(r.anim->hasWall());
    EXPECT_EQ(camera->configs, (std::vector<std::string>{"WallClimb", "Default"}));
    // The second reset finds the flag already down, so the log stays at two entries.
    r.anim->Reset();
    EXPECT_EQ(camera->configs.size(), 2u) << "no wall before: the camera keeps what it has";
}

// These are plain reads of flags, so no rig is needed. The flags build on each other from line to
// line, and the order of the assignments matters.
TEST(AnimationControllerStates, PropertiesReadTheModes) {
    Game::AnimationController anim;
    anim.AnimOnGround = false;
    EXPECT_FALSE(anim.CanShootInCurrentState()) << "in the air";
    anim.AnimOnGround = true;
    EXPECT_TRUE(anim.CanShootInCurrentState());
    // An active rope alone blocks shooting, the start of super flight and the collision check.
    anim.ropeIsActive = true;
    EXPECT_FALSE(anim.CanShootInCurrentState());
    EXPECT_FALSE(anim.CanStartSuperFly());
    EXPECT_FALSE(anim.NeedCollisionCheckInCurrentState());
    anim.ropeIsActive = false;
    anim.IsSuperFlying = true;
    // The collision check is also skipped in flight, here with the invulnerability flag set and
    // the rope already inactive.
    anim.RDCollInvulOnFly = true;
    EXPECT_FALSE(anim.NeedCollisionCheckInCurrentState());
    anim.IsSuperFlying = false;
    anim.isGetinOutState = true;
    EXPECT_TRUE(anim.NeedSpeedCheckInCurrentState());
    // The rope takes precedence: the get-out flag is still set, but the speed check is no longer
    // needed.
    anim.useRope = true;
    EXPECT_FALSE(anim.NeedSpeedCheckInCurrentState());
    // The x part goes to the move speed multiplier, and the y part is read back through
    // SpeedMults.
    anim.SetSpeedMults(Engine::Vector2(1.5f, 2.f));
    EXPECT_FLOAT_EQ(anim.moveSpeedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(anim.SpeedMults().y, 2.f);
}

} // namespace
