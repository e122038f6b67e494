// The plane on its real template: a smoothed throttle, lift that grows with speed but never beats gravity
// alone, a nose that levels itself, a take-off after a run, the propeller and engine sound following the
// power, and a controller that reads each ride's own plane data and goes back to its pool after the door.
#include "tests/vehicles/air/PlaneFixture.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/Slider.h"
#include "vehicles/air/AircraftControlPanel.h"
#include "vehicles/air/AircraftController.h"
#include "vehicles/air/AircraftGunController.h"
#include "vehicles/air/AircraftSpecific.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::AircraftController;
using Game::Vehicle::AircraftSpecific;
using Game::Vehicle::DrivableAircraft;

TEST(Aircraft, TemplateIsWiredAsAPlaneWithWheelsPropellerGunsAndData) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    ASSERT_NE(plane, nullptr);
    // Gives the plane time to come to rest on its gear before its contact and its pitch are
    // checked.
    w.Seconds(0.5f);
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    EXPECT_EQ(plane->GetVehicleType(), Game::VehicleType::Aircraft);
    EXPECT_NE(plane->CameraPos.get(), nullptr);
    EXPECT_NE(plane->propeller.get(), nullptr);
    EXPECT_NE(plane->EngineSound.get(), nullptr);
    EXPECT_NE(plane->GunController.get(), nullptr);
    ASSERT_NE(plane->steerWheel.get(), nullptr);
    // The prefab field can hold any vehicle's data, so the cast checks that this template carries
    // the plane's own kind.
    EXPECT_NE(dynamic_cast<AircraftSpecific*>(plane->VehicleSpecificPrefab.get()), nullptr);
    EXPECT_TRUE(plane->IsGrounded()) << "parked on its nose wheel";
    EXPECT_LT(std::fabs(plane->transform().eulerAngles().x - 0.f) , 3.f) << "stands level on its gear";
}

TEST(Aircraft, MaxSpeedIsTheModelsInMetresPerSecond) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    ASSERT_NE(c, nullptr);
    // The model's figure is in km/h and the controller works in metres per second, so 180 would
    // become 50.
    EXPECT_NEAR(c->MaxSpeed(), plane->MaxSpeed / 3.6f, 0.01f);
    EXPECT_FLOAT_EQ(c->AccelerationValue(), plane->Acceleration);
    EXPECT_FLOAT_EQ(c->Throttle().MaxValue(), 1.f);
    EXPECT_FLOAT_EQ(c->Throttle().Value(), 0.f);
    // Checked before any step has run, since the first frames would already finish the settling
    // in.
    EXPECT_FALSE(c->IsInitialized) << "settles in on the next frame";
    w.Steps(2);
    EXPECT_TRUE(c->IsInitialized);
    // The body takes over the controller's angular drag as part of the ride.
    EXPECT_FLOAT_EQ(plane->MainRigidbody()->angularDrag, c->RigidbodyAngularDrag);
}

TEST(Aircraft, ThrustClosesATenthOfTheGapEachStepAndThePushFadesAtTopSpeed) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    c->Throttle().SetValue(1.f);
    // Starts from the present thrust and not from an assumed zero, so the steps already run cannot
    // shift the expected series.
    float expected = c->Thrust();
    for (int i = 0; i < 5; ++i) {
        w.Steps(1);
        // The same formula the controller has to follow. From 0 towards 1 it gives 0.1, 0.19,
        // 0.271, 0.3439 and 0.4095 over the five steps.
        expected += (1.f - expected) / 10.f;
        EXPECT_NEAR(c->Thrust(), expected, 1e-4f) << "step " << i;
    }
    // Up in the air at top speed, level: the throttle adds nothing along the nose and the speed stays capped.
    PlaneWorld::PlaceInTheAir(*plane, 100.f);
    // Half as fast again as allowed, so the cap has to bring the speed down within a single step.
    plane->MainRigidbody()->SetVelocity(Vector3(0, 0, c->MaxSpeed() * 1.5f));
    w.Steps(1);
    EXPECT_LE(Math::Magnitude(plane->MainRigidbody()->velocity()), c->MaxSpeed() + 0.01f);
}

TEST(Aircraft, LiftGrowsWithHorizontalSpeedUpToItsCap) {
    // Lift is a third of the speed until it reaches 9.8: 10 gives 3.33, 29.4 lands exactly on the
    // cap, and 30 would give 10 but is held at 9.8. The cap equals gravity, so lift alone can
    // carry the plane but not raise it.
    const struct {
        float speed, lift;
    } cases[] = {{0.f, 0.f}, {10.f, 10.f / 3.f}, {29.4f, 9.8f}, {30.f, 9.8f}, {80.f, 9.8f}};
    for (const auto& c : cases) EXPECT_NEAR(AircraftController::LiftFor(c.speed), c.lift, 1e-4f) << c.speed;
}

TEST(Aircraft, ARaisedNoseWithoutStickAsksToComeDown) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    PlaneWorld::PlaceInTheAir(*plane, 80.f);
    // A negative pitch raises the nose. At 30 degrees the correction is -0.5, which agrees with
    // the sine of the angle.
    plane->transform().SetRotation(Math::Euler(-30.f, 0.f, 0.f)); // nose 30 degrees up
    w.Axes(0.f, 0.f);
    w.Steps(1);
    EXPECT_NEAR(c->XAccelerationInput(), -0.5f, 0.02f);
    // Full stick adds 1 to the correction of -0.5 and leaves 0.5. The tolerance is a little wider
    // because the nose has had one more step to turn.
    w.Axes(1.f, 0.f);
    w.Steps(1);
    EXPECT_NEAR(c->XAccelerationInput(), 0.5f, 0.03f) << "the stick is added to it";
}

TEST(Aircraft, RunsDownTheRunwayOnItsWheelsThenTakesOffWithTheStickAndKeepsFlying) {
    PlaneWorld w;
    // Starting far back on the z axis leaves room for the ten-second run.
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, -500));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Seconds(1.f);
    EXPECT_TRUE(plane->IsGrounded()) << "stands on its wheels";
    c->Throttle().SetValue(1.f);
    w.Seconds(10.f);
    // The speed is measured along the nose, so that drifting sideways or bouncing does not count
    // as gathering speed.
    const float runSpeed = Math::Dot(plane->MainRigidbody()->velocity(), plane->transform().forward());
    EXPECT_GT(runSpeed, 30.f) << "full throttle gathers speed on the runway";
    EXPECT_LE(runSpeed, c->MaxSpeed() + 0.01f);
    EXPECT_LT(plane->transform().position().y, 1.5f) << "lift alone never beats gravity";
    // The stick is held for one second only. The climb checked after the next two seconds has to
    // go on with the stick released.
    w.Axes(1.f, 0.f);
    w.Seconds(1.f);
    w.Axes(0.f, 0.f);
    w.Seconds(2.f);
    EXPECT_GT(plane->transform().position().y, 10.f) << "pulled up and climbing";
    EXPECT_FALSE(plane->IsGrounded());
    // Taken as a reference for the next three seconds: the plane may lose some height while it
    // levels out, but less than 15.
    const float height = plane->transform().position().y;
    w.Seconds(3.f);
    EXPECT_GT(plane->transform().position().y, height - 15.f) << "keeps flying, levelling out";
    // From the start at -500 this means more than 200 units covered by the run and the flight
    // together.
    EXPECT_GT(plane->transform().position().z, -300.f) << "flew on along the runway";
}

TEST(Aircraft, TheStickPushesSidewaysFasterTheFasterItGoes) {
    // Each call builds a world of its own, so the two speeds start from the same state and only
    // the speed differs.
    auto sideways = [](float speed) {
        PlaneWorld w;
        DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
        AircraftController* c = w.Fly<AircraftController>(*plane);
        w.Steps(2);
        PlaneWorld::PlaceInTheAir(*plane, 150.f);
        plane->MainRigidbody()->SetVelocity(Vector3(0, 0, speed));
        w.Axes(0.f, 1.f);
        w.Steps(1);
        // The plane still faces along z, so the x part of the thrust is the sideways push.
        return c->ThrustVector().x;
    };
    // Twice the speed must give twice the push. Comparing the ratio keeps the test independent of
    // the actual strength.
    EXPECT_NEAR(sideways(40.f) / sideways(20.f), 2.f, 0.1f);
    EXPECT_GT(sideways(20.f), 0.f) << "right on the stick is a push to the right";
}

TEST(Aircraft, PropellerAndEngineSoundFollowThePower) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    // The sound must be silent before the ride, or finding it playing later would show nothing.
    EXPECT_FALSE(plane->EngineSound->isPlaying());
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(3);
    EXPECT_NEAR(plane->EnginePower(), AircraftController::IdlePower, 1e-4f) << "idles at throttle 0";
    // The propeller's speed is the power times the plane's own maximum, so idling is a fraction of
    // maxPropellerSpeed and not zero.
    EXPECT_NEAR(plane->PropellerSpeed(), AircraftController::IdlePower * plane->maxPropellerSpeed, 1e-4f)
        << "reaches its speed in one step";
    EXPECT_TRUE(plane->EngineSound->isPlaying());
    EXPECT_NEAR(plane->EngineSound->pitch, AircraftController::IdlePower, 1e-4f);
    c->Throttle().SetValue(1.f);
    w.Seconds(2.f);
    // The power creeps towards full throttle, so the check asks for nearly 1 and not for 1 itself.
    EXPECT_GT(plane->EngineSound->pitch, 0.9f);
    w.Leave(*plane);
    EXPECT_FLOAT_EQ(plane->EnginePower(), 0.f);
    // The power is gone as soon as the pilot leaves, while the sound is checked one step later,
    // once the plane has had a chance to react to it.
    w.Steps(1);
    EXPECT_FALSE(plane->EngineSound->isPlaying());
}

TEST(Aircraft, LeavingDropsTheDragAndReturnsTheControllerAfterTheDoor) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    // Kept because the controller is watched after the plane has let go of it.
    Engine::SceneObject* controllerObject = &c->gameObject();
    w.Leave(*plane);
    EXPECT_FLOAT_EQ(plane->MainRigidbody()->drag, 0.f);
    EXPECT_FALSE(c->IsInitialized);
    EXPECT_FALSE(c->HoldsCamera());
    // The two waits stand on either side of the 3 s door time: at 2.5 s the controller must still
    // be active, at 3.5 s it must be gone.
    w.Seconds(2.5f);
    EXPECT_TRUE(controllerObject->activeSelf()) << "the door is still open";
    w.Seconds(1.f);
    EXPECT_FALSE(controllerObject->activeSelf()) << "back in its pool after the model's 3 s";
}

TEST(Aircraft, WhileFlownTheControllerMovesTheCameraTowardsTheCameraPoint) {
    PlaneWorld w;
    Game::CameraManager* cameras = w.AddCameraRig();
    Engine::Transform& cam = cameras->RigCamera->transform();
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    ASSERT_NE(c, nullptr);
    // Manager and controller would both move the same camera, so the manager is switched off for
    // the ride and back on when it ends.
    EXPECT_FALSE(cameras->enabled()) << "the manager is off while the plane flies";
    const Engine::Transform& point = plane->CameraPos->transform();
    // No step has run yet, so the jump has to happen while the controller takes the plane over;
    // the gradual following starts only afterwards.
    EXPECT_LT(Math::Magnitude(cam.position() - point.position()), 0.01f) << "jumps there at once";
    w.Steps(2);
    c->Throttle().SetValue(1.f);
    w.Seconds(3.f);
    // Closing a tenth of the gap each step never quite catches a moving target. If the plane moves
    // d per step, the gap g settles where (g + d) x 0.9 = g, about nine steps of travel, so it is
    // neither zero nor growing without end.
    const float gap = Math::Magnitude(cam.position() - point.position());
    EXPECT_GT(gap, 0.01f) << "trails the moving plane";
    EXPECT_LT(gap, 6.f) << "a tenth of the way each step keeps it close";
    w.Leave(*plane);
    EXPECT_TRUE(cameras->enabled());
    EXPECT_FALSE(c->HoldsCamera());
}

TEST(Aircraft, TheDoorOpensOnTheLiveModelDataWhenAnimated) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    ASSERT_NE(c->Model(), nullptr);
    // The animator is taken from the controller's live copy of the data, since that is the one
    // that Animate has to switch.
    Engine::Animator* door = c->Model()->CarAnimator.get();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->GetBool(AircraftSpecific::EnterInCarBool));
    c->Animate(plane);
    EXPECT_TRUE(door->GetBool(AircraftSpecific::EnterInCarBool));
}

TEST(Aircraft, DrowningStopsTheEngineAndThickensTheDrag) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    c->Throttle().SetValue(1.f);
    w.Steps(10);
    // Makes sure there is thrust to lose. Ten steps from zero reach about 1 - 0.9^10 = 0.65, well
    // above the limit.
    ASSERT_GT(c->Thrust(), 0.3f);
    c->Drowning();
    // Both drags have to change inside the call itself, before the next step.
    EXPECT_FLOAT_EQ(plane->MainRigidbody()->drag, 1.f);
    EXPECT_FLOAT_EQ(plane->MainRigidbody()->angularDrag, 1.f);
    w.Steps(1);
    // The thrust drops to exactly 0 in one step and does not fade by a tenth like a throttle that
    // is pulled back.
    EXPECT_FLOAT_EQ(c->Thrust(), 0.f) << "no push with the engine off";
}

TEST(Aircraft, EachRideReadsTheModelDataOfItsOwnPlane) {
    PlaneWorld w;
    // A second set of plane data that differs in its door time, 0.5 s against the usual 3 s, so
    // the tests below can tell whose data is in use.
    Engine::SceneObject* quick = w.world->templates().Add("test/QuickDoorPlaneSpecific", [](Engine::SceneObject& root) {
        root.AddComponent<AircraftSpecific>()->GetOutAnimationTime = 0.5f;
    });
    DrivableAircraft* first = w.SpawnPlane(Vector3(0, 0, 0));
    DrivableAircraft* second = w.SpawnPlane(Vector3(30, 0, 0));
    second->VehicleSpecificPrefab = quick->GetComponent<AircraftSpecific>();
    AircraftController* c = w.Fly<AircraftController>(*first);
    w.Steps(2);
    ASSERT_NE(c->Model(), nullptr);
    EXPECT_FLOAT_EQ(c->Model()->GetOutAnimationTime, 3.f);
    w.Leave(*first);
    // Outlasts the first plane's 3 s door, so that the controller is back in its pool and can be
    // taken for the second ride.
    w.Seconds(3.5f);
    AircraftController* again = w.Fly<AircraftController>(*second);
    // The test depends on this reuse: a new controller would have no data left over from the first
    // ride to confuse with the second.
    ASSERT_EQ(again, c) << "the pooled controller comes back";
    ASSERT_NE(c->Model(), nullptr);
    EXPECT_FLOAT_EQ(c->Model()->GetOutAnimationTime, 0.5f);
    EXPECT_TRUE(c->Model()->gameObject().activeSelf()) << "the live copy, not last ride's pooled one";
    EXPECT_TRUE(c->Model()->transform().IsChildOf(c->transform()));
    w.Steps(2);
    Engine::SceneObject* controllerObject = &c->gameObject();
    w.Leave(*second);
    // Longer than 0.5 s and far shorter than 3 s, so the controller can be gone only if it
    // followed the second plane's time.
    w.Seconds(0.7f);
    EXPECT_FALSE(controllerObject->activeSelf()) << "left after this plane's own door time";
}

TEST(Aircraft, APlaneWithoutPlaneDataIsHandedBackAtOnceWithAnError) {
    PlaneWorld w;
    // Holds only the general vehicle data, which lacks what the plane's controller asks for.
    Engine::SceneObject* plain = w.world->templates().Add("test/PlainSpecific", [](Engine::SceneObject& root) {
        root.AddComponent<Game::Vehicle::VehicleSpecific>();
    });
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    plane->VehicleSpecificPrefab = plain->GetComponent<Game::Vehicle::VehicleSpecific>();
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    Engine::SceneObject* controllerObject = &c->gameObject();
    w.Leave(*plane);
    // No time passes after leaving: without plane data there is no door to wait for, and the
    // controller must not stay active because of it.
    EXPECT_FALSE(controllerObject->activeSelf());
    EXPECT_NE(w.Errors().find("AircraftSpecific"), std::string::npos) << w.Errors();
}

TEST(Aircraft, APooledControllerGivenAVehicleThatIsNoPlaneFliesNothing) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    w.Steps(2);
    w.Leave(*plane);
    w.Seconds(3.5f);
    Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/Sedan", Vector3(20, 0, 0));
    ASSERT_NE(car, nullptr);
    // The sedan is given the plane's controller template so that its ride draws from the same pool
    // the plane's controller has just gone back to.
    car->VehicleControllerPrefab = w.Template("vehicles/AircraftController");
    w.Drive(*car);
    ASSERT_EQ(car->Controller(), c) << "the pooled controller comes back";
    // The controller still has to let go of its former plane although the new vehicle cannot
    // replace it, or the next steps would steer the wrong machine.
    EXPECT_EQ(c->CurrentAircraft(), nullptr) << "not last ride's plane";
    EXPECT_NE(w.Errors().find("not a plane"), std::string::npos) << w.Errors();
    // The plane is watched for twenty steps while the sedan is driven. The small tolerance leaves
    // room for settling on its wheels, not for being flown.
    const Vector3 parked = plane->transform().position();
    w.Steps(20);
    EXPECT_LT(Math::Magnitude(plane->transform().position() - parked), 0.05f) << "the old plane is left alone";
}

TEST(Aircraft, TheThrottleIsThePanelsSliderAndTheThrottleAxisMovesIt) {
    PlaneWorld w;
    Engine::SceneObject* panelObject = w.world->Create("AircraftPanel");
    auto* panel = panelObject->AddComponent<Game::Vehicle::AircraftControlPanel>();
    Engine::SceneObject* sliderObject = w.world->Create("Throttle");
    sliderObject->transform().SetParent(&panelObject->transform(), false);
    auto* slider = sliderObject->AddComponent<Engine::Slider>();
    // Deliberately not the values a ride starts with: taking the plane has to change the range
    // from 7 to 1 and the value from 3 to 0.
    slider->maxValue = 7.f;
    slider->value = 3.f;
    panel->AircraftSpeedSlider = slider;
    ASSERT_EQ(Game::Vehicle::AircraftControlPanel::Registered(), panel);
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    AircraftController* c = w.Fly<AircraftController>(*plane);
    EXPECT_FLOAT_EQ(slider->maxValue, 1.f);
    EXPECT_FLOAT_EQ(slider->value, 0.f);
    w.Steps(2);
    Engine::Input::SetAxis(Game::Vehicle::AircraftThrottle::AxisName, 1.f);
    // One second of full axis moves the slider by one second's rate; the tolerance covers the
    // rounding to whole steps.
    w.Seconds(1.f);
    EXPECT_NEAR(slider->value, Game::Vehicle::AircraftThrottle::KeyRatePerSecond, 0.03f);
    // Goes on well past the point where the slider is full, so the value must be held at 1 and not
    // run on.
    w.Seconds(3.f);
    EXPECT_FLOAT_EQ(slider->value, 1.f) << "no further than the top";
    Engine::Input::SetAxis(Game::Vehicle::AircraftThrottle::AxisName, 0.f);
    // The controller's throttle reads the same value as the slider, with no separate copy that
    // could drift apart.
    EXPECT_FLOAT_EQ(c->Throttle().Value(), 1.f);
}

TEST(Aircraft, PanelShowsTheStickAndTheGetOutButtonOnlyAfterSettlingIn) {
    PlaneWorld w;
    auto* panel = w.world->Create("AircraftPanel")->AddComponent<Game::Vehicle::AircraftControlPanel>();
    Engine::SceneObject* stick = w.world->Create("Stick");
    Engine::SceneObject* out = w.world->Create("GetOut");
    panel->MoveJoystick = stick;
    panel->GetOutButton = out;
    // Opened by hand, as no ride is started here; the wait for the button counts from this call.
    panel->OnOpen();
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_FALSE(out->activeSelf());
    // The button is still hidden after 4.5 s and visible after 5.5 s, so the delay lies between
    // the two. The stick is there from the start.
    w.Seconds(4.5f);
    EXPECT_FALSE(out->activeSelf());
    w.Seconds(1.f);
    EXPECT_TRUE(out->activeSelf());
    // Closing hides both at once, including the button that had to wait.
    panel->OnClose();
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(out->activeSelf());
}

TEST(Aircraft, PanelInstanceWithoutAPanelIsAnError) {
    PlaneWorld w;
    // Registered() reports a missing panel quietly with null, while Instance() throws. The null
    // also requires that no panel from an earlier test has stayed registered.
    EXPECT_EQ(Game::Vehicle::AircraftControlPanel::Registered(), nullptr);
    try {
        Game::Vehicle::AircraftControlPanel::Instance();
        // Reached only when Instance() returns normally; without it the test would pass even if
        // nothing was thrown.
        ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AircraftControlPanel is not initialized");
    }
}

TEST(Aircraft, AsATransformerTheHeroAddsNoObstacle) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    // Removed first, so that a result of true below means an obstacle was added by that call.
    plane->RemoveObstacle();
    w.hero->IsTransformer = true;
    EXPECT_FALSE(plane->AddObstacle());
    // The same plane and the same hero with only the flag cleared, so the flag alone decides the
    // different result.
    w.hero->IsTransformer = false;
    EXPECT_TRUE(plane->AddObstacle()) << "the hero himself does";
}

} // namespace
} // namespace VehicleTest
