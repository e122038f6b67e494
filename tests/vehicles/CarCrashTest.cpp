// A drive end to end in one world: the hero's sedan is driven through the input axes into a wall, then
// a second sedan takes a rocket and then rifle shots until it burns, blows up and throws a body lying beside it.
#include "tests/vehicles/VehicleFixture.h"

#include <cmath>

#include "character/body/RagdollMark.h"
#include "combat/Projectile.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;
using Game::Vehicle::VehicleStatus;

Engine::SceneObject* Wall(VehicleWorld& v, const Vector3& at) {
    Engine::SceneObject* o = v.world->Create("Wall");
    o->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
    o->transform().SetPosition(at);
    o->AddComponent<Engine::BoxCollider>()->size = Vector3(8, 3, 0.5f);
    return o;
}

TEST(CarCrash, DrivenIntoAWallTheCarLosesTenHealthPerMetrePerSecondOfItsApproach) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    ASSERT_NE(car, nullptr);
    Wall(v, Vector3(0, 1.5f, 45));
    v.Seconds(0.5f);
    ASSERT_NE(v.Drive(*car), nullptr);
    VehicleStatus* status = car->GetVehicleStatus();
    const float before = status->Health.Current;
    v.Axes(1.f, 0.f);
    float approach = 0.f;
    for (int i = 0; i < 800 && status->Health.Current == before; ++i) {
        approach = Math::Dot(car->MainRigidbody()->velocity(), Vector3(0, 0, 1));
        v.Steps(1);
    }
    v.Axes(0.f, 0.f);
    const float lost = before - status->Health.Current;
    ASSERT_GT(lost, 0.f) << "never reached the wall";
    EXPECT_GT(approach, 10.f) << "driven, not rolled: " << approach << " m/s";
    EXPECT_NEAR(lost, approach * car->DamagePerSpeed, approach * car->DamagePerSpeed * 0.1f)
        << "approach " << approach << " m/s";
    EXPECT_EQ(status->LastDamageType, Game::DamageType::Collision);
    EXPECT_FALSE(status->Dead);
    EXPECT_LT(car->transform().position().z, 45.f) << "stopped by the wall";
    EXPECT_TRUE(v.Errors().empty()) << v.Errors();
}

TEST(CarCrash, ACarShotUntilItBurnsBlowsUpAndThrowsTheBodyBesideIt) {
    VehicleWorld v;
    DrivableCar* target = v.Spawn("vehicles/Sedan", Vector3(0, 0, 20), 90.f);
    ASSERT_NE(target, nullptr);
    v.Seconds(0.5f);
    VehicleStatus* status = target->GetVehicleStatus();
    Engine::SceneObject* rocket = v.Template("combat/Rocket");
    ASSERT_NE(rocket, nullptr);
    // A rocket first, then rifle shots, until the car is set alight.
    const float full = status->Health.Current;
    Game::Weapons::Projectile::Launch(*rocket, v.hero, Vector3(0, 1, 10), Vector3(0, 0, 1), 40.f, 0.f, 50.f,
                                      Game::DamageType::Bullet, 0.f);
    for (int i = 0; i < 100 && status->Health.Current == full; ++i)
        v.Steps(1);
    ASSERT_LT(status->Health.Current, full) << "the rocket missed";
    EXPECT_FALSE(status->Burned());
    v.Seconds(2.f);
    EXPECT_GT(target->transform().position().z, 21.f) << "the blast threw it back";
    int shots = 0;
    for (; !status->Burned() && shots < 100; ++shots) {
        status->OnHit(Game::DamageType::Bullet, v.hero, 25.f, target->transform().position(),
                      Vector3(0, 0, 1));
        v.Steps(5);
    }
    ASSERT_TRUE(status->Burned()) << "after " << shots << " shots";
    ASSERT_TRUE(target->gameObject().activeInHierarchy()) << "set alight before it died";
    EXPECT_LT(status->Health.Current, status->Health.Max * 0.25f);
    // A body lying a couple of metres off the burning car's bonnet.
    const Vector3 carAt = target->transform().position();
    const Vector3 ahead =
        Math::Normalized(Vector3(target->transform().forward().x, 0, target->transform().forward().z));
    const Vector3 nose = carAt + ahead * 4.5f;
    Engine::SceneObject* body = v.world->Create("Body");
    body->SetLayer(Engine::Layers::NameToLayer("Ragdoll"));
    body->transform().SetPosition(Vector3(nose.x, 0.2f, nose.z));
    body->transform().SetRotation(Math::LookRotation(ahead));
    body->AddComponent<Engine::BoxCollider>()->size =
        Vector3(1.6f, 0.3f, 0.5f); // lying across the car's path
    auto* bodyRb = body->AddComponent<Engine::Rigidbody>();
    bodyRb->mass = 20.f;
    body->AddComponent<Game::RagdollMark>();
    const float lit = status->Health.Current;
    float burning = 0.f;
    while (target->gameObject().activeInHierarchy() && burning < 60.f) {
        v.Steps(1);
        burning += static_cast<float>(v.world->clock().fixedDeltaTime());
    }
    ASSERT_FALSE(target->gameObject().activeInHierarchy()) << "still there after " << burning << " s of fire";
    // Ten a second, on the second: the tick that takes the last of it ends the car.
    EXPECT_NEAR(burning, std::ceil(lit / 10.f), 0.5f) << "lit at " << lit;
    ASSERT_NE(status->DestroyedObject(), nullptr) << "a wreck takes its place";
    EXPECT_TRUE(status->DestroyedObject()->activeInHierarchy());
    EXPECT_FALSE(target->gameObject().activeInHierarchy());
    EXPECT_GT(Math::Dot(bodyRb->velocity(), ahead), 1.f) << "thrown away from the car";
    EXPECT_TRUE(v.Errors().empty()) << v.Errors();
}

} // namespace
} // namespace VehicleTest
