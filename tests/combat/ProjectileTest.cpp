// Projectiles on the real rocket templates: the launch, the ballistic arc and its hit, the homing legs to
// a first point and on to an entity or a point, the -1 rule, and the return to the pool.
#include "combat/BallisticProjectile.h"
#include "combat/HomingProjectile.h"
#include "npc/BodyPartDamageReciever.h"
#include "tests/combat/BlastFixture.h"

namespace CombatTest {
namespace {

using Game::DamageType;
using Game::Weapons::BallisticProjectile;
using Game::Weapons::HomingProjectile;
using Game::Weapons::Projectile;

// These tests fly pooled rockets through a simulated world and judge them by their position, their
// state flags and the hits a target records. Ballistic rockets start through Projectile::Launch,
// which takes one from the pool and initialises it; the guided tests take one with HomingAt, which
// sets speed and first point, and then call Init themselves with a target or an end point. A
// rocket that bursts returns to the pool, so IsInUse tells when a flight is over.
class ProjectileWorld : public CombatWorld {
public:
    Engine::SceneObject* Rocket() { return Template("combat/Rocket"); }
    Engine::SceneObject* Homing() { return Template("combat/HomingRocket"); }

    // A homing rocket from the pool at `at` facing +z, set to 10 m/s with its first point 5 m ahead.
    HomingProjectile* HomingAt(const Vector3& at) {
        Engine::SceneObject* o = pool->GetFromPool(*Homing(), at, Math::Identity());
        auto* p = o->GetComponent<HomingProjectile>();
        p->Speed = 10.f;
        // The point is an offset from the rocket, not a place in the world: from (0, 5, 0) the
        // first leg ends at (0, 5, 5).
        p->FirstPoint = Vector3(0, 0, 5);
        return p;
    }
    // A target box (a static collider) centred at `at`.
    TargetEntity* TargetAt(const Vector3& at, const Vector3& size = Vector3(1.f)) {
        Engine::SceneObject* o = world->Create("Target");
        o->transform().SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->size = size;
        return o->AddComponent<TargetEntity>();
    }
};

// Hits are counted by type because one rocket can leave two records on the same target, the direct
// hit and the blast.
int Count(const TargetEntity& t, DamageType type) {
    int n = 0;
    for (const Hit& h : t.hits)
        n += h.type == type ? 1 : 0;
    return n;
}

TEST(ProjectileInit, MinusOneKeepsTheTemplatesDamageSoADirectHitNeverHeals) {
    struct Case {
        const char* what;
        bool homing;
        float given;
        float expected;
    };
    const Case cases[] = {{"rocket, -1", false, -1.f, 50.f},
                          {"rocket, weapon damage", false, 80.f, 80.f},
                          {"simple homing, -1", true, -1.f, 50.f},
                          {"simple homing, weapon damage", true, 80.f, 80.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps damage written to a pooled rocket from carrying over
        // into the next one.
        ProjectileWorld w;
        Engine::SceneObject* o =
            w.pool->GetFromPool(c.homing ? *w.Homing() : *w.Rocket(), Vector3(0, 5, 0), Math::Identity());
        auto* p = o->GetComponent<Projectile>();
        // The explosion value is left to the template in all four cases, while the direct damage
        // varies with c.given.
        p->Init(w.hero, Projectile::KeepTemplateValue, c.given, DamageType::Explosion, 0.f);
        EXPECT_FLOAT_EQ(p->ProjectileDamage, c.expected);
        if (!c.homing) {
            EXPECT_FLOAT_EQ(p->ExplosionDamage, 200.f) << "-1 keeps the explosion's too";
        }
    }
}

TEST(ProjectileLaunch, TheRocketTakesTheCarriersVelocityOnTopOfItsOwn) {
    ProjectileWorld w;
    const Vector3 carrier(0, 0, 12);
    // The 0.1 curve adds a tenth of the speed upwards, 50 * 0.1 = 5 m/s, and the carrier's 12 m/s
    // along z is added unchanged. The 0.5 tolerances leave room for what one step of flight
    // alters.
    Projectile* p = Projectile::Launch(*w.Rocket(), w.hero, Vector3(0, 20, 0), Vector3(1, 0, 0), 50.f, 0.1f,
                                       70.f, DamageType::Explosion, 0.f, carrier);
    ASSERT_NE(p, nullptr);
    w.Steps(1);
    const Vector3 v = p->GetComponent<Engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 50.f, 0.5f);
    EXPECT_NEAR(v.z, 12.f, 0.5f);
    EXPECT_NEAR(v.y, 5.f, 0.5f) << "the curve lifts it";
    EXPECT_FLOAT_EQ(p->ProjectileDamage, 70.f);
    EXPECT_EQ(p->CurrentOwner.get(), w.hero);
}

TEST(ProjectileBallistic, TheNoseFollowsTheArcAndAHitDamagesThenExplodesAndGoesBackToThePool) {
    ProjectileWorld w;
    // A wall of a target: the arc rises about 1 m and comes down to its middle.
    TargetEntity* target = w.TargetAt(Vector3(20, 2, 0), Vector3(1, 4, 4));
    w.Settle();
    // The shot leaves at the height of the target's centre, 2 m, climbing at 30 * 0.1 = 3 m/s. It
    // is launched as Bullet so that the direct hit can be told from the blast.
    Projectile* p = Projectile::Launch(*w.Rocket(), w.hero, Vector3(0, 2, 0), Vector3(1, 0, 0), 30.f, 0.1f,
                                       70.f, DamageType::Bullet, 0.f);
    ASSERT_NE(p, nullptr);
    // The pool keeps its objects, so this reference, p and body can still be read after the rocket
    // has gone back.
    Engine::SceneObject& rocket = p->gameObject();
    Engine::Rigidbody* body = p->GetComponent<Engine::Rigidbody>();
    w.Steps(10);
    ASSERT_TRUE(w.pool->IsInUse(rocket)) << "still in flight";
    EXPECT_GT(Math::Dot(rocket.transform().forward(), Math::Normalized(body->velocity())), 0.999f);
    // The limit of 120 steps turns a miss into a failed check instead of an endless loop.
    for (int i = 0; i < 120 && w.pool->IsInUse(rocket); ++i)
        w.Steps(1);
    EXPECT_FALSE(w.pool->IsInUse(rocket));
    ASSERT_EQ(Count(*target, DamageType::Bullet), 1) << "the direct hit, as the weapon's damage type";
    EXPECT_EQ(Count(*target, DamageType::Explosion), 1) << "and the rocket's explosion";
    for (const Hit& h : target->hits) {
        EXPECT_EQ(h.owner, w.hero);
        if (h.type == DamageType::Bullet) {
            EXPECT_FLOAT_EQ(h.damage, 70.f);
        }
    }
    EXPECT_EQ(body->velocity(), Vector3(0.f)) << "stopped before it went back";
    EXPECT_FALSE(rocket.activeSelf());
    EXPECT_EQ(p->CurrentOwner.get(), nullptr);
}

TEST(ProjectileHoming, ItReachesItsFirstPointInTheTimeItsSpeedGivesThenFlysIntoTheTarget) {
    ProjectileWorld w;
    TargetEntity* target = w.TargetAt(Vector3(8, 5, 5));
    w.Settle();
    HomingProjectile* p = w.HomingAt(Vector3(0, 5, 0));
    // Bullet is passed on purpose: the Explosion type found on the target later can then come only
    // from the rocket itself. The target stands 8 m to the side of the first point, so the second
    // leg needs a sharp turn.
    p->Init(target, w.hero, -1.f, 40.f, DamageType::Bullet, 0.f);
    EXPECT_TRUE(p->HaveTarget());
    w.Seconds(0.45f);
    EXPECT_TRUE(p->HomingToFirstPos()) << "not yet at 4.5 m";
    EXPECT_FALSE(p->gameObject().GetComponent<Engine::SphereCollider>()->enabled())
        << "not armed on the first leg";
    // 0.45 + 0.1 = 0.55 s would cover 5.5 m, just past the end of the 5 m first leg.
    w.Seconds(0.1f);
    EXPECT_TRUE(p->HomingToTarget()) << "5 m at 10 m/s";
    Engine::SceneObject& rocket = p->gameObject();
    for (int i = 0; i < 200 && w.pool->IsInUse(rocket); ++i)
        w.Steps(1);
    EXPECT_FALSE(w.pool->IsInUse(rocket));
    ASSERT_GE(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].type, DamageType::Explosion) << "a homing hit is always explosion damage";
    EXPECT_FLOAT_EQ(target->hits[0].damage, 40.f);
    EXPECT_EQ(Count(*target, DamageType::Explosion), 2) << "the hit and then the blast";
    EXPECT_FALSE(p->HaveTarget());
    EXPECT_FALSE(p->HomingToTarget());
}

TEST(ProjectileHoming, AimedAtABodyPartItFlysToTheWholeCharacter) {
    ProjectileWorld w;
    TargetEntity* whole = w.TargetAt(Vector3(0, 5, 20));
    Engine::SceneObject* arm = w.world->Create("Arm");
    auto* part = arm->AddComponent<Game::BodyPartDamageReciever>();
    // RerouteEntity is the one link between the arm and the character; they are separate objects
    // with no parent in common here. Homing has to follow it when Init stores the target.
    part->RerouteEntity = whole;
    HomingProjectile* p = w.HomingAt(Vector3(0, 5, 0));
    p->Init(part, w.hero, -1.f, 40.f, DamageType::Bullet, 0.f);
    EXPECT_EQ(p->CurrentTarget(), whole);
}

TEST(ProjectileHoming, SentToAPointInTheAirItStopsThereAndWaits) {
    ProjectileWorld w;
    HomingProjectile* p = w.HomingAt(Vector3(0, 10, 0));
    const Vector3 end(3, 12, 9);
    p->Init(end, w.hero, -1.f, -1.f, DamageType::Bullet, 0.f);
    // The first leg takes 0.5 s to (0, 10, 5), and the remaining 5.4 m or so another 0.54 s, so 3
    // s is ample.
    w.Seconds(3.f);
    EXPECT_LT(Math::Distance(p->transform().position(), end), 0.02f);
    // The flag says that a point is still being flown to, so it drops on arrival while the rocket
    // itself stays out of the pool.
    EXPECT_FALSE(p->HavePosition());
    w.Seconds(2.f);
    EXPECT_LT(Math::Distance(p->transform().position(), end), 0.02f);
    EXPECT_TRUE(w.pool->IsInUse(p->gameObject())) << "only a touch ends it";
}

TEST(ProjectileHoming, TheSimpleFormArmsItsSphereOnceClearOfTheLauncher) {
    ProjectileWorld w;
    Projectile* launched = Projectile::Launch(*w.Homing(), w.hero, Vector3(0, 30, 0), Vector3(0, 0, 1), 20.f,
                                              0.f, 30.f, DamageType::Bullet, 0.f);
    // Launch returns the base type; the cast gives null if the template carries another kind of
    // projectile.
    auto* p = dynamic_cast<HomingProjectile*>(launched);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsSimple());
    auto* sphere = p->GetComponent<Engine::SphereCollider>();
    // At 20 m/s a 60th of a second covers 0.33 m. Two steps give 0.67 m and six give 2 m, so the
    // arming distance lies between those.
    w.Steps(2); // about 0.7 m
    EXPECT_FALSE(sphere->enabled());
    w.Steps(4);
    EXPECT_TRUE(sphere->enabled());
}

TEST(ProjectileHoming, GivenBackToThePoolByHandOrByItsBlastItIsReturnedOnce) {
    for (bool byBlast : {false, true}) {
        SCOPED_TRACE(byBlast ? "detonated" : "returned by hand");
        ProjectileWorld w;
        const std::string poolName = w.Homing()->name();
        Projectile* p = Projectile::Launch(*w.Homing(), w.hero, Vector3(0, 30, 0), Vector3(0, 0, 1), 20.f,
                                           0.f, 30.f, DamageType::Bullet, 0.f);
        ASSERT_NE(p, nullptr);
        // The count is read after the launch has taken its rocket out. One return then adds
        // exactly 1, and a second return of the same rocket would show as 2.
        const size_t waiting = w.pool->WaitingCount(poolName);
        if (byBlast)
            p->Detonate(nullptr);
        else
            w.pool->ReturnToPool(&p->gameObject());
        EXPECT_FALSE(w.pool->IsInUse(p->gameObject()));
        EXPECT_EQ(w.pool->WaitingCount(poolName), waiting + 1);
        auto* homing = static_cast<HomingProjectile*>(p);
        // The flight state is cleared on both ways back, so the next user of this pooled rocket
        // does not start with an armed sphere or in the simple form.
        EXPECT_FALSE(homing->IsSimple());
        EXPECT_FALSE(homing->GetComponent<Engine::SphereCollider>()->enabled());
    }
}

} // namespace
} // namespace CombatTest
