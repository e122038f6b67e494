// Falls from collisions and from speed, and the immunity that blocks them.
#include "tests/character/human/HumanFixture.h"

namespace HumanTest {
namespace {

// A crate without gravity sliding at the body (which faces +z) from `from`, at `velocity`.
void Throw(HumanRig& r, const Vector3& from, const Vector3& velocity, int layer = 0) {
    Engine::SceneObject* crate = r.w.Create("Crate");
    crate->SetLayer(layer);
    crate->transform().SetPosition(from);
    crate->AddComponent<Engine::BoxCollider>()->size = Vector3(0.6f, 0.6f, 0.6f);
    auto* rb = crate->AddComponent<Engine::Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity(velocity);
    r.w.StepPhysics(25);
}
// A contact seen from the body with the given relative velocity and normal.
Engine::Collision Contact(const Vector3& relativeVelocity, const Vector3& normal) {
    Engine::Collision c;
    c.relativeVelocity = relativeVelocity;
    Engine::ContactPoint p;
    p.normal = normal;
    c.contacts.push_back(p);
    return c;
}

TEST(HumanFallTest, HardCollisionsHurtAndKnockDown) {
    struct Case {
        const char* name;
        Vector3 from, velocity;
        int layer;
        float damage; // 0: nothing happens
    };
    const Case cases[] = {
        {"from behind at 6 counts double", {0, 1, -1.5f}, {0, 0, 6}, 0, 12.f},
        {"head-on at 6 is too soft", {0, 1, 1.5f}, {0, 0, -6}, 0, 0.f},
        {"head-on at 12", {0, 1, 1.5f}, {0, 0, -12}, 0, 12.f},
        {"a big movable object head-on at 4 counts triple", {0, 1, 1.5f}, {0, 0, -4}, kBigDynamicLayer, 12.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanRig r;
        Throw(r, c.from, c.velocity, c.layer);
        if (c.damage == 0.f) {
            EXPECT_FLOAT_EQ(r.body->Health.Current, 100.f);
            EXPECT_FALSE(r.KnockedDown());
            continue;
        }
        EXPECT_NEAR(r.body->Health.Current, 100.f - c.damage, 0.6f);
        EXPECT_EQ(r.body->LastDamageType, Game::DamageType::Collision);
        EXPECT_TRUE(r.KnockedDown());
        // The ragdoll may get up: the wake-up object sits under its hips with the body's state.
        auto* wake = r.Ragdoll()->GetComponentInChildren<Game::RagdollWakeUper>(true);
        ASSERT_NE(wake, nullptr);
        EXPECT_EQ(wake->mainObject.get(), &r.body->gameObject());
        EXPECT_EQ(wake->OriginHitEntity(), r.body);
        EXPECT_EQ(wake->gameObject().transform().parent()->gameObject().name(), "Hips");
    }
}

TEST(HumanFallTest, ANegativeStrengthKnocksDownWithoutHealing) {
    HumanRig r;
    r.body->Health.SetAmount(-50.f);
    // Moving apart along the body's forward axis: strength -12, doubled from behind.
    r.body->OnContactEnter(Contact(Vector3(0, 0, 12), Vector3(0, 0, -1)));
    EXPECT_FLOAT_EQ(r.body->Health.Current, 50.f);
    EXPECT_TRUE(r.KnockedDown());
}

TEST(HumanFallTest, NoCollisionFallWithoutAWakeUpObjectInWaterOrWhileImmune) {
    HumanRig r;
    const Engine::Collision hard = Contact(Vector3(0, 0, -20), Vector3(0, 0, -1));
    r.body->RagdollWakeUper = nullptr;
    r.body->OnContactEnter(hard);
    EXPECT_FALSE(r.KnockedDown());
    EXPECT_FLOAT_EQ(r.body->Health.Current, 100.f);

    r.body->RagdollWakeUper = r.wakeUperTemplate;
    r.body->IsInWater = true;
    r.body->OnContactEnter(hard);
    EXPECT_FALSE(r.KnockedDown());

    // Immune: the hit still hurts, the body stays up.
    r.body->IsInWater = false;
    r.body->SetRDCollInvul(true);
    r.body->OnContactEnter(hard);
    EXPECT_FLOAT_EQ(r.body->Health.Current, 80.f);
    EXPECT_FALSE(r.KnockedDown());
}

TEST(HumanFallTest, ImmunityCountsItsSources) {
    HumanRig r;
    r.body->SetRDCollInvul(true);
    r.body->SetRDCollInvul(true);
    r.body->SetRDCollInvul(false);
    EXPECT_TRUE(r.body->RDCollInvul());
    r.body->SetRDCollInvul(false);
    r.body->SetRDCollInvul(false); // never below zero
    EXPECT_FALSE(r.body->RDCollInvul());
    r.body->SetRDCollInvul(true);
    EXPECT_TRUE(r.body->RDCollInvul());

    r.body->SetRDFullInvul(true);
    EXPECT_TRUE(r.body->RDFullInvul());
    r.body->SetRDFullInvul(false);
    EXPECT_TRUE(r.body->RDCollInvul()); // the first source still holds it
    EXPECT_FALSE(r.body->RDExpInvul());
    EXPECT_FALSE(r.body->RDFullInvul());
}

TEST(HumanFallTest, MovingTooFastHorizontallyKnocksDownAfterTheGraceTime) {
    struct Case {
        const char* name;
        int stillSteps; // before the move
        Vector3 move;
        bool immune, falls;
    };
    const Case cases[] = {
        {"25 m sideways", 110, {25, 0, 0}, false, true},
        {"25 m straight down", 110, {0, -25, 0}, false, false},
        {"within 2 s of being enabled", 10, {25, 0, 0}, false, false},
        {"immune", 110, {25, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanRig r;
        r.body->SetRDCollInvul(c.immune);
        r.w.StepPhysics(c.stillSteps);
        r.body->transform().SetPosition(r.body->transform().position() + c.move);
        r.w.StepPhysics(50);
        EXPECT_EQ(r.KnockedDown(), c.falls);
        if (!c.falls) {
            r.w.StepPhysics(100); // standing still afterwards never counts the old move
            EXPECT_FALSE(r.KnockedDown());
        }
    }
}

} // namespace
} // namespace HumanTest
