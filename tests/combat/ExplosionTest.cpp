// Explosions: linear falloff of damage and push, one hit per entity, shields, knock-downs, thrown
// vehicles, ignored objects and light bodies.
#include "character/body/RagdollMark.h"
#include "npc/BodyPartDamageReciever.h"
#include "tests/combat/BlastFixture.h"
#include "world/PseudoDynamicObject.h"

namespace CombatTest {
namespace {

using Game::Weapons::Explosion;

// The damage is 100 * (1 - distance / 10), measured to the nearest point of the target: 4 metres
// leave 60 and 9.9 leave 1. At -0.5 the centre lies inside the target, so the distance is zero,
// the damage is full and there is no direction to push in. At 10.5 the target is out of range and
// receives no hit at all, not one of zero damage.
TEST(ExplosionFalloff, DamageFallsLinearlyFromTheCentreToTheRim) {
    struct Case {
        float nearFace; // metres from the centre to the target's nearest point
        float damage;   // -1: not reached
    };
    const Case cases[] = {{-0.5f, 100.f}, {4.f, 60.f}, {9.9f, 1.f}, {10.5f, -1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearFace);
        CombatWorld w;
        auto* target = w.Box<TargetEntity>("Target", c.nearFace);
        w.Settle();
        Game::HitEntity* initiator = w.hero;
        w.Blast()->Init(initiator, 100.f, 10.f, {});
        if (c.damage < 0.f) {
            EXPECT_TRUE(target->hits.empty());
            continue;
        }
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_NEAR(target->hits[0].damage, c.damage, 1e-3f);
        EXPECT_EQ(target->hits[0].type, Game::DamageType::Explosion);
        EXPECT_EQ(target->hits[0].owner, initiator);
        const Vector3 expectedDirection = c.nearFace < 0.f ? Vector3(0.f) : Vector3(1, 0, 0);
        EXPECT_NEAR(Math::Distance(target->hits[0].vector, expectedDirection), 0.f, 1e-4f);
    }
}

// The longer call writes its values into the explosion, and the short one reads whatever is stored
// there. At 3 metres the second hit is 50 * (1 - 3 / 6) = 25. An instance that is used again
// therefore keeps the last values passed, unless the caller passes new ones.
TEST(ExplosionFalloff, TheValuesPassedStayOnTheInstanceForItsNextUse) {
    CombatWorld w;
    auto* target = w.Box<TargetEntity>("Target", 3.f);
    w.Settle();
    Explosion* blast = w.Blast();
    blast->Init(nullptr, 50.f, 6.f, 400.f, {});
    EXPECT_FLOAT_EQ(blast->MaxDamage, 50.f);
    EXPECT_FLOAT_EQ(blast->ExplosionRange, 6.f);
    EXPECT_FLOAT_EQ(blast->MaxForce, 400.f);
    blast->Init(nullptr, {});
    ASSERT_EQ(target->hits.size(), 2u);
    EXPECT_NEAR(target->hits[1].damage, 25.f, 1e-3f) << "the stored 50 over the stored 6 m";
}

// Four parts reroute to one character, whose own box at 30 metres is out of the 10-metre range.
// Only one part counts and the damages are not added up; which part it is depends on the order of
// the physics query, so the test accepts any of the four values.
TEST(ExplosionTargets, ACharacterOfManyPartsIsHitOnceByTheDamageOfOneOfThem) {
    CombatWorld w;
    auto* npc = w.Box<ProbeNPC>("NPC", 30.f); // far away: only its parts are in range
    const float parts[] = {2.f, 3.f, 5.f, 6.f};
    for (float at : parts)
        w.Box<Game::BodyPartDamageReciever>("Part", at)->RerouteEntity = npc;
    w.Settle();
    w.Blast()->Init(nullptr, 100.f, 10.f, {});
    ASSERT_EQ(npc->damages.size(), 1u);
    // Whichever part the query gives first: 80, 70, 50 or 40.
    bool onePart = false;
    for (float at : parts)
        onePart = onePart || std::fabs(npc->damages[0] - (100.f - at * 10.f)) < 1e-3f;
    EXPECT_TRUE(onePart) << npc->damages[0];
}

// The wall at 2 metres stands between the centre and both bodies at 4, while the target at 1 metre
// is in front of it and is hit. The damage and the push each have to respect the wall.
TEST(ExplosionTargets, AWallOnTheBlockerLayersShieldsEveryKindBehindIt) {
    CombatWorld w;
    w.Wall(2.f);
    auto* shielded = w.Box<TargetEntity>("Shielded", 4.f);
    Engine::Rigidbody* part = w.Body("RagdollPart", 4.f, 10.f);
    part->gameObject().AddComponent<Game::RagdollMark>();
    // Moved to the side so that it does not overlap the shielded target, yet still behind the
    // wall.
    part->transform().SetPosition(Vector3(4.5f, 1.f, 1.5f));
    auto* open = w.Box<TargetEntity>("InFront", 1.f);
    w.Settle();
    w.Blast(true)->Init(nullptr, 100.f, 10.f, {});
    EXPECT_TRUE(shielded->hits.empty());
    EXPECT_EQ(part->velocity(), Vector3(0.f)) << "the push checks the line too";
    EXPECT_EQ(open->hits.size(), 1u);
}

// Damage reaches the character in every case. The knock-down needs all three conditions: an
// explosion that may knock down, a living character and one that can become a ragdoll.
TEST(ExplosionKnockDown, CharactersFallWithTheFalloffForceOnlyWhenTheExplosionMayChangeThem) {
    struct Case {
        const char* what;
        bool knockDown;
        bool dead;
        bool ragdollable;
        bool knocked;
    };
    const Case cases[] = {{"a live NPC", true, false, true, true},
                          {"an explosion that only damages", false, false, true, false},
                          {"a dead NPC", true, true, true, false},
                          {"an NPC that cannot fall", true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatWorld w;
        auto* npc = w.Box<ProbeNPC>("NPC", 4.f);
        npc->Dead = c.dead;
        npc->Ragdollable = c.ragdollable;
        w.Settle();
        w.Blast(c.knockDown)->Init(nullptr, 100.f, 10.f, 1000.f, {});
        ASSERT_EQ(npc->damages.size(), 1u) << "damaged either way";
        EXPECT_NEAR(npc->damages[0], 60.f, 1e-3f);
        ASSERT_EQ(npc->knocks.size(), c.knocked ? 1u : 0u);
        if (c.knocked) {
            // At 4 of 10 metres the force of 1000 falls to 600, and the expected push along x is
            // five times that. The lift of 1 along y is not scaled by the force.
            EXPECT_NEAR(Math::Distance(npc->knocks[0], Vector3(3000.f, 1.f, 0.f)), 0.f, 1e-2f);
        }
    }
}

// The immunity blocks only the fall, and the damage still arrives. For the human around the centre
// the direction is zero, so no sideways push remains and only the lift of 1 is left.
TEST(ExplosionKnockDown, AHumanImmuneToBlastsIsDamagedButStaysUpAndOneInsideTheBlastGetsOnlyTheLift) {
    CombatWorld w;
    auto* immune = w.Box<ProbeHuman>("Immune", 4.f);
    immune->SetRDExpInvul(true);
    auto* inside = w.Box<ProbeHuman>("Inside", -0.5f);
    w.Settle();
    w.Blast(true)->Init(nullptr, 100.f, 10.f, {});
    EXPECT_EQ(immune->damages.size(), 1u);
    EXPECT_TRUE(immune->knocks.empty());
    ASSERT_EQ(inside->knocks.size(), 1u);
    EXPECT_NEAR(inside->damages[0], 100.f, 1e-3f);
    EXPECT_EQ(inside->knocks[0], Vector3(0, 1, 0));
}

// Both bodies carry the ragdoll mark, so their masses of 4 and 10 are what sets them apart; the
// limit lies between the two.
TEST(ExplosionPush, BodiesLighterThanTheLimitStayAndHeavierOnesFlyAway) {
    CombatWorld w;
    Engine::Rigidbody* light = w.Body("Light", 4.f, 4.f);
    light->gameObject().AddComponent<Game::RagdollMark>();
    Engine::Rigidbody* heavy = w.Body("Heavy", 4.f, 10.f);
    // Shifted along z so that the two bodies do not overlap and push each other apart.
    heavy->transform().SetPosition(Vector3(4.5f, 1.f, 2.f));
    heavy->gameObject().AddComponent<Game::RagdollMark>();
    w.Settle();
    w.Blast()->Init(nullptr, 100.f, 10.f, 1000.f, {});
    EXPECT_EQ(light->velocity(), Vector3(0.f));
    EXPECT_GT(heavy->velocity().x, 10.f) << "a ragdoll part is pushed even by an explosion that only damages";
}

// The damage is done in both runs, but only the explosion allowed to move things gives the car
// speed, away along x and upwards. Its spin is held to at most 7 even though the force is strong.
TEST(ExplosionPush, ACarIsThrownUpAndAwayOnlyByAnExplosionThatMayMoveIt) {
    for (bool knockDown : {false, true}) {
        SCOPED_TRACE(knockDown);
        CombatWorld w;
        Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/Sedan", Vector3(4.f, 0, 0), 90.f);
        ASSERT_NE(car, nullptr);
        // Gives the car time to come to rest on its wheels, so that speed measured later comes
        // from the blast and not from settling.
        w.Seconds(0.5f);
        Engine::Rigidbody* body = car->GetComponent<Engine::Rigidbody>();
        const float health = car->GetVehicleStatus()->Health.Current;
        Explosion* blast = w.Blast(knockDown);
        // The centre is set low beside the car, at half a metre above the ground.
        blast->transform().SetPosition(Vector3(0.f, 0.5f, 0.f));
        blast->Init(nullptr, 100.f, 10.f, 3000.f, {});
        EXPECT_LT(car->GetVehicleStatus()->Health.Current, health);
        if (!knockDown) {
            EXPECT_LT(Math::Magnitude(body->velocity()), 0.5f);
            continue;
        }
        EXPECT_GT(body->velocity().x, 0.5f);
        EXPECT_GT(body->velocity().y, 0.1f);
        EXPECT_LE(Math::Magnitude(body->angularVelocity()), 7.f + 1e-3f);
    }
}

// Only the attacker is in the ignored list. The hand below it has its own collider and its own
// entity, so it would be hit as a separate target if the list did not cover children. The
// bystander in range proves that the blast took place.
TEST(ExplosionIgnored, TheIgnoredObjectsAndEverythingBelowThemAreSpared) {
    CombatWorld w;
    auto* attacker = w.Box<TargetEntity>("Attacker", 1.f);
    Engine::SceneObject* hand = w.world->Create("Hand", &attacker->gameObject());
    hand->transform().SetLocalPosition(Vector3(0.f, 0.f, 0.f));
    hand->AddComponent<Engine::BoxCollider>()->size = Vector3(0.3f);
    auto* handEntity = hand->AddComponent<TargetEntity>();
    auto* bystander = w.Box<TargetEntity>("Bystander", 2.f);
    w.Settle();
    w.Blast()->Init(attacker, 100.f, 10.f, {&attacker->gameObject()});
    EXPECT_TRUE(attacker->hits.empty());
    EXPECT_TRUE(handEntity->hits.empty());
    EXPECT_EQ(bystander->hits.size(), 1u);
}

// The whole explosion happens within the call, which ends by giving the object back to the pool. A
// caller must not go on using the instance afterwards, as the pool may hand it to someone else.
TEST(ExplosionPool, AnExplosionFromThePoolIsBackInItWhenTheCallReturns) {
    CombatWorld w;
    auto* target = w.Box<TargetEntity>("Target", 2.f);
    w.Settle();
    Engine::SceneObject* prefab = w.Template("combat/RocketExplosion");
    ASSERT_NE(prefab, nullptr);
    Engine::SceneObject* blast = w.pool->GetFromPool(*prefab, Vector3(0, 1, 0), Math::Identity());
    blast->GetComponent<Explosion>()->Init(nullptr, {});
    EXPECT_FALSE(w.pool->IsInUse(*blast));
    EXPECT_EQ(target->hits.size(), 1u);
}

} // namespace
} // namespace CombatTest
