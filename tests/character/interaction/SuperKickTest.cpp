// The super kick on a test hero: what it picks as its target, when it lets go of it, when the button
// shows and a press kicks, and what the blow does to each kind of target.
#include <gtest/gtest.h>

#include "character/body/Human.h"
#include "character/interaction/SuperKick.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/Colliders.h"
#include "tests/character/animation/HeroRig.h"
#include "vehicles/DrivableVehicleMarker.h"
#include "world/PseudoDynamicObject.h"

namespace {

using Engine::Vector3;
using Game::SuperKick;

// Layer numbers, not masks: the kick's mask is built by shifting, 1u << 9 = 512, so it admits the
// character layer and leaves the ground layer out.
constexpr int kCharacterLayer = 9;
constexpr int kGroundLayer = 13;

// A vehicle body that records what the kick asked of it.
struct FakeVehicle : Engine::Component, Game::Vehicle::IDrivableVehicle {
    VANTAGE_COMPONENT("TestKickVehicle")
public:
    // Set by a test to choose the kind reported and whether a rider was there to be thrown off.
    // The two fields after them only record what the kick did.
    Game::VehicleType kind = Game::VehicleType::Car;
    bool rider = false;
    int brakesReleased = 0;
    Game::HitEntity* blamed = nullptr;
    Game::VehicleType GetVehicleType() const override { return kind; }
    void ReleaseBrakes() override { ++brakesReleased; }
    // Records who is to blame even without a rider; the return value alone tells the kick whether
    // somebody fell.
    bool ThrowOffRider(Game::HitEntity* disturber, const Vector3&) override {
        blamed = disturber;
        return rider;
    }
};

// A hero with a kick trigger in front of him, a hidden button and his own input state. Tests
// mostly call the trigger handlers directly with a collider, so they choose the target and the
// moment rather than waiting for physics to report it.
struct KickRig : AnimTest::HeroRig {
    SuperKick* kick = nullptr;
    Engine::SceneObject* button = nullptr;
    Engine::InputState input;

    KickRig() {
        // The flag is static and outlives a rig, so it is cleared here and again in the
        // destructor; otherwise one test's unfinished kick would leak into the next.
        SuperKick::isInKickState = false;
        Engine::Input::SetCurrent(&input);
        button = w.Create("KickButton");
        button->SetActive(false);
        Engine::SceneObject* node = w.Create("SuperKick", body);
        // Around this node the box spans 0.2 to 1.6 m ahead of the hero and 0.2 to 1.6 m in
        // height, so things placed at (0, 1, 1.2) lie inside it.
        node->transform().SetLocalPosition(Vector3(0, 0.9f, 0.9f));
        auto* box = node->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(1.2f, 1.4f, 1.4f);
        kick = node->AddComponent<SuperKick>();
        kick->SuperKickButton = button;
        kick->TargetLayerMask = 1u << kCharacterLayer;
        Settle();
    }
    ~KickRig() {
        SuperKick::isInKickState = false;
        // The current input points at a member of this rig and would dangle once the rig is gone.
        Engine::Input::SetCurrent(nullptr);
    }

    // Frames with the input's edges renewed at each, as the game's loop does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Without this a press would still look new in later frames. Stepping the world
            // directly skips it, so tests that use the button go through Frames.
            input.BeginFrame();
            w.Step(1);
        }
    }

    // A box on the character layer at `at`, with a free body of `mass` unless 0.
    Engine::SceneObject* Thing(const std::string& name, const Vector3& at, float mass = 0.f,
                               Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* o = w.Create(name, parent);
        o->SetLayer(kCharacterLayer);
        // Set in world space after parenting, so a child such as a car's door stands where the
        // test says, whatever its parent's position.
        o->transform().SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->size = Vector3(0.4f);
        // With mass 0 the object gets a collider but no body of its own, which is how tests make
        // parts that belong to a parent's body.
        if (mass > 0.f) {
            auto* rb = o->AddComponent<Engine::Rigidbody>();
            rb->mass = mass;
            // No gravity, so the body stays where it was put until something pushes it, and its
            // vertical speed comes from the push alone.
            rb->useGravity = false;
        }
        return o;
    }
    Engine::Collider& ColliderOf(Engine::SceneObject* o) { return *o->GetComponent<Engine::Collider>(); }
    // The target held and every condition but the button met, as in front of a dummy.
    void Aim(Engine::SceneObject* target) {
        kick->OnTriggerStay(ColliderOf(target));
        w.StepPhysics(1);
        Frames(1);
    }
    // Press and release get a frame each, so the button is up again on return and the next call is
    // a fresh press. Two frames of the kick have then passed.
    void PressKick() {
        Engine::Input::Press(SuperKick::SuperKickAxisName);
        Frames(1);
        Engine::Input::Release(SuperKick::SuperKickAxisName);
        Frames(1);
    }
    // The velocity the kick's push gives a body of that mass with that multiplier, gravity aside.
    Vector3 PushVelocity(float multiplier) const {
        // A force held for one fixed step gives a body of mass m the velocity force * step / m.
        // This is the value for unit mass, so callers fold the mass into the multiplier.
        return (Vector3(0, 0, 1) * kick->HorizontalPushForce + Vector3(0, 1, 0) * kick->VerticalPushForce) *
               multiplier * Engine::Time::fixedDeltaTime();
    }
};

TEST(SuperKickTarget, TheFirstColliderStaysTheTargetAndTheHeroAndOtherLayersNeverAre) {
    KickRig t;
    Engine::SceneObject* ground = t.Thing("Kerb", Vector3(0, 0.2f, 1.f));
    // Thing puts everything on the character layer, so the kerb is moved to the ground layer
    // afterwards.
    ground->SetLayer(kGroundLayer);
    t.kick->OnTriggerStay(t.ColliderOf(ground));
    t.kick->OnTriggerStay(*t.capsule);
    EXPECT_EQ(t.kick->lastTarget.get(), nullptr) << "the ground and the hero himself are no targets";

    // Both colliders qualify, so the order of the calls alone decides which becomes the target.
    Engine::SceneObject* first = t.Thing("First", Vector3(0, 1, 1.2f));
    Engine::SceneObject* second = t.Thing("Second", Vector3(0.3f, 1, 1.2f));
    t.kick->OnTriggerStay(t.ColliderOf(first));
    t.kick->OnTriggerStay(t.ColliderOf(second));
    EXPECT_EQ(t.kick->lastTarget.get(), first);
    EXPECT_TRUE(t.kick->isAbleToKick);

    t.kick->OnTriggerExit(t.ColliderOf(second));
    EXPECT_TRUE(t.kick->isAbleToKick) << "another collider leaving changes nothing";
    t.kick->OnTriggerExit(t.ColliderOf(first));
    EXPECT_FALSE(t.kick->isAbleToKick);
    // Once the first has left, the collider that was refused before is accepted.
    t.kick->OnTriggerStay(t.ColliderOf(second));
    EXPECT_EQ(t.kick->lastTarget.get(), second);
}

TEST(SuperKickTarget, ATargetFiveMetresAwayIsKeptAndOneFurtherIsDropped) {
    KickRig t;
    // Exactly 5 m away and level with the hero, which pins the limit as inclusive; 5.1 m below is
    // the first value tried beyond it.
    Engine::SceneObject* target = t.Thing("Target", Vector3(0, 0, 5.f));
    t.kick->OnTriggerStay(t.ColliderOf(target));
    t.kick->DistanceCheck();
    EXPECT_TRUE(t.kick->isEnoughClose);
    EXPECT_EQ(t.kick->lastTarget.get(), target);

    target->transform().SetPosition(Vector3(0, 0, 5.1f));
    t.kick->DistanceCheck();
    EXPECT_FALSE(t.kick->isEnoughClose);
    EXPECT_EQ(t.kick->lastTarget.get(), nullptr);
    EXPECT_FALSE(t.kick->isAbleToKick);

    // Dropping a target must also make room for a new one, or the kick would stay without a
    // target.
    Engine::SceneObject* next = t.Thing("Next", Vector3(0, 1, 1.2f));
    t.kick->OnTriggerStay(t.ColliderOf(next));
    EXPECT_EQ(t.kick->lastTarget.get(), next);
}

TEST(SuperKickTarget, WithoutATargetTheDistanceCheckSkipsAndAVanishedOneCannotBeKicked) {
    KickRig t;
    ASSERT_EQ(t.kick->lastTarget.get(), nullptr);
    // A marker value: if the check measured anything without a target, it would overwrite the 2.
    t.kick->distance = 2.f;
    t.kick->DistanceCheck();
    EXPECT_FLOAT_EQ(t.kick->distance, 2.f) << "nothing measured";

    Engine::SceneObject* target = t.Thing("Target", Vector3(0, 1, 1.2f));
    t.Aim(target);
    // Establishes that a kick was possible, so the refusal further down can be put down to the
    // vanished target.
    ASSERT_TRUE(t.kick->KickConditions());
    t.w.scene().Destroy(target);
    t.Frames(1);
    t.w.StepPhysics(1);
    t.Frames(1);
    EXPECT_FALSE(t.kick->KickConditions());
    EXPECT_FALSE(t.button->activeSelf());
}

TEST(SuperKickPress, FiftyStaminaShowTheButtonAndAKickSpendsThemThenCoolsDown) {
    KickRig t;
    Engine::SceneObject* target = t.Thing("Target", Vector3(0, 1, 1.2f), 10.f);
    // One below the price of 50, with the other conditions met by Aim, so stamina alone holds the
    // button back.
    t.player->stats.stamina.Set(49.f);
    t.Aim(target);
    EXPECT_FALSE(t.button->activeSelf()) << "49 is not enough";
    t.PressKick();
    EXPECT_FALSE(SuperKick::isInKickState) << "a press while the kick is not possible is ignored";

    t.player->stats.stamina.Set(50.f);
    t.Frames(2);
    EXPECT_TRUE(t.button->activeSelf());
    t.PressKick();
    EXPECT_TRUE(SuperKick::isInKickState);
    // 50 - 50 = 0: the price is taken at the press, before the blow has landed.
    EXPECT_FLOAT_EQ(t.player->stats.stamina.Current, 0.f);
    EXPECT_FALSE(t.button->activeSelf()) << "hidden through the cooldown";

    // Together with the two frames of PressKick this makes 37, or about 0.62 s at 60 frames a
    // second, beyond the half second but far short of the three-second cooldown.
    t.Frames(35); // past the half second to the blow
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_EQ(t.kick->LastPushed(), target->GetComponent<Engine::Rigidbody>());

    // Stamina and target are supplied again, so the cooldown is the one thing left to refuse the
    // press.
    t.player->stats.stamina.Set(100.f);
    t.kick->OnTriggerStay(t.ColliderOf(target));
    t.PressKick();
    EXPECT_FALSE(SuperKick::isInKickState) << "within three seconds of the last kick";
}

TEST(SuperKickPress, NoKickInTheAirWhileSwimmingOrWalkingToACar) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(KickRig&);
    };
    const Case cases[] = {
        {"in the air", [](KickRig& t) { t.anim->AnimOnGround = false; }},
        {"swimming", [](KickRig& t) { t.player->IsSwiming = true; }},
        {"walking to a car", [](KickRig& t) { t.player->MoveToCar = true; }},
    };
    for (const Case& c : cases) {
        KickRig t;
        Engine::SceneObject* target = t.Thing("Target", Vector3(0, 1, 1.2f));
        t.kick->OnTriggerStay(t.ColliderOf(target));
        // The state is changed after the target is taken, and the checks are then called by hand.
        // No frame runs in between, so the animation cannot overwrite the flag under test.
        c.set(t);
        t.kick->GroundCheck();
        t.kick->StaminaProcessing(false);
        t.kick->DistanceCheck();
        // Puts the cooldown in the past, so it cannot be the reason for the refusal.
        t.kick->kickTimer = -1.f;
        EXPECT_FALSE(t.kick->KickConditions()) << c.name;
    }
}

TEST(SuperKickPush, TheForceFollowsTheKickAndScalesWithMassOnlyWhenAsked) {
    struct Case {
        bool ignoreMass;
        float mass;
        float multiplier;
        float expectedScale; // of the push velocity of a unit body
    };
    // When mass is ignored the scale is the multiplier itself, whether for 10 kg or 80 kg. When it
    // counts, 2 / 10 kg = 0.2.
    const Case cases[] = {{true, 10.f, 2.f, 2.f}, {true, 80.f, 1.5f, 1.5f}, {false, 10.f, 2.f, 0.2f}};
    for (const Case& c : cases) {
        KickRig t;
        Engine::SceneObject* crate = t.Thing("Crate", Vector3(0, 1, 3.f), c.mass);
        auto* body = crate->GetComponent<Engine::Rigidbody>();
        t.w.StepPhysics(1);
        t.kick->IgnoreMass = c.ignoreMass;
        t.kick->Push(*body, c.multiplier);
        // Exactly one step, because PushVelocity reckons with the force acting for a single fixed
        // step.
        t.w.StepPhysics(1);
        const Vector3 expected = t.PushVelocity(c.expectedScale);
        EXPECT_NEAR(body->velocity().z, expected.z, expected.z * 0.02f) << c.mass << " " << c.ignoreMass;
        EXPECT_NEAR(body->velocity().y, expected.y, expected.y * 0.02f) << c.mass << " " << c.ignoreMass;
    }
}

TEST(SuperKickBlow, AHumanFallsAsARagdollTakesTheDamageAndIsThrown) {
    KickRig t;
    Engine::SceneObject* ragdollTemplate = t.w.Create("DummyRagdoll");
    // The template stays inactive; what the test follows later is the copy the human makes of it.
    ragdollTemplate->SetActive(false);
    Engine::SceneObject* hips = t.w.Create("hips", ragdollTemplate);
    hips->transform().SetLocalPosition(Vector3(0, 1, 0));
    hips->AddComponent<Engine::BoxCollider>()->size = Vector3(0.3f);
    hips->AddComponent<Engine::Rigidbody>()->mass = 20.f;

    Engine::SceneObject* dummy = t.w.Create("Dummy");
    // Kept inactive until health and ragdoll are set, so the human starts up with both.
    dummy->SetActive(false);
    dummy->SetLayer(kCharacterLayer);
    dummy->transform().SetPosition(Vector3(0, 0, 1.6f));
    dummy->AddComponent<Engine::CapsuleCollider>()->height = 1.8f;
    auto* human = dummy->AddComponent<Game::Human>();
    human->Health.Setup(300.f, 300.f);
    human->specificRagdoll = ragdollTemplate;
    dummy->SetActive(true);

    t.Aim(dummy);
    // Called directly, this lands the blow at once, without the button, the stamina price or the
    // half-second wait.
    t.kick->Kick();
    EXPECT_FALSE(dummy->activeSelf()) << "replaced by its ragdoll";
    // 300 - 200 = 100 damage, which leaves the human alive, so the kill must not be credited to
    // the kick.
    EXPECT_FLOAT_EQ(human->Health.Current, 200.f);
    EXPECT_EQ(human->LastDamageType, Game::DamageType::MeleeHit);
    EXPECT_NE(human->KilledByAbillity, Game::Weapons::WeaponNameList::SuperKick) << "not lethal";
    ASSERT_NE(human->CurrentRagdoll(), nullptr);
    Engine::Rigidbody* pushed = t.kick->LastPushed();
    ASSERT_NE(pushed, nullptr);
    Engine::Transform* ragdollHips = human->CurrentRagdoll()->transform().FindDeep("hips");
    ASSERT_NE(ragdollHips, nullptr);
    // The push must reach the hips of the ragdoll now lying in the scene, not those of the
    // template or the body it replaced.
    EXPECT_EQ(&pushed->gameObject(), &ragdollHips->gameObject());
    EXPECT_FLOAT_EQ(t.kick->currentMultipler, t.kick->multipliers.human);
    t.w.StepPhysics(3);
    // The dummy stood at z = 1.6, so the hips must have moved more than 0.2 m away from the hero
    // within three steps.
    EXPECT_GT(pushed->position().z, 1.8f) << "thrown away from the hero";
}

TEST(SuperKickBlow, ALethalKickIsCreditedToTheKick) {
    KickRig t;
    Engine::SceneObject* target = t.Thing("Crate", Vector3(0, 1, 1.2f), 5.f);
    auto* entity = target->AddComponent<Game::HitEntity>();
    // Equal to the 100 damage of one kick, so the blow is just lethal.
    entity->Health.Setup(100.f, 100.f);
    t.Aim(target);
    t.kick->Kick();
    EXPECT_EQ(entity->KilledByAbillity, Game::Weapons::WeaponNameList::SuperKick);
}

TEST(SuperKickBlow, VehiclesAndPropsArePushedByTheirKindsMultiplier) {
    struct Case {
        const char* name;
        Game::VehicleType kind;
        bool rider;
        bool vehicle;
        // A pointer to member lets each row name the multiplier it expects, read from the kick's
        // own settings rather than repeated as a number.
        float Game::Weapons::ForceMultipliers::*multiplier;
    };
    const Case cases[] = {
        {"parked car", Game::VehicleType::Car, false, true, &Game::Weapons::ForceMultipliers::car},
        {"motorbike with a rider", Game::VehicleType::Motorbike, true, true,
         &Game::Weapons::ForceMultipliers::motorcycle},
        {"tank", Game::VehicleType::Tank, false, true, &Game::Weapons::ForceMultipliers::car},
    };
    for (const Case& c : cases) {
        KickRig t;
        Engine::SceneObject* car = t.Thing("Car", Vector3(0, 1, 2.f), 1000.f);
        auto* body = car->GetComponent<Engine::Rigidbody>();
        // Rotation starts frozen, so the check in the rider case can see the kick release it.
        body->constraints = Engine::kFreezeRotation;
        auto* vehicle = car->AddComponent<FakeVehicle>();
        vehicle->kind = c.kind;
        vehicle->rider = c.rider;
        // The kick hits the door, which has no body, and has to find the vehicle and its body
        // further up the hierarchy.
        Engine::SceneObject* door = t.Thing("Door", Vector3(0, 1, 1.2f), 0.f, car);
        t.Aim(door);
        t.kick->Kick();
        EXPECT_EQ(t.kick->LastPushed(), body) << c.name;
        EXPECT_FLOAT_EQ(t.kick->currentMultipler, t.kick->multipliers.*c.multiplier) << c.name;
        // Only the car has its brakes released. The tank shares the car's multiplier but not this
        // step.
        EXPECT_EQ(vehicle->brakesReleased, c.kind == Game::VehicleType::Car ? 1 : 0) << c.name;
        if (c.rider) {
            EXPECT_EQ(vehicle->blamed, t.player) << c.name;
            EXPECT_EQ(body->constraints, Engine::kFreezeNone) << "the riderless bike may fall";
        }
    }
}

TEST(SuperKickBlow, APropTurnsDynamicAndABodyUnderNoVehicleKeepsTheLastMultiplier) {
    KickRig t;
    // Made without a body: the prop has to supply one when kicked, and that body must be movable.
    Engine::SceneObject* bench = t.Thing("Bench", Vector3(0, 1, 1.2f));
    auto* prop = bench->AddComponent<Game::GlobalComponent::PseudoDynamicObject>();
    t.Aim(bench);
    t.kick->Kick();
    ASSERT_NE(prop->Body(), nullptr);
    EXPECT_FALSE(prop->Body()->isKinematic);
    EXPECT_EQ(t.kick->LastPushed(), prop->Body());
    EXPECT_FLOAT_EQ(t.kick->currentMultipler, t.kick->multipliers.PDO);

    // A body with no vehicle or prop above the handle selects no multiplier, so the PDO value from
    // the bench remains. The order of the two kicks therefore matters.
    Engine::SceneObject* cart = t.Thing("Cart", Vector3(0, 1, 2.f), 30.f);
    Engine::SceneObject* handle = t.Thing("Handle", Vector3(0, 1, 1.2f), 0.f, cart);
    // The bench never left the trigger and would remain the target, so it is dropped by hand
    // before the handle is offered.
    t.kick->lastTarget = nullptr;
    t.kick->isAbleToKick = false;
    t.kick->OnTriggerStay(t.ColliderOf(handle));
    t.kick->Kick();
    EXPECT_EQ(t.kick->LastPushed(), cart->GetComponent<Engine::Rigidbody>());
    EXPECT_FLOAT_EQ(t.kick->currentMultipler, t.kick->multipliers.PDO);
}

TEST(SuperKickBlow, ATargetGoneBeforeTheBlowEndsTheKickWithoutEffect) {
    KickRig t;
    Engine::SceneObject* target = t.Thing("Target", Vector3(0, 1, 1.2f), 10.f);
    t.Aim(target);
    t.PressKick();
    ASSERT_TRUE(SuperKick::isInKickState);
    // Destroyed between the press and the blow, while the kick is already under way. The 35 frames
    // then carry the test past the moment of the blow.
    t.w.scene().Destroy(target);
    t.Frames(35);
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_EQ(t.kick->LastPushed(), nullptr);
    EXPECT_GT(t.kick->kickTimer, 0.f) << "the cooldown stays";
}

TEST(SuperKickBlow, AHeroDisabledBeforeTheBlowEndsTheKickState) {
    KickRig t;
    Engine::SceneObject* target = t.Thing("Target", Vector3(0, 1, 1.2f), 10.f);
    t.Aim(target);
    t.PressKick();
    ASSERT_TRUE(SuperKick::isInKickState);
    // The kick's node is a child of the body and goes inactive with it, so the blow cannot come to
    // clear the static flag. Deactivation has to clear it.
    t.body->SetActive(false);
    EXPECT_FALSE(SuperKick::isInKickState) << "the get-in would wait for a blow that never lands";
}

TEST(SuperKickReset, ClearsTheKickAndHidesTheButton) {
    KickRig t;
    t.Aim(t.Thing("Target", Vector3(0, 1, 1.2f)));
    ASSERT_TRUE(t.button->activeSelf());
    // Set by hand without a kick in progress, so no blow can clear it and only Reset can.
    SuperKick::isInKickState = true;
    t.kick->Reset();
    EXPECT_FALSE(t.kick->isAbleToKick);
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_FALSE(t.button->activeSelf());
}

} // namespace
