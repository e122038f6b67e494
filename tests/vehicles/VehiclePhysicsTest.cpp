// The body's contacts: impact damage to itself and to the vehicle it hits (never a heal), the impact
// sounds by what was hit, deep water and the drowning driver, and idle vehicles going home once they are
// outside the active sectors.
#include "tests/vehicles/VehicleFixture.h"

#include "core/sectors/SectorManager.h"
#include "engine/render/Camera.h"
#include "ui/hud/DangerIndicator.h"
#include "world/TrafficDriver.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;

int Layer(const char* name) {
    return Engine::Layers::NameToLayer(name);
}

// With the default mass of 0 the object gets no rigid body and stays fixed scenery. The size is
// the full extent around `at`, so a box 2 m high stands on the ground when placed at height 1.
Engine::SceneObject* Box(VehicleWorld& v, const char* name, const char* layer, const Vector3& at,
                         const Vector3& size, float mass = 0.f) {
    Engine::SceneObject* o = v.world->Create(name);
    o->SetLayer(Layer(layer));
    o->transform().SetPosition(at);
    o->AddComponent<Engine::BoxCollider>()->size = size;
    if (mass > 0.f) o->AddComponent<Engine::Rigidbody>()->mass = mass;
    return o;
}

// A contact as the car sees it: the other side approaching along the normal at `s` m/s.
Engine::Collision Contact(Engine::SceneObject& other, const Vector3& point, const Vector3& normal, float s) {
    Engine::Collision c;
    // Collider and body are looked up on the object itself, so the caller must pass the object
    // that carries them, not a parent. Fixed scenery has no body to report.
    c.collider = other.GetComponent<Engine::Collider>();
    c.rigidbody = other.GetComponent<Engine::Rigidbody>();
    c.gameObject = &other;
    c.transform = &other.transform();
    Engine::ContactPoint p;
    p.point = point;
    p.normal = normal;
    c.contacts.push_back(p);
    // For a normal of length 1, the speed along it is exactly `s`. A negative value turns the
    // velocity round and describes two things moving apart.
    c.relativeVelocity = normal * s;
    return c;
}

// The expected loss is ten health per metre per second: 10 m/s costs 100 and 12 m/s costs 120,
// while 6.9 is too slow to count. When two cars meet, the one handling the contact hurts the other
// and not itself.
TEST(VehiclePhysics, ImpactsDamageBySpeedWhatTheCarHitsAndItselfButNeverHeal) {
    struct Case {
        const char* what;
        const char* otherLayer; // "car" for a second sedan
        float s;
        // Governs only the damage the car takes itself; in the car rows the other one loses 120
        // with either setting.
        bool damagingFromCollision;
        float selfDamage, otherDamage;
    };
    const Case cases[] = {
        {"a wall at 10 m/s", "SimpleStaticObject", 10.f, true, 100.f, 0.f},
        {"a wall just below the impact speed", "SimpleStaticObject", 6.9f, true, 0.f, 0.f},
        {"a building", "ComplexStaticObject", 12.f, true, 120.f, 0.f},
        {"the ground", "Ground", 8.f, true, 80.f, 0.f},
        {"a wall, not damaged by it", "SimpleStaticObject", 10.f, false, 0.f, 0.f},
        {"a car at 12 m/s", "car", 12.f, true, 0.f, 120.f},
        {"a car, not damaged by walls", "car", 12.f, false, 0.f, 120.f},
        {"a wall moving apart fast", "SimpleStaticObject", -20.f, true, 0.f, 0.f},
        {"a car moving apart fast", "car", -20.f, true, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleWorld v;
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        DrivableCar* other = nullptr;
        Engine::SceneObject* hit = nullptr;
        if (std::string(c.otherLayer) == "car") {
            other = v.Spawn("vehicles/Sedan", Vector3(0, 0, 6));
            // The contact names the object that holds the other car's status, not its root.
            hit = &other->GetVehicleStatus()->gameObject();
        } else {
            hit = Box(v, "Obstacle", c.otherLayer, Vector3(0, 1, 3), Vector3(4, 2, 1));
        }
        // Lets the cars settle on their wheels first, so that landing is not mixed up with the
        // contact under test.
        v.Seconds(0.2f);
        car->DamagingFromCollision = c.damagingFromCollision;
        // Set after settling, so the sums start from a round value. If a parting speed of -20 were
        // multiplied without a check, it would add 200 health, which the last two rows would
        // reveal.
        car->GetVehicleStatus()->Health.Current = 500.f;
        if (other) other->GetVehicleStatus()->Health.Current = 500.f;
        car->OnContactEnter(Contact(*hit, Vector3(0, 0.6f, 2.2f), Vector3(0, 0, -1), c.s));
        EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, 500.f - c.selfDamage);
        if (other) {
            EXPECT_FLOAT_EQ(other->GetVehicleStatus()->Health.Current, 500.f - c.otherDamage);
        }
    }
}

// Here the physics produces the contact itself, which ties the hand-made contacts of the test
// above to a real crash.
TEST(VehiclePhysics, ACrashIntoAWallCostsTenHealthPerMetrePerSecond) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    Box(v, "Wall", "SimpleStaticObject", Vector3(0, 1.5f, 6), Vector3(6, 3, 0.5f));
    v.Seconds(0.5f);
    auto* status = car->GetVehicleStatus();
    const float before = status->Health.Current;
    car->MainRigidbody()->SetVelocity(Vector3(0, 0, 12));
    // The speed it has as it reaches the wall.
    float approach = 0.f;
    // Stops at the first loss of health, leaving in `approach` the speed from before the step that
    // caused it. The near face of the wall is at z = 5.75, less than half a second away at 12 m/s;
    // if the car never gets there, the loop ends after 100 steps and the zero loss fails below.
    for (int i = 0; i < 100 && status->Health.Current == before; ++i) {
        approach = car->MainRigidbody()->velocity().z;
        v.Steps(1);
    }
    const float lost = before - status->Health.Current;
    EXPECT_GT(lost, 0.f);
    // Ten percent covers what the speed may change within the last step: at 11 m/s and ten health
    // per metre per second, 99 to 121 is accepted.
    EXPECT_NEAR(lost, approach * car->DamagePerSpeed, approach * car->DamagePerSpeed * 0.1f);
    EXPECT_EQ(status->LastDamageType, Game::DamageType::Collision);
}

// Calls Effects directly with a made-up contact, so only the choice of sound is tested. The
// fixture gives each kind of impact a clip of its own, which makes the clip's path proof of the
// kind.
TEST(VehiclePhysics, ImpactSoundsTellWhatWasHit) {
    struct Case {
        const char* what;
        const char* layer;
        float mass; // 0: no rigid body
        float s;
        const char* clip; // nullptr: silence
    };
    const char* hit = VehicleWorld::kCarHitClip;
    const char* human = VehicleWorld::kCarHitHumanClip;
    const char* car = VehicleWorld::kCarHitCarClip;
    const char* strong = VehicleWorld::kStrongCarHitClip;
    // The rows sit close to the limits: a pedestrian is silent at exactly 7 and heard at 7.1, so
    // that limit itself is excluded. Objects without a rigid body are treated differently too: a
    // small thing sounds like a wall when it is fixed and is silent when it is a heavy loose prop.
    const Case cases[] = {
        {"a wall", "SimpleStaticObject", 0, 10, hit},
        {"a wall, hard", "ComplexStaticObject", 0, 30, strong},
        {"a pedestrian at exactly 7", "Character", 60, 7, nullptr},
        {"a pedestrian at 7.1", "Character", 60, 7.1f, human},
        {"a parked car slowly", "BigDynamic", 1200, 5, nullptr},
        {"a parked car", "BigDynamic", 1200, 8, car},
        {"something on the default layer", "Default", 50, 1.5f, car},
        {"a light prop in its first half second", "SmallDynamic", 3, 5, nullptr},
        {"a heavy prop", "SmallDynamic", 10, 5, nullptr},
        {"a fixed small thing", "SmallDynamic", 0, 5, hit},
        {"the ground", "Ground", 0, 20, nullptr},
        {"anything below 1 m/s", "SimpleStaticObject", 0, 0.9f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no clip is still playing from the row before and the car's
        // prop timer starts afresh.
        VehicleWorld v;
        DrivableCar* sedan = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        // Placed 10 m away, so the car does not really touch it and the contact passed to Effects
        // is the only one.
        Engine::SceneObject* other = Box(v, "Other", c.layer, Vector3(0, 1, 10), Vector3(1, 1, 1), c.mass);
        if (c.mass > 0) other->GetComponent<Engine::Rigidbody>()->useGravity = false;
        sedan->Effects(Contact(*other, Vector3(0, 0.6f, 2.2f), Vector3(0, 0, -1), c.s), c.s);
        const std::vector<std::string> playing = v.Playing();
        if (!c.clip) {
            // The message is built only when the check fails, and then the list has an entry, so
            // front() is not called on an empty one.
            EXPECT_TRUE(playing.empty()) << playing.front();
        } else {
            ASSERT_EQ(playing.size(), 1u);
            EXPECT_EQ(playing.front(), c.clip);
        }
    }
}

// Two calls in the same step must give one sound, and a call after more than half a second must
// give a new one.
TEST(VehiclePhysics, LightPropsClinkAtMostTwiceASecond) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    Engine::SceneObject* prop =
        Box(v, "Can", "SmallDynamic", Vector3(0, 1, 10), Vector3(0.3f, 0.3f, 0.3f), 2.f);
    prop->GetComponent<Engine::Rigidbody>()->useGravity = false;
    v.Seconds(0.6f); // the fresh car's timer runs out
    const Engine::Collision c = Contact(*prop, Vector3(0, 0.6f, 2.2f), Vector3(0, 0, -1), 4.f);
    car->Effects(c, 4.f);
    car->Effects(c, 4.f);
    EXPECT_EQ(v.Playing().size(), 1u);
    v.Seconds(0.6f);
    car->Effects(c, 4.f);
    // Counting one clip proves both halves: two would mean the first is still running, none that
    // the timer still blocks.
    EXPECT_EQ(v.Playing().size(), 1u) << "the first one ended, a second one started";
}

// Deep water: the car's origin more than 0.8 m under the surface.
struct WaterRig {
    VehicleWorld v;
    DrivableCar* car = nullptr;
    Game::Vehicle::CarController* controller = nullptr;
    Engine::SceneObject* water = nullptr;
    Game::DangerIndicator* indicator = nullptr;
    // The car first settles on dry ground and gets its driver, and only then does the lake appear
    // around it, so boarding is not refused because of the water.
    WaterRig() {
        indicator = v.world->Create("HUD")->AddComponent<Game::DangerIndicator>();
        car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(0.5f);
        controller = v.Drive(*car);
        car->CurrentDriver = v.hero; // the hero's seat, as his side sets it
        water = v.world->Create("Lake");
        water->SetLayer(Layer("Water"));
        // The box is centred 2 m below the object and is 4 m high, so the surface lies at the
        // object's own height of 1.5. An origin 0.35 m above the ground is then 1.15 m under,
        // beyond the 0.8 limit.
        water->transform().SetPosition(Vector3(0, 1.5f, 0));
        auto* box = water->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(20, 4, 20);
        box->center = Vector3(0, -2, 0);
        v.Seconds(1.f);
    }
};

TEST(VehiclePhysics, DeepWaterDrownsTheEngineAndWarnsTheDriverUntilTheCarIsOut) {
    WaterRig r;
    ASSERT_TRUE(r.car->DeepInWater);
    // The rig has already spent a second in the water, so events have been recorded before the
    // test begins; only the increase over the next three steps is compared.
    const int before = r.v.journal.Count("drowning " + r.car->gameObject().name());
    r.v.Steps(3);
    EXPECT_EQ(r.v.journal.Count("drowning " + r.car->gameObject().name()), before + 3) << "every step";
    EXPECT_FALSE(r.controller->EngineEnabled());
    EXPECT_TRUE(r.indicator->IsActive());
    EXPECT_EQ(r.indicator->Message(), "You are drowning.");
    EXPECT_FALSE(r.car->IsAbleToEnter()) << "nobody gets into a sunken car";

    // Removing the water leaves the car where it is, so the recovery comes from the water check
    // alone and not from movement.
    r.water->SetActive(false);
    r.v.Steps(1);
    EXPECT_TRUE(r.controller->EngineEnabled()) << "in the same step";
    EXPECT_FALSE(r.indicator->IsActive());
}

TEST(VehiclePhysics, NoDrowningWarningWithoutAPlayerOnTheController) {
    WaterRig r;
    // The rig has already raised the warning, so it is taken down first; otherwise the last check
    // would see the old one. The engine must still be off, which shows that the car is under water
    // and only the warning is missing.
    r.indicator->Deactivate();
    r.controller->player = nullptr;
    r.v.Steps(2);
    EXPECT_FALSE(r.controller->EngineEnabled());
    EXPECT_FALSE(r.indicator->IsActive());
}

// The near car is about 14 m from the camera. The far ones are 450 m away on each axis, more than
// four sectors of 100 m. The last two rows differ only in the traffic driver, so nothing else can
// explain the car that stays.
TEST(VehiclePhysics, IdleVehiclesOutsideTheActiveSectorsGoHomeUnlessTrafficDrivesThem) {
    struct Case {
        const char* what;
        Vector3 at;
        bool traffic;
        bool gone;
    };
    const Case cases[] = {{"near the camera", {-290, 0, -290}, false, false},
                          {"far away", {150, 0, 150}, false, true},
                          {"far away with a traffic driver", {150, 0, 150}, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleWorld v;
        Engine::SceneObject* camera = v.world->Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->transform().SetPosition(Vector3(-300, 2, -300));
        auto* sectors = v.world->Create("Sectors")->AddComponent<Game::SectorManager>();
        sectors->SectorSize = 100;
        sectors->SectorLineCount = 10;
        // The sectors run around the camera for a while before the car appears, so it is judged
        // against sectors already in use.
        v.Seconds(1.5f);
        DrivableCar* car = v.Spawn("vehicles/Sedan", c.at);
        // The driver is simply a child object of the car; it does not have to steer for the car to
        // count as occupied.
        if (c.traffic) v.world->Create("Driver", &car->gameObject())->AddComponent<Game::TrafficDriver>();
        v.Seconds(11.f);
        // A vehicle that went home is inactive in its pool rather than destroyed, so the pointer
        // can still be read.
        EXPECT_EQ(!car->gameObject().activeInHierarchy(), c.gone);
    }
}

} // namespace
} // namespace VehicleTest
