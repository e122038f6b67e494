// The wreck's wheels, rerouted contacts, the models hidden while the hero drives, the garage, the closed
// buildings and the guard against passing through thin walls.
#include "tests/vehicles/VehicleFixture.h"

#include "character/animation/AnimationController.h"
#include "vehicles/DestroyedCar.h"
#include "vehicles/DontGoThroughThings.h"
#include "vehicles/DontGoTrowBuilding.h"
#include "vehicles/GarageSensor.h"
#include "vehicles/HideMe.h"
#include "vehicles/OnCollisionEnterRerouting.h"
#include "vehicles/VehicleSource.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DestroyedCar;

// A plain wreck: a heavy box with a wheel on each side.
Engine::SceneObject* WreckTemplate(VehicleWorld& v) {
    // The body reaches 0.3 m to each side and the wheels, with their radius of 0.3, cover 0.6 to
    // 1.2 m, so the colliders start 0.3 m apart and a wheel's speed does not come from overlapping
    // with the body.
    return v.world->templates().Add("test/Wreck", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::BoxCollider>()->size = Vector3(0.6f, 0.6f, 3);
        root.AddComponent<Engine::Rigidbody>()->mass = 1000;
        auto* wreck = root.AddComponent<DestroyedCar>();
        wreck->WheelPushStrength = 4000;
        for (float x : {-0.9f, 0.9f}) {
            Engine::SceneObject* w = root.scene().CreateObject(x < 0 ? "Left" : "Right", &root);
            w->transform().SetLocalPosition(Vector3(x, 0, 1));
            // The quarter turn points the wheel's own x axis along the body's vertical, so
            // sideways can only be judged by the wreck's axes, as the test does.
            w->transform().SetLocalRotation(Math::Euler(0, 0, 90));
            w->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
            w->AddComponent<Engine::Rigidbody>()->mass = 20;
            (x < 0 ? wreck->LeftWheels : wreck->RightWheels)
                .emplace_back(w->GetComponent<Engine::Rigidbody>());
        }
    });
}

// The second round repeats everything from the pool, which catches wheels that were not put back
// or places that were recorded anew after the wheels had moved.
TEST(Wreck, ItsWheelsFlyOffSidewaysAndComeBackToTheirPlacesEveryUse) {
    VehicleWorld v(false);
    Engine::SceneObject* prefab = WreckTemplate(v);
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use == 0 ? "first use" : "second use");
        Engine::SceneObject* wreck = v.pool->GetFromPool(*prefab, Vector3(0, 0.6f, 0), Math::Euler(0, 30, 0));
        auto* destroyed = wreck->GetComponent<DestroyedCar>();
        // Taken before the steps, so a turn of the body cannot change the reference. The wreck is
        // turned by 30 degrees, so its right is not the world's x axis.
        const Vector3 right = wreck->transform().right();
        destroyed->Init();
        destroyed->DeInitWithDelay(2.f);
        v.Steps(2);
        for (const auto& w : destroyed->LeftWheels) {
            // A wheel without a parent moves on its own; as a child it would still be tied to the
            // body.
            EXPECT_EQ(w->transform().parent(), nullptr);
            EXPECT_LT(Math::Dot(w->velocity(), right), -1.f);
        }
        for (const auto& w : destroyed->RightWheels)
            EXPECT_GT(Math::Dot(w->velocity(), right), 1.f);
        // Together with the two steps above, this passes the 2 s given to DeInitWithDelay.
        v.Seconds(2.1f);
        EXPECT_FALSE(wreck->activeInHierarchy()) << "back in its pool";
        // The count is required first, because the loop below would pass silently on an empty
        // list.
        ASSERT_EQ(destroyed->StartedTranforms().size(), 2u);
        for (const auto& s : destroyed->StartedTranforms()) {
            EXPECT_EQ(s.Object->transform().parent(), &wreck->transform());
            EXPECT_NEAR(Math::Distance(s.Object->transform().localPosition(), s.LocalPosition), 0.f, 1e-5f);
            EXPECT_EQ(std::fabs(s.LocalPosition.x), 0.9f) << "the places of the template";
        }
    }
}

// The contact is handed straight to the part's component, so neither a physics step nor a collider
// on the trailer is needed. A loss of health on the car can then only have come through the
// rerouting.
TEST(Rerouting, APartsContactsReachTheVehicleBody) {
    VehicleWorld v;
    auto* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    Engine::SceneObject* trailer = v.world->Create("Trailer");
    trailer->AddComponent<Game::Vehicle::OnCollisionEnterRerouting>()->Reciever = car;
    Engine::SceneObject* wall = v.world->Create("Wall");
    wall->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
    wall->AddComponent<Engine::BoxCollider>();
    Engine::Collision c;
    c.collider = wall->GetComponent<Engine::Collider>();
    c.gameObject = wall;
    Engine::ContactPoint p;
    p.normal = Vector3(0, 0, -1);
    c.contacts.push_back(p);
    // Relative velocity and normal point the same way, which means the wall approaches at 10 m/s.
    // At ten health per metre per second that costs the 100 expected below.
    c.relativeVelocity = Vector3(0, 0, -10);
    const float before = car->GetVehicleStatus()->Health.Current;
    trailer->GetComponent<Game::Vehicle::OnCollisionEnterRerouting>()->OnContactEnter(c);
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, before - 100.f);
}

TEST(HideMe, ModelsHideWhileTheHeroSitsInAnythingButAMotorcycle) {
    VehicleWorld v;
    auto* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    Engine::SceneObject* shadow = v.world->Create("Shadow");
    auto* hide = v.world->Create("Hider")->AddComponent<Game::Vehicle::HideMe>();
    // The model is a separate object, not a child of the hider, so it can only be switched through
    // this list.
    hide->Models.emplace_back(shadow);
    v.world->Step(1);
    EXPECT_TRUE(shadow->activeSelf());
    v.Drive(*car);
    // The component reacts as the world advances, so each change of seat is followed by one frame
    // before the model is read.
    v.world->Step(1);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_TRUE(hide->IsHidden());
    v.GetOut(*car);
    v.world->Step(1);
    EXPECT_TRUE(shadow->activeSelf());
}

// The garage: a trigger on the ground and the respawner that keeps its vehicle.
struct GarageRig {
    // Declared first, so the world is destroyed last and the two pointers below refer into it for
    // the life of the rig.
    VehicleWorld v;
    Game::Vehicle::GarageSensor* sensor = nullptr;
    Game::ObjectRespawnerBase* respawner = nullptr;
    GarageRig() {
        Engine::SceneObject* garage = v.world->Create("Garage");
        garage->transform().SetPosition(Vector3(0, 1.5f, 0));
        auto* box = garage->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        // Centred at height 1.5, the box covers heights 0 to 3, 3 m to each side and 4 m to front
        // and back. A car at the origin is inside it.
        box->size = Vector3(6, 3, 8);
        garage->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        respawner = v.world->Create("Respawner")->AddComponent<Game::ObjectRespawnerBase>();
        sensor = garage->AddComponent<Game::Vehicle::GarageSensor>();
        sensor->GarageRespawner = respawner;
        v.Steps(2);
    }
};

// Both rounds run the same steps and differ only in the hero, so each expectation is heroInside or
// its opposite.
TEST(Garage, AStrayCarGoesHomeWhenTheNewVehicleIsSpawnedButNotWithTheHeroInside) {
    for (bool heroInside : {false, true}) {
        SCOPED_TRACE(heroInside ? "the hero sits in it" : "empty");
        GarageRig g;
        auto* stray = g.v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        // Being a child of the car is what puts the hero inside here; Drive is not called and the
        // manager knows nothing of it.
        if (heroInside) g.v.hero->transform().SetParent(&stray->transform(), false);
        // The sensor learns of the car through trigger contacts, so it needs a few steps before
        // the count can be relied on.
        g.v.Steps(3);
        ASSERT_EQ(g.sensor->EnteredCount(), 1u);
        g.sensor->SpawnNewVehicle(g.v.Template("vehicles/Sports"));
        EXPECT_EQ(stray->gameObject().activeInHierarchy(), heroInside);
        EXPECT_EQ(g.respawner->SpawnDue(), !heroInside);
        EXPECT_EQ(g.sensor->SpawnRequest(), heroInside) << "it tries again every second";
        // The new prefab is stored in both rounds, also while the spawn itself has to wait.
        EXPECT_EQ(g.respawner->ObjectPrefab.get(), g.v.Template("vehicles/Sports"));
    }
}

// Unlike a stray car, a person cannot be sent home, so the request has to stay open until the
// trigger is empty.
TEST(Garage, SomebodyStandingInsideBlocksTheSpawnUntilASecondAfterTheyLeave) {
    GarageRig g;
    Engine::SceneObject* person = g.v.world->Create("Person");
    person->transform().SetPosition(Vector3(0, 1, 0));
    person->AddComponent<Engine::CapsuleCollider>();
    // Kinematic, so the person neither falls nor is pushed and leaves only when the test moves
    // them.
    person->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    g.v.Steps(3);
    g.sensor->SpawnNewVehicle(g.v.Template("vehicles/Sports"));
    EXPECT_FALSE(g.respawner->SpawnDue());
    EXPECT_TRUE(g.sensor->SpawnRequest());
    person->transform().SetPosition(Vector3(30, 1, 0));
    // Long enough for both waits: the second that must pass after the person has left, and the
    // retry that comes once a second.
    g.v.Seconds(2.1f);
    EXPECT_TRUE(g.respawner->SpawnDue());
    EXPECT_FALSE(g.sensor->SpawnRequest());
}

// The building covers 2 m to each side of the origin and heights 0 to 10, so the hero at (0, 1, 0)
// starts inside the solid box. The guard is called directly with his collider; no physics step
// moves him before the check.
TEST(ClosedBuilding, TheHeroIsPutBackOnTheGroundOutside) {
    VehicleWorld v;
    Engine::SceneObject* building = v.world->Create("Building");
    building->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
    building->transform().SetPosition(Vector3(0, 5, 0));
    building->AddComponent<Engine::BoxCollider>()->size = Vector3(4, 10, 4);
    Engine::SceneObject* inside = v.world->Create("Inside");
    inside->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* guard = inside->AddComponent<Game::Vehicle::DontGoTrowBuilding>();
    v.hero->transform().SetPosition(Vector3(0, 1, 0));
    v.hero->gameObject().AddComponent<Engine::CapsuleCollider>();
    guard->OnTriggerEnter(*v.hero->GetComponent<Engine::Collider>());
    const Vector3 p = v.hero->transform().position();
    EXPECT_NEAR(p.y, 1.f, 1e-3f) << "one metre over the ground";
    const float out = std::sqrt(p.x * p.x + p.z * p.z);
    // The corners of the building are about 2.83 m from its centre, so any point at least 5 m away
    // lies outside its walls whatever the direction.
    EXPECT_GE(out, 5.f - 1e-3f);
    EXPECT_LT(out, 10.f * 131.f);
    EXPECT_FALSE(std::fabs(p.x) < 2.f && std::fabs(p.z) < 2.f) << "not on the roof";
}

// At 8 m a step the body goes from 0 to 8 and then to 16, so it is never at the wall at z = 10
// when a step ends, and plain contacts can miss it. The grounded round shows that the guard, and
// not the physics, does the stopping.
TEST(PassThroughGuard, AFastBodyIsStoppedInFrontOfAThinWallAndAGroundedOneIsLeftAlone) {
    for (bool grounded : {false, true}) {
        SCOPED_TRACE(grounded ? "on the ground" : "flying");
        VehicleWorld v(false);
        Engine::SceneObject* wall = v.world->Create("Wall");
        wall->transform().SetPosition(Vector3(0, 5, 10));
        wall->AddComponent<Engine::BoxCollider>()->size = Vector3(10, 10, 0.05f);
        Engine::SceneObject* flyer = v.world->Create("Flyer");
        flyer->transform().SetPosition(Vector3(0, 3, 0));
        flyer->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
        auto* body = flyer->AddComponent<Engine::Rigidbody>();
        // Without gravity the body stays at height 3, well within the wall, which covers heights 0
        // to 10.
        body->useGravity = false;
        auto* anim = flyer->AddComponent<Game::AnimationController>();
        auto* guard = flyer->AddComponent<Game::DontGoThroughThings>();
        v.Steps(2);
        anim->AnimOnGround = grounded;
        // Gives the guard a known earlier position that differs from the present one, so the
        // result does not depend on what the two resting steps recorded.
        guard->SetPrevPostion(body->position() + Vector3(0, 1, 0));
        body->SetVelocity(Vector3(0, 0, 400)); // 8 m a step: across the wall between two steps
        v.Steps(3);
        if (grounded) {
            EXPECT_GT(flyer->transform().position().z, 10.f) << "not corrected";
        } else {
            // Stopping short of the wall is not enough: the speed is capped too, or the next step
            // could carry the body across.
            EXPECT_LT(flyer->transform().position().z, 10.f);
            EXPECT_LE(Math::Magnitude(body->velocity()),
                      Game::DontGoThroughThings::MaxCorrectedSpeed + 1e-3f);
        }
    }
}

} // namespace
} // namespace VehicleTest
