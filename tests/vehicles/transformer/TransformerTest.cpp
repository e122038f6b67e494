// The transforming hero on the real car form: robot -> car -> robot with the growing box and the size kept,
// one change per cooldown, the space checks, one health for both forms that the car's return to the pool
// never refills, the instant return, and the car form's own set-up and drowning damage.
#include "tests/vehicles/VehicleFixture.h"

#include "engine/physics/Colliders.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/DrivableCarForTransformer.h"
#include "vehicles/transformer/Transformer.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::CarTransformer;
using Game::Vehicle::DrivableCarForTransformer;
using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerForm;

// To the car takes 0.3 s of lead-in and 3.54 s of change, 3.84 s in all; the way back has no
// lead-in.
constexpr float kToCar = 0.3f + 3.54f;
constexpr float kToRobot = 3.54f;
// With its centre at 0.75 the full box spans 0.1 to 1.4 in height and -2.2 to 2.2 in length. Its
// underside thus clears flat ground at 0, and the blocks in the tests are placed against these
// limits.
const Vector3 kBoxSize(1.8f, 1.3f, 4.4f);
const Vector3 kBoxCenter(0.f, 0.75f, 0.f);
// Layers 14 and 15. The blocks' layer has to be one of them, or the space check would look
// straight through them.
constexpr std::uint32_t kStaticMask = 1u << 14 | 1u << 15;

// Builds the hero's transformer by hand: the hero is the robot, a child object is his visible
// model, and a separate rig carries the transformer and the box that grows. The tests drive it
// through Transform() and let time pass with Seconds(), since a change is spread over many steps.
struct TransformerWorld : VehicleWorld {
    Transformer* transformer = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::BoxCollider* box = nullptr;

    // Clips of their own for the change and its refusal, so a played one tells which.
    static constexpr const char* kChangeClip = "audio/chime.wav";
    static constexpr const char* kFailClip = "audio/fail.wav";

    TransformerWorld() {
        auto clip = [](const char* name, Game::TypeOfSound type) {
            Game::PointSoundManager::AudioClipConfig c;
            c.name = name;
            c.type = type;
            c.clip = Engine::Resources::Load<Engine::AudioClip>(name);
            return c;
        };
        // Replaces the fixture's list instead of adding to it, so each of the two sounds has a
        // single clip it can come from.
        sounds->AudioClips = {clip(kChangeClip, Game::TypeOfSound::TransformationMain),
                              clip(kFailClip, Game::TypeOfSound::Fail)};
        // The hero stands at the origin, so a block's coordinates are also its offsets from him.
        hero->transform().SetPosition(Vector3(0.f));
        // A child of its own, so the model can be hidden while the hero's object stays active.
        model = world->Create("Model", &hero->gameObject());
        Engine::SceneObject* rig = world->Create("Rig");
        Engine::SceneObject* boxObject = world->Create("Box", rig);
        box = boxObject->AddComponent<Engine::BoxCollider>();
        box->size = kBoxSize;
        box->center = kBoxCenter;
        transformer = rig->AddComponent<Transformer>();
        transformer->Robot = &hero->gameObject();
        transformer->robotModel = model;
        transformer->transformationCollider = box;
        transformer->carPrefab = Template("vehicles/TransformerCar");
        transformer->carOffset = Vector3(0, 0.34f, 0);
        transformer->SpaceCheckMask = kStaticMask;
        transformer->isPlayer = true;
        // Runs one step with all the fields filled in, so the transformer is wired up before a
        // test first calls it.
        Steps(1);
    }
    // A static block on the level-geometry layer.
    Engine::SceneObject* Block(const Vector3& at, const Vector3& size) {
        // The position is the block's centre. The step at the end lets physics take in the new
        // collider before a space check looks for it.
        Engine::SceneObject* b = world->Create("Block");
        b->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
        b->transform().SetPosition(at);
        b->AddComponent<Engine::BoxCollider>()->size = size;
        Steps(1);
        return b;
    }
    // Waits 3.94 s but does not check the outcome: a refused change leaves the robot, so tests
    // that use the car assert on it themselves.
    void ToCar() {
        transformer->Transform();
        Seconds(kToCar + 0.1f);
    }
    DrivableCarForTransformer* Car() const {
        // Null in robot form, and also when the car is of another class.
        return dynamic_cast<DrivableCarForTransformer*>(transformer->Car());
    }
    // Knows just what is playing at this moment, so ask right after Transform(), before a short
    // clip has ended.
    bool Hears(const char* clip) {
        for (const std::string& c : Playing())
            if (c == clip) return true;
        return false;
    }
};

TEST(Transformer, TurnsIntoTheCarAndBackKeepingItsSize) {
    TransformerWorld w;
    // World scale, taken before the hero is parented to the car: going under another object and
    // out again is where his size could drift.
    const Vector3 scale = w.hero->transform().lossyScale();
    w.transformer->Transform();
    EXPECT_TRUE(w.transformer->Transforming());
    EXPECT_TRUE(w.Hears(TransformerWorld::kChangeClip));
    // The lead-in and half of the change, 2.07 s. The box should then be near half its length, 2.2
    // of 4.4.
    w.Seconds(0.3f + 3.54f * 0.5f);
    EXPECT_EQ(w.transformer->CurrentForm(), TransformerForm::Robot) << "still changing";
    EXPECT_FALSE(w.model->activeSelf()) << "the robot hides while the change plays";
    EXPECT_NEAR(w.box->size.z, kBoxSize.z * 0.5f, 0.2f) << "the box grows with the change";
    w.Seconds(3.54f * 0.5f + 0.1f);

    ASSERT_EQ(w.transformer->CurrentForm(), TransformerForm::Car);
    DrivableCarForTransformer* car = w.Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(w.hero->transform().parent(), &car->transform()) << "the robot rides inside";
    EXPECT_NE(car->Controller(), nullptr) << "the hero drives the car form";
    EXPECT_TRUE(w.interactions->inVehicle);
    // The growing box is put away once the real car stands in its place.
    EXPECT_FALSE(w.box->gameObject().activeSelf());

    w.transformer->Transform();
    w.Seconds(kToRobot + 0.1f);
    EXPECT_EQ(w.transformer->CurrentForm(), TransformerForm::Robot);
    EXPECT_FALSE(w.transformer->Transforming());
    EXPECT_EQ(w.hero->transform().parent(), nullptr);
    EXPECT_FALSE(car->gameObject().activeSelf()) << "the car form went back to the pool";
    EXPECT_FALSE(w.interactions->inVehicle);
    EXPECT_TRUE(w.model->activeSelf());
    EXPECT_LT(Math::Distance(w.hero->transform().lossyScale(), scale), 1e-4f) << "same size as before";
    // The remembered size must not have picked up any of the sizes the box passed through on the
    // way.
    EXPECT_EQ(w.transformer->AuthoredBoxSize(), kBoxSize);
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
}

TEST(Transformer, TriesWithinTheCooldownOrDuringAChangeStartNothing) {
    TransformerWorld w;
    w.transformer->Transform();
    w.Seconds(0.5f);
    w.transformer->Transform(); // during the change
    w.Seconds(kToCar);
    ASSERT_EQ(w.transformer->CurrentForm(), TransformerForm::Car);
    w.transformer->Transform();
    w.transformer->Transform(); // the same moment: inside the cooldown
    // Four tries make two starts. The one at 0.5 s falls inside the first change, and the last
    // comes in the same moment as the one before it. The forms alone would not show this, so the
    // count is checked.
    EXPECT_EQ(w.transformer->Started(), 2);
    w.Seconds(kToRobot + 0.1f);
    EXPECT_EQ(w.transformer->CurrentForm(), TransformerForm::Robot);
}

TEST(Transformer, TheBoxKeepsItsAuthoredSizeThroughAnInterruptedChange) {
    TransformerWorld w;
    w.transformer->Transform();
    // One second into the 3.54 s change is about 28 percent of the way, so the box is still well
    // under half its length when the change is cut off.
    w.Seconds(0.3f + 1.f);
    ASSERT_LT(w.box->size.z, kBoxSize.z * 0.5f);
    // DeInit() and Init() run while the box is small. If Init() took the size it finds for the
    // authored one, every later change would grow to that small box.
    w.transformer->DeInit(); // the hero dies half changed
    w.transformer->Init(TransformerForm::Robot);
    EXPECT_EQ(w.transformer->AuthoredBoxSize(), kBoxSize);
    EXPECT_EQ(w.transformer->AuthoredBoxCenter(), kBoxCenter);
    EXPECT_EQ(w.transformer->CurrentForm(), TransformerForm::Robot);
    EXPECT_EQ(w.transformer->Car(), nullptr) << "the stopped change makes no car";
    w.Seconds(1.f);
    w.transformer->Transform();
    // Stops 0.05 s before the end, because the box is switched off once the car appears. At 3.49
    // of 3.54 s its length is about 4.34 and its centre height about 0.74, both inside the
    // tolerances.
    w.Seconds(0.3f + 3.54f - 0.05f);
    EXPECT_NEAR(w.box->size.z, kBoxSize.z, 0.1f) << "grows to the full authored size again";
    EXPECT_NEAR(w.box->center.y, kBoxCenter.y, 0.05f);
}

TEST(Transformer, BothFormsShareOneHealthAndTheCarsReturnNeverRefillsIt) {
    TransformerWorld w;
    w.ToCar();
    Game::Vehicle::VehicleStatus* status = w.Car()->GetVehicleStatus();
    ASSERT_NE(status, nullptr);
    // The robot's 100 and not the 800 this car has by itself, which shows that the car has taken
    // on the shared health.
    EXPECT_FLOAT_EQ(status->Health.Current, 100.f) << "the car form has the robot's health";
    status->OnHit(Game::DamageType::Instant, nullptr, 30.f, w.Car()->transform().position(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(w.hero->Health.Current, 70.f) << "damage to the car counts against the robot";

    DrivableCarForTransformer* car = w.Car();
    w.transformer->Transform();
    w.Seconds(kToRobot + 0.1f);
    ASSERT_FALSE(car->gameObject().activeSelf());
    // The car must let go of the shared health before the pool refills it; in the other order the
    // refill would lift the hero from 70.
    EXPECT_FLOAT_EQ(w.hero->Health.Current, 70.f) << "the pool's refill left the hero's health alone";
    EXPECT_FLOAT_EQ(status->Health.Current, 800.f) << "the old car has its own health again";
    // The status is hit after the car has gone back to the pool. The 50 must come off the car's
    // own 800 and leave the hero at 70.
    status->OnHit(Game::DamageType::Instant, nullptr, 50.f, car->transform().position(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(w.hero->Health.Current, 70.f) << "the old car no longer shares it";
}

TEST(Transformer, AHurtRobotIsNoLessHurtForTakingTheWheel) {
    TransformerWorld w;
    // Hurt before the change, so that a refill on entering the car would show as more than 60.
    w.hero->Health.Set(60.f);
    w.ToCar();
    ASSERT_NE(w.Car(), nullptr);
    EXPECT_FLOAT_EQ(w.Car()->GetVehicleStatus()->Health.Current, 60.f) << "getting in refilled nothing";
    w.transformer->Transform();
    w.Seconds(kToRobot + 0.1f);
    EXPECT_FLOAT_EQ(w.hero->Health.Current, 60.f);
}

TEST(Transformer, NoRoomRefusesTheChangeWithTheFailSound) {
    struct Case {
        const char* name;
        bool asCar;
        Vector3 at;
        Vector3 size;
    };
    // The wall spans 1.4 to 1.6 ahead, inside the car's half length of 2.2, so the car form cannot
    // fit. The roof's underside is at 2.4, above the car's 1.4, so the car fits beneath it and it
    // is the standing robot that has no room.
    const Case cases[] = {
        {"a wall across the car's length", false, Vector3(0, 0.75f, 1.5f), Vector3(6, 3, 0.2f)},
        {"a low roof over the car", true, Vector3(0, 2.5f, 0), Vector3(6, 0.2f, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformerWorld w;
        // The car form is reached before the block is placed, so the block can refuse just the
        // change under test.
        if (c.asCar) w.ToCar();
        // Remembered because the two cases begin in different forms, and a refusal must leave
        // either as it was.
        const TransformerForm before = w.transformer->CurrentForm();
        w.Block(c.at, c.size);
        w.transformer->Transform();
        EXPECT_FALSE(w.transformer->Transforming());
        EXPECT_EQ(w.transformer->Refused(), 1);
        EXPECT_TRUE(w.Hears(TransformerWorld::kFailClip));
        // In the roof case the chime from ToCar() has to be over by now, which its wait of 3.94 s
        // allows for.
        EXPECT_FALSE(w.Hears(TransformerWorld::kChangeClip));
        // Waits out a whole change, so one that began late in spite of the refusal would show.
        w.Seconds(kToCar + 0.1f);
        EXPECT_EQ(w.transformer->CurrentForm(), before);
    }
}

TEST(Transformer, ResetToRobotFormLeavesTheCarAtOnce) {
    TransformerWorld w;
    w.ToCar();
    DrivableCarForTransformer* car = w.Car();
    ASSERT_NE(car, nullptr);
    // Read before the reset, which sends the car back to the pool.
    const Vector3 carAt = car->transform().position();
    w.transformer->ResetToRobotForm();
    EXPECT_EQ(w.transformer->CurrentForm(), TransformerForm::Robot);
    EXPECT_EQ(w.hero->transform().parent(), nullptr);
    EXPECT_FALSE(car->gameObject().activeSelf());
    EXPECT_TRUE(w.model->activeSelf());
    // The car was set up with an offset of 0.34 above the robot, so the hero must come out that
    // much below the car's origin and not hang above the ground.
    EXPECT_LT(Math::Distance(w.hero->transform().position(), carAt - Vector3(0, 0.34f, 0)), 0.05f)
        << "standing where the car was";
}

TEST(Transformer, TheCarFormSunkDeepHurtsItsDriverTenPerSecond) {
    TransformerWorld w;
    w.ToCar();
    DrivableCarForTransformer* car = w.Car();
    ASSERT_NE(car, nullptr);
    // Made kinematic before it is moved, so the car stays at -20 for the whole second and neither
    // sinks further nor floats up.
    car->MainRigidbody()->isKinematic = true;
    car->transform().SetPosition(Vector3(0, -20.f, 0));
    const float before = w.hero->Health.Current;
    w.Seconds(1.f);
    // The damage is read on the hero, whom it reaches through the shared health. The allowance of
    // 1 covers a second that begins or ends part of the way through a tick.
    EXPECT_NEAR(before - w.hero->Health.Current, 10.f, 1.f);
}

TEST(Transformer, TheCarFormWithoutAControllerTemplateStopsItsSetUp) {
    VehicleWorld w;
    Engine::SceneObject* car = w.world->Create("Bare");
    // Kept inactive while the components are added, so none of them starts on a half-built object.
    car->SetActive(false);
    car->AddComponent<Engine::Rigidbody>();
    auto* body = car->AddComponent<DrivableCarForTransformer>();
    car->SetActive(true);
    body->Init();
    EXPECT_TRUE(w.world->log.Contains("Bare DrivableVehicle is missing VehicleControllerPrefab", Engine::LogLevel::Error))
        << w.Errors();
    // These answers must hold even though the set-up stopped early, so they cannot depend on
    // anything it would have filled in.
    EXPECT_TRUE(body->IsAbleToEnter());
    EXPECT_FALSE(body->HasEnterAnimation());
    EXPECT_FALSE(body->HasExitAnimation());
    EXPECT_TRUE(body->IsControlsPlayerAnimations());
}

TEST(CarTransformer, EachCarTakesItsOwnFullCopyOfTheRobotsToughness) {
    VehicleWorld w;
    Engine::SceneObject* robot = w.world->templates().Add("test/Robot", [](Engine::SceneObject& root) {
        auto* status = root.AddComponent<Game::HitEntity>();
        // The maximum is 400 while the current value below is 150, so the test can tell a filled
        // copy from one taken over as it stands.
        status->Health = Game::CharacterStat("Health", 400.f, 0.f);
        status->Health.Current = 150.f; // a template hurt by an earlier mistake must not hand it on
        status->Defence.SetValue(Game::DamageType::Bullet, 0.5f);
        status->ExperienceForAKill = 250.f;
    });
    CarTransformer* disguises[2] = {};
    Game::Vehicle::VehicleStatus* statuses[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Spaced 6 units apart, so that the two cars do not overlap and push each other.
        Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/TransformerCar", Vector3(i * 6.f, 0, 0));
        ASSERT_NE(car, nullptr);
        disguises[i] = car->gameObject().AddComponent<CarTransformer>();
        // Must be set before TakeOverRobotStats(), which reads the toughness from this template.
        disguises[i]->NPCRobotPrefab = robot;
        disguises[i]->TakeOverRobotStats();
        statuses[i] = car->GetVehicleStatus();
    }
    // With one status shared by both cars, the check that the second keeps its own health would
    // mean nothing.
    ASSERT_NE(statuses[0], statuses[1]);
    EXPECT_FLOAT_EQ(statuses[0]->Health.Max, 400.f);
    EXPECT_FLOAT_EQ(statuses[0]->Health.Current, 400.f) << "filled";
    EXPECT_FLOAT_EQ(statuses[0]->Defence.GetValue(Game::DamageType::Bullet), 0.5f);
    EXPECT_FLOAT_EQ(statuses[0]->ExperienceForAKill, 250.f);
    statuses[0]->OnHit(Game::DamageType::Instant, nullptr, 100.f, Vector3(0.f), Vector3(0, 0, 1));
    // 400 - 100 = 300: the defence of 0.5 was given for bullets and takes nothing off an instant
    // hit.
    EXPECT_FLOAT_EQ(statuses[0]->Health.Current, 300.f);
    EXPECT_FLOAT_EQ(statuses[1]->Health.Current, 400.f) << "the other car keeps its own";
    // Filling the health must happen on the car's copy. Done on the template, it would turn this
    // 150 into 400 for every later use.
    EXPECT_FLOAT_EQ(robot->GetComponent<Game::HitEntity>()->Health.Current, 150.f) << "the template is untouched";
}

TEST(CarTransformer, WithoutARobotTemplateItSaysSo) {
    VehicleWorld w;
    Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/TransformerCar", Vector3(0.f));
    ASSERT_NE(car, nullptr);
    // Read before the call so the two can be compared: with no template to copy from, the health
    // must be neither emptied nor refilled.
    const float before = car->GetVehicleStatus()->Health.Current;
    car->gameObject().AddComponent<CarTransformer>()->TakeOverRobotStats();
    EXPECT_TRUE(w.world->log.Contains("NPCRobotPrefab", Engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, before) << "the car keeps its own health";
}

} // namespace
} // namespace VehicleTest
