/*
 * Drives one entity through hits, death, resurrection and healing, and checks both its numbers and
 * the order of what it reports. The fixture puts a recording double behind three global instances
 * and subscribes to the entity's own events, so outside calls and events land in one list and
 * their order can be compared. SetUp and several tests clear that list after preparing, so that a
 * comparison holds just the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "combat/HitEffectEmitter.h"
#include "npc/EntityRegistry.h"
#include "quests/KillEvents.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;
using Game::DamageType;
using Game::HitEntity;

// Stands in for the effects manager, the entity registry and the event bus, and writes down what
// each of them was told, in order, next to the entity's own events.
struct Journal : Game::Weapons::IHitEffectEmitter, Game::IEntityRegistry, Game::IKillEvents {
    std::vector<std::string> lines;
    HitEntity* killer = nullptr;

    // Becoming the global instance of all three interfaces lets the entity reach the journal
    // without being handed it. The destructor withdraws each one, so a later test cannot call into
    // a destroyed object.
    Journal() {
        IHitEffectEmitter::SetInstance(this);
        IEntityRegistry::SetInstance(this);
        IKillEvents::SetInstance(this);
    }
    ~Journal() override {
        IHitEffectEmitter::ClearInstance(this);
        IEntityRegistry::ClearInstance(this);
        IKillEvents::ClearInstance(this);
    }
    void EmitHitEffect(const std::string& key, const Vector3&, const Vector3&, bool critical) override {
        lines.push_back("effect " + key + (critical ? " critical" : ""));
    }
    void Register(HitEntity&) override { lines.push_back("register"); }
    void OnDeath(HitEntity&) override { lines.push_back("registry death"); }
    void NpcKilledEvent(const Vector3&, Game::Faction, HitEntity*, HitEntity* k) override {
        killer = k;
        lines.push_back("killed");
    }
};

class HitEntityTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so entities going down with w still find the three
    // instances in place.
    Journal journal; // outlives the world
    Engine::Testing::World w;
    HitEntity* e = nullptr;
    float damageEventValue = -1.f;

    // Initialization comes before the subscriptions because it drops the subscribers of DiedEvent.
    // The list is cleared afterwards so that nothing from the set-up counts as part of a test.
    void SetUp() override {
        e = w.Create("Target")->AddComponent<HitEntity>();
        e->Initialization(true);
        journal.lines.clear();
        e->OnHitEvent.Add([this](HitEntity*) { journal.lines.push_back("hit event"); });
        e->DamageEvent.Add([this](float d, HitEntity*) {
            damageEventValue = d;
            journal.lines.push_back("damage event");
        });
        e->DiedEvent.Add([this] { journal.lines.push_back("died event"); });
    }
    void Hit(DamageType type, float damage, float reduction = 0.f, HitEntity* owner = nullptr) {
        e->OnHit(type, owner, damage, Vector3(0.f), Vector3(0, 0, 1), reduction, false);
    }
};

TEST_F(HitEntityTest, DefencesAbsorbTheirFractionLessTheAttackersPiercing) {
    struct Case {
        float defence, reduction, damage, expected;
    };
    // The absorbed share is the defence less the reduction, held at 0 or above: 0.4 - 0.1 = 0.3 of
    // 50 leaves 35, while 0.4 - 0.5 counts as 0 and the full 50 goes through.
    const Case cases[] = {
        {0.4f, 0.f, 50.f, 30.f},
        {0.4f, 0.5f, 50.f, 50.f},
        {0.4f, 0.1f, 50.f, 35.f},
        {1.f, 0.f, 50.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "defence " << c.defence << " reduction " << c.reduction);
        // Refills the health to 100 for the next case. Subscribers to the hit and damage events
        // survive this, as the expected lines show.
        e->Initialization(true);
        e->Defence.SetValue(DamageType::Bullet, c.defence);
        journal.lines.clear();
        Hit(DamageType::Bullet, c.damage, c.reduction);
        EXPECT_NEAR(e->Health.Current, 100.f - c.expected, 1e-4f);
        EXPECT_NEAR(e->LastDamage, c.expected, 1e-4f);
        EXPECT_NEAR(damageEventValue, c.expected, 1e-4f);
        // Both events fire even for a fully absorbed hit.
        EXPECT_EQ(journal.lines,
                  (std::vector<std::string>{"hit event", "damage event", "effect Hit_Effect/Blood"}));
    }
}

TEST_F(HitEntityTest, CombinedTablesNeverLetAHitHealOrHurtBeyondItsDamage) {
    Game::Defence stats, stacks, negative;
    stats.SetValue(DamageType::Bullet, 0.5f);
    stacks.SetValue(DamageType::Bullet, 0.2f);
    // Without a bound, absorbing 1.1 of 40 would give a damage of -4 and lift the health to 54.
    e->Defence = stats + stacks * 3.f; // 0.5 + 0.6 in a table whose limits are [0, 2]
    ASSERT_GT(e->Defence.GetValue(DamageType::Bullet), 1.f);
    e->Health.Current = 50.f;
    Hit(DamageType::Bullet, 40.f);
    EXPECT_FLOAT_EQ(e->Health.Current, 50.f);
    EXPECT_FLOAT_EQ(e->LastDamage, 0.f);

    // The limit goes down first, or SetValue would clamp -0.5 to 0. A negative defence then counts
    // as none, so the hit takes 20 rather than 30.
    negative.MinLimit = -1.f;
    negative.SetValue(DamageType::Energy, -0.5f);
    e->Defence = negative;
    Hit(DamageType::Energy, 20.f);
    EXPECT_FLOAT_EQ(e->Health.Current, 30.f);
}

TEST_F(HitEntityTest, AnImmortalEntityRecordsTheHitButKeepsItsHealth) {
    HitEntity* attacker = w.Create("Attacker")->AddComponent<HitEntity>();
    // Immortality holds back the change of health and both events, while the record of the last
    // hit and the effect, with its critical flag, still come through.
    e->Immortal = true;
    e->OnHit(DamageType::Explosion, attacker, 30.f, Vector3(1, 2, 3), Vector3(0, 1, 0), 0.f, true);
    EXPECT_EQ(e->LastHitOwner.get(), attacker);
    EXPECT_FLOAT_EQ(e->LastDamage, 30.f);
    EXPECT_EQ(e->LastDamageType, DamageType::Explosion);
    EXPECT_EQ(e->LastHitVector, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(e->Health.Current, 100.f);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"effect Hit_Effect/Blood critical"});
}

TEST_F(HitEntityTest, TheKillingHitDiesFirstThenReportsAndTheDeadIgnoreHits) {
    HitEntity* attacker = w.Create("Attacker")->AddComponent<HitEntity>();
    // Death is handled inside the hit before the hit's events go out, so their subscribers already
    // meet a dead entity. Health stops at 0, not -50.
    Hit(DamageType::MeleeHit, 150.f, 0.f, attacker);
    EXPECT_TRUE(e->IsDead());
    EXPECT_FLOAT_EQ(e->Health.Current, 0.f);
    EXPECT_EQ(journal.killer, attacker);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"registry death", "died event", "killed", "hit event",
                                                       "damage event", "effect Hit_Effect/Blood"}));

    journal.lines.clear();
    // A second death report would count one kill twice, so both a further hit and a direct OnDie
    // leave a dead entity as it was.
    Hit(DamageType::Bullet, 10.f);
    e->OnDie();
    EXPECT_EQ(e->LastDamageType, DamageType::MeleeHit);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"effect Hit_Effect/Blood"}); // only the effect
}

TEST_F(HitEntityTest, DieIsAnInstantHitOfTwiceTheHealthSoStrongInstantDefenceSurvives) {
    e->Health.Current = 40.f;
    e->Defence.SetValue(DamageType::Instant, 0.6f);
    // Twice 40 is 80, of which 0.4 comes through: 32, leaving 8. The next blow is 16, and half of
    // it is just enough to kill, so an instant defence has to exceed 0.5 to save the entity,
    // whatever its health. Die names no owner, hence the null killer.
    e->Die();
    EXPECT_FALSE(e->IsDead());
    EXPECT_NEAR(e->Health.Current, 8.f, 1e-4f); // 0.2 of 40

    e->Defence.SetValue(DamageType::Instant, 0.5f);
    e->Die();
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(journal.killer, nullptr);
}

TEST_F(HitEntityTest, ResurrectionAndReuseBringTheEntityBack) {
    e->Resurrect(); // alive: nothing
    EXPECT_TRUE(journal.lines.empty());

    int resurrected = 0;
    e->ResurrectedEvent.Add([&] { ++resurrected; });
    e->Die();
    journal.lines.clear();
    e->Resurrect();
    EXPECT_FALSE(e->IsDead());
    EXPECT_FLOAT_EQ(e->Health.Current, 100.f);
    EXPECT_EQ(resurrected, 1);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"register"});

    // Reuse drops the died-subscribers and starts over.
    e->Initialization(true);
    journal.lines.clear();
    e->Die();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"registry death", "killed", "hit event",
                                                       "damage event", "effect Hit_Effect/Blood"}));
    // With false the death is undone but the health is not refilled, so the entity is alive at 0.
    e->Initialization(false);
    EXPECT_FALSE(e->IsDead());
    EXPECT_FLOAT_EQ(e->Health.Current, 0.f);
}

TEST_F(HitEntityTest, HealthPickUpsHealTheLivingUpToTheMaximum) {
    e->Health.Current = 90.f;
    // 90 + 25 would be 115, and the surplus is lost. The result is false even though part of the
    // pick-up healed.
    EXPECT_FALSE(e->OnHealthPickUp(25.f));
    EXPECT_FLOAT_EQ(e->Health.Current, 100.f);
    e->Die();
    e->OnHealthPickUp(25.f);
    EXPECT_FLOAT_EQ(e->Health.Current, 0.f);
    EXPECT_TRUE(e->DeadByDamage(0.f));
}

TEST_F(HitEntityTest, TheAimOffsetTurnsWithTheEntity) {
    // The offset is kept in the entity's own axes and turned when it is read, so a rotation made
    // after setting it still counts.
    e->SetNPCShootVectorOffset(Vector3(1, 2, 0));
    e->transform().SetRotation(Engine::Math::Euler(Vector3(0, 90, 0)));
    const Vector3 world = e->NPCShootVectorOffset();
    EXPECT_NEAR(world.x, 0.f, 1e-5f);
    EXPECT_NEAR(world.y, 2.f, 1e-5f);
    EXPECT_NEAR(world.z, -1.f, 1e-5f); // right turns to -Z after a quarter turn about Y
}

} // namespace
