// Effect areas: who is inside by the trigger's shape, the damage ticks and the bodies they count once,
// a timed area switching itself off, and a growing sphere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "combat/VisualEffectsService.h"
#include "combat/areas/DamageOverTimeArea.h"
#include "combat/areas/EffectArea.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "npc/BodyPartDamageReciever.h"
#include "tests/support/Harness.h"

namespace EffectAreaTest {
namespace {

using Engine::Vector3;

constexpr int kBodyLayer = 9;
// A mask with only the bit of the body layer set. Objects on other layers, such as one moved to
// layer 0, fall outside it.
constexpr uint32_t kBodies = 1u << kBodyLayer;

// Stands in as the global effects service for as long as it lives and records the types of
// parented effects in call order. The other calls are ignored, so an area that used them would
// leave both lists empty.
struct Effects : Game::Weapons::IVisualEffects {
    std::vector<std::string> played, stopped;
    Effects() { SetInstance(this); }
    ~Effects() override { ClearInstance(this); }
    void PlayEffect(const std::string&, Engine::Transform&, const Vector3&, const Vector3&) override {}
    void StopEffect(const std::string&, Engine::Transform&) override {}
    void PlayParentedEffect(const std::string& type, Engine::Transform&) override { played.push_back(type); }
    void StopParentedEffect(const std::string& type, Engine::Transform&) override { stopped.push_back(type); }
};

struct AreaWorld {
    // Declared before the world so that it is destroyed after it: objects torn down with the world
    // still find the service registered.
    Effects effects;
    Engine::Testing::World w;

    AreaWorld() { Engine::Layers::SetName(kBodyLayer, "Character"); }

    // The box reaches 0.25 metres from its centre to each side, which decides whether it touches a
    // trigger. The kinematic body takes part in the physics without falling, so it stays where it
    // is put.
    Engine::BoxCollider* Box(const char* name, Vector3 at, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* o = w.Create(name, parent);
        o->SetLayer(kBodyLayer);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->size = {0.5f, 0.5f, 0.5f};
        o->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        return box;
    }
    Game::HitEntity* Body(const char* name, Vector3 at, float health) {
        auto* e = Box(name, at)->gameObject().AddComponent<Game::HitEntity>();
        // The maximum is set before the initialization, which fills the current health from it.
        e->Health.Max = health;
        e->Initialization(true);
        return e;
    }
    // An area on its own object, inactive until the test switches it on.
    template <class A, class Shape> A* Area(Vector3 at, float duration, Shape** shape = nullptr) {
        Engine::SceneObject* o = w.Create("Area");
        // Kept inactive so that the test can still set the radii, the duration and the ignored
        // objects before the area's start-up code runs. The collider is added before the area for
        // the same reason.
        o->SetActive(false);
        o->transform().SetPosition(at);
        auto* collider = o->AddComponent<Shape>();
        if (shape) *shape = collider;
        A* area = o->AddComponent<A>();
        area->AffectedLayers = kBodies;
        area->EffectDuration = duration;
        area->VisualEffect = "Object_Based/Burning";
        return area;
    }
    // Physics steps are 0.02 seconds long, so 1.5 seconds are 75 steps, rounded to the nearest.
    void Seconds(float s) { w.StepPhysics(static_cast<int>(s / 0.02f + 0.5f)); }
};

// The near box begins at z = 1.25, inside the sphere of radius 2 but outside the capsule of radius
// 0.5. The high box begins at y = 2.25, outside the sphere but inside the capsule, which reaches 3
// metres up from its centre. Each shape thus finds exactly one box, and a query with the wrong
// shape or axis would give another list.
TEST(EffectArea, TheTriggerShapeDecidesWhoIsInsideAtActivation) {
    AreaWorld t;
    Engine::BoxCollider* near = t.Box("Near", {0.f, 0.f, 1.5f});
    t.Box("Far", {0.f, 0.f, 4.f});
    Engine::BoxCollider* high = t.Box("High", {0.f, 2.5f, 0.f});
    t.Box("Elsewhere", {5.f, 0.f, 0.f})->gameObject().SetLayer(0);

    Engine::SphereCollider* sphere = nullptr;
    auto* round = t.Area<Game::EffectArea, Engine::SphereCollider>({0, 0, 0}, 10.f, &sphere);
    sphere->radius = 2.f;
    Engine::CapsuleCollider* capsule = nullptr;
    auto* upright = t.Area<Game::EffectArea, Engine::CapsuleCollider>({0, 0, 0}, 10.f, &capsule);
    capsule->radius = 0.5f;
    capsule->height = 6.f;
    round->gameObject().SetActive(true);
    upright->gameObject().SetActive(true);
    t.w.Step(1);
    std::vector<Engine::Collider*> inSphere = round->CheckTrigger(sphere);
    std::vector<Engine::Collider*> inCapsule = upright->CheckTrigger(capsule);
    EXPECT_EQ(inSphere, std::vector<Engine::Collider*>{near});
    EXPECT_EQ(inCapsule, std::vector<Engine::Collider*>{high}) << "the capsule stands along y";
    // The near box at 1.25 metres is just out of reach of the fallback radius, so an empty list
    // tells it apart from the sphere's own 2 metres.
    std::vector<Engine::Collider*> unitSphere = round->CheckTrigger(nullptr);
    EXPECT_TRUE(unitSphere.empty()) << "no shape: a sphere of radius 1";

    // The list has to be set before the activation, since that is when the colliders already
    // inside are gathered.
    round->SetIgnorable(std::vector<Engine::Collider*>{near});
    round->Activate();
    EXPECT_TRUE(round->affectedColliders.empty()) << "an ignored collider is never added";
    EXPECT_TRUE(sphere->enabled());
}

// Each tick takes 100, so the health goes 250, 150, 50 and then the body dies. The first tick
// comes one step after the area is switched on and the other two follow about a second apart,
// inside the next 2.05 seconds.
TEST(DamageOverTimeArea, WithItsDefaultsItKillsA250BodyOnTheThirdTickAndHitsItNoMore) {
    AreaWorld t;
    Game::HitEntity* body = t.Body("Body", {0, 0, 1}, 250.f);
    int hits = 0;
    Engine::Subscription counting = body->OnHitEvent.Subscribe([&](Game::HitEntity*) { ++hits; });
    Engine::SphereCollider* sphere = nullptr;
    auto* area = t.Area<Game::DamageOverTimeArea, Engine::SphereCollider>({0, 0, 0}, 0.f, &sphere);
    sphere->radius = 2.f;
    // Equal limits keep the radius at 2 for the whole test, so growth cannot change who is inside.
    area->MinRadius = area->MaxRadius = 2.f;
    t.Seconds(1.5f); // the tick timer runs while the area is off
    area->gameObject().SetActive(true);
    ASSERT_TRUE(area->IsActive()) << "an area without a duration follows its object";
    t.w.StepPhysics(1);
    EXPECT_FLOAT_EQ(body->Health.Current, 150.f) << "the first tick at the next step";
    t.Seconds(2.05f);
    EXPECT_TRUE(body->Dead);
    EXPECT_EQ(hits, 3);
    EXPECT_TRUE(area->affectedHitEntities.empty());
    // Two more seconds would hold further ticks; the count stays at 3 because the dead body has
    // been dropped from the affected entities.
    t.Seconds(2.f);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(t.effects.played, std::vector<std::string>{"Object_Based/Burning"});
}

// All three parts lie inside the sphere and reroute to one entity. The tick takes 100 from 1000
// and not 300, as the entity is listed once however many of its colliders are inside.
TEST(DamageOverTimeArea, ABodyWithSeveralPartsInsideIsHitOncePerTickAndLeavesWithAnyPart) {
    AreaWorld t;
    Engine::SceneObject* character = t.w.Create("Character");
    auto* whole = character->AddComponent<Game::HitEntity>();
    whole->Health.Max = 1000.f;
    whole->Initialization(true);
    std::vector<Engine::Collider*> parts;
    for (int i = 0; i < 3; ++i) {
        Engine::BoxCollider* part = t.Box(("Part" + std::to_string(i)).c_str(), {0.f, 0.3f * i, 0.5f}, character);
        auto* receiver = part->gameObject().AddComponent<Game::BodyPartDamageReciever>();
        receiver->RerouteEntity = whole;
        parts.push_back(part);
    }
    Engine::SphereCollider* sphere = nullptr;
    auto* area = t.Area<Game::DamageOverTimeArea, Engine::SphereCollider>({0, 0, 0}, 0.f, &sphere);
    sphere->radius = 2.f;
    area->MinRadius = area->MaxRadius = 2.f;
    t.Seconds(1.5f);
    area->gameObject().SetActive(true);
    t.w.StepPhysics(1);
    EXPECT_FLOAT_EQ(whole->Health.Current, 900.f);
    ASSERT_EQ(area->affectedHitEntities.size(), 1u);
    // The exit is reported by hand and nothing moves. Only the collider of that part leaves the
    // collider list, so two remain although their entity is no longer affected.
    area->OnTriggerExit(*parts[0]);
    EXPECT_TRUE(area->affectedHitEntities.empty()) << "one part out takes the whole body out";
    EXPECT_EQ(area->affectedColliders.size(), 2u);
}

TEST(DamageOverTimeArea, IgnoredEntitiesAreNeverHit) {
    AreaWorld t;
    Game::HitEntity* initiator = t.Body("Initiator", {0, 0, 1}, 250.f);
    Engine::SphereCollider* sphere = nullptr;
    auto* area = t.Area<Game::DamageOverTimeArea, Engine::SphereCollider>({0, 0, 0}, 0.f, &sphere);
    sphere->radius = 2.f;
    area->MinRadius = area->MaxRadius = 2.f;
    // Entities are ignored through their own overload, separate from the one for colliders. The
    // body stands well inside the sphere and the second that follows includes the first tick, so
    // unchanged health can only come from the list.
    area->SetIgnorable(std::vector<Game::HitEntity*>{initiator});
    t.Seconds(1.5f);
    area->gameObject().SetActive(true);
    t.Seconds(1.f);
    EXPECT_FLOAT_EQ(initiator->Health.Current, 250.f);
}

// A duration above zero changes how the area starts: switching on its object leaves it idle with
// the trigger disabled until it is activated. With 5 seconds set it is still on after 4.9 and off
// after 5.1.
TEST(EffectArea, ATimedAreaSwitchesItselfOffAfterItsDurationAndStopsItsEffect) {
    AreaWorld t;
    Engine::SphereCollider* sphere = nullptr;
    auto* area = t.Area<Game::EffectArea, Engine::SphereCollider>({0, 0, 0}, 5.f, &sphere);
    area->gameObject().SetActive(true);
    t.w.StepPhysics(1);
    EXPECT_FALSE(area->IsActive()) << "a timed area waits to be set off";
    EXPECT_FALSE(sphere->enabled());
    area->Activate();
    t.Seconds(4.9f);
    EXPECT_TRUE(area->IsActive());
    t.Seconds(0.2f);
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(sphere->enabled());
    // Exactly one entry, so the effect is stopped once when the time is up and not also while the
    // area was waiting.
    EXPECT_EQ(t.effects.stopped, std::vector<std::string>{"Object_Based/Burning"});
}

// At 1 metre per second the radius is about 2 after one second and would reach 3 after two. Growth
// ends only once the limit is passed, and a step adds 0.02, so the final radius lies above 3 but
// below 3.03.
TEST(EffectGrowingArea, ItGrowsFromOneToJustPastThreeInAboutTwoSecondsAndStops) {
    AreaWorld t;
    Engine::SphereCollider* sphere = nullptr;
    auto* area = t.Area<Game::EffectGrowingArea, Engine::SphereCollider>({0, 0, 0}, 10.f, &sphere);
    area->MinRadius = 1.f;
    area->MaxRadius = 3.f;
    area->GrowPerSecond = 1.f;
    area->gameObject().SetActive(true);
    t.w.StepPhysics(1);
    EXPECT_FLOAT_EQ(sphere->radius, 1.f);
    area->Activate();
    t.Seconds(1.f);
    EXPECT_NEAR(area->CurrentRadius(), 2.f, 0.05f);
    t.Seconds(2.f);
    EXPECT_GT(area->CurrentRadius(), 3.f);
    EXPECT_LT(area->CurrentRadius(), 3.03f);
    // The trigger follows the area's own radius, so the growth really widens who is caught.
    EXPECT_FLOAT_EQ(sphere->radius, area->CurrentRadius());
}

} // namespace
} // namespace EffectAreaTest
