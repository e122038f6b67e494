// An NPC's status: collision damage, the knock-over by speed, death with an animation far from the hero
// or as a ragdoll near him, the ragdoll's throw, drowning, body parts, pickups and the driver's seat.
#include "engine/physics/Collision.h"
#include "character/body/RagdollMark.h"
#include "engine/physics/Rigidbody.h"
#include "npc/BodyPartDamageReciever.h"
#include "npc/DriverStatus.h"
#include "npc/controllers/SimpleHumanoidController.h"
#include "progression/PickupDropper.h"
#include "tests/npc/NpcWorld.h"
#include "vehicles/VehicleDriverSource.h"

namespace NpcTest {
namespace {

// Stands in for the pickup dropper and notes the kind of each drop. It installs itself as the
// instance on construction and removes itself on destruction, so it must live as long as drops are
// to be seen.
struct Drops : Game::IPickupDropper {
    std::vector<std::string> lines;
    Drops() { SetInstance(this); }
    ~Drops() override { ClearInstance(this); }
    void GenerateMoneyOnPoint(const Vector3&) override { lines.push_back("money"); }
    void GenerateHealthPackOnPoint(const Vector3&, Game::HealthPackType) override { lines.push_back("health"); }
    void GenerateBulletsOnPoint(const Vector3&, Game::Weapons::AmmoTypes) override { lines.push_back("ammo"); }
};

// A car that names its driver, so a test can check that the blame for a collision goes to the
// driver and not to the car.
struct CarStatus : Game::HitEntity, Game::Vehicle::IVehicleDriverSource {
    VANTAGE_COMPONENT("TestCarStatus")
public:
    Engine::Ref<Game::HitEntity> driver;
    Game::HitEntity* GetVehicleDriver() const override { return driver.get(); }
};

// A contact seen by the NPC: the other's velocity minus the NPC's along the contact normal.
Engine::Collision Contact(Engine::SceneObject& other, Vector3 relativeVelocity, Vector3 normal) {
    Engine::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    c.relativeVelocity = relativeVelocity;
    Engine::ContactPoint p;
    p.point = Vector3(0, 1, 0);
    p.normal = normal;
    c.contacts.push_back(p);
    return c;
}

// From behind doubles the speed, 6 x 2 = 12, and a big body triples that again, 2 x 2 x 3 = 12.
// From the front 6 does nothing while 11 counts in full. The last case turns the normal round and
// must give the same 12, since only the size along the normal matters.
TEST(NpcStatus, CollisionsHurtByTheirSizeFromBehindTwiceAgainstBigBodiesThreeTimes) {
    struct Case {
        const char* name;
        Vector3 velocity; // relative velocity; the NPC faces +z
        Vector3 normal;
        bool bigDynamic;
        float damage;
    };
    const Case cases[] = {
        {"from behind, 6", {0, 0, 6}, {0, 0, 1}, false, 12.f},
        {"from the front, 6", {0, 0, -6}, {0, 0, -1}, false, 0.f},
        {"big body from behind, 2", {0, 0, 2}, {0, 0, 1}, true, 12.f},
        {"from the front, 11", {0, 0, -11}, {0, 0, -1}, false, 11.f},
        {"against the normal, from behind", {0, 0, 6}, {0, 0, -1}, false, 12.f},
    };
    for (const Case& c : cases) {
        // A new world for each case, so health and the last hit owner never carry over.
        NpcWorld n;
        Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
        Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
        // Keeps the NPC from being knocked over, so the contact shows only in its health.
        status.Ragdollable = false;
        Engine::SceneObject* car = n.w.Create("Car");
        if (c.bigDynamic) car->SetLayer(kBigDynamicLayer);
        auto* carStatus = car->AddComponent<CarStatus>();
        Game::HitEntity* driver = n.w.Create("Driver")->AddComponent<Game::HitEntity>();
        carStatus->driver = driver;
        const float before = status.Health.Current;
        status.OnContactEnter(Contact(*car, c.velocity, c.normal));
        EXPECT_FLOAT_EQ(before - status.Health.Current, c.damage) << c.name;
        // A signed speed could come out as negative damage and add health; this guards against it.
        EXPECT_LE(status.Health.Current, before) << c.name << ": a contact never heals";
        // Without damage there was no hit, so there is no owner to check.
        if (c.damage > 0.f) {
            EXPECT_EQ(status.LastHitOwner.get(), driver) << c.name << ": the car's driver hit";
        }
    }
}

// The NPC is moved at a steady 10 m/s. The same speed is ignored early on and knocks it over
// later, so only the time since it was taken from the pool makes the difference.
TEST(NpcStatus, CarriedFastItFallsAsARagdollButNotInItsFirstTwoSeconds) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
    npc->ChangeController(Game::NPCControllerType::Waiting);
    // Kinematic, so physics leaves the body alone and the speed comes from the moved transform
    // only.
    npc->NPCRigidbody->isKinematic = true;
    auto carry = [&](int frames) {
        // Stops as soon as the NPC is switched off, because from then on the ragdoll has taken its
        // place and the object belongs to the pool.
        for (int i = 0; i < frames && npc->gameObject().activeSelf(); ++i) {
            npc->transform().SetPosition(npc->transform().position() + Vector3(10.f / 60.f, 0, 0));
            n.w.Step(1);
        }
    };
    // 100 frames are about 1.7 s, still inside the two seconds; the 120 below bring the total to
    // at most 3.7 s.
    carry(100);
    EXPECT_TRUE(npc->gameObject().activeSelf()) << "not within two seconds of being taken";
    EXPECT_EQ(status.CurrentRagdoll(), nullptr);
    carry(120);
    EXPECT_FALSE(npc->gameObject().activeSelf());
    ASSERT_NE(status.CurrentRagdoll(), nullptr);
    EXPECT_TRUE(status.CurrentRagdoll()->activeSelf());
}

// 15 is the limit and still counts as near: at 16 the NPC plays its death, at 15 it becomes a
// ragdoll at once. Either way the registry has to know it as killed.
TEST(NpcStatus, KilledFarFromTheHeroItPlaysItsDeathNearHimItFallsAtOnce) {
    for (float distance : {16.f, 15.f}) {
        NpcWorld n;
        n.Hero(Vector3(0.f));
        Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(distance, 0, 0));
        Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
        status.Die(n.hero);
        if (distance > 15.f) {
            EXPECT_TRUE(status.InDieAnimation);
            EXPECT_TRUE(npc->gameObject().activeSelf());
            EXPECT_TRUE(npc->NPCAnimator->GetBool("Dead"));
            EXPECT_EQ(status.CurrentRagdoll(), nullptr);
            // 170 steps are about 2.8 s and the next 20 make it 3.2 s, so the two checks close in
            // on the 3 s from both sides.
            n.w.Step(170);
            EXPECT_TRUE(npc->gameObject().activeSelf()) << "3 s of dying";
            n.w.Step(20);
            EXPECT_FALSE(npc->gameObject().activeSelf());
            // The change of controllers is blocked during the death; a block left on would keep
            // the next user of this pooled NPC from switching.
            EXPECT_FALSE(npc->BlockChangeController) << "the lock goes with the pool";
        } else {
            EXPECT_FALSE(status.InDieAnimation);
            EXPECT_FALSE(npc->gameObject().activeSelf());
            // The NPC went back to the pool and forgot it; its dead ragdoll, marked, lies in its place.
            auto* mark = n.w.scene().FindObjectOfType<Game::RagdollMark>();
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(mark->gameObject().activeInHierarchy());
            // The mark sits at hip height, 0.95 above the ground; the tolerance leaves room for
            // the pose.
            EXPECT_LT(Engine::Math::Distance(mark->transform().position(), Vector3(distance, 0.95f, 0)), 0.3f);
        }
        EXPECT_TRUE(Game::EntityManager::Instance().EntityWasKilled(status));
    }
}

// The hit of 80 is remembered as 30, and the throw is a fifth of that along the hit's direction:
// 30 x 0.2 = 6 on x. The same speed must arrive at the hips' rigid body, not only in the status.
TEST(NpcStatus, TheRagdollFliesOffWithTheLastHitCappedAtThirty) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(3, 0, 0));
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
    status.OnHit(Game::DamageType::Bullet, n.hero, 80.f, Vector3(3, 1, 0), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(status.LastDamage, 30.f);
    EXPECT_EQ(status.RagdollStartVelocity(), Vector3(6, 0, 0));
    // The hips are found by their mark in the scene, since the NPC has gone back to the pool and
    // no longer holds the ragdoll.
    auto* hips = n.w.scene().FindObjectOfType<Game::RagdollMark>();
    ASSERT_NE(hips, nullptr);
    const Vector3 v = hips->gameObject().GetComponent<Engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 6.f, 1e-3f);
    EXPECT_NEAR(v.z, 0.f, 1e-3f);
}

// A tick of 0.5 costs 6, which is 12 for a whole one. The first argument is the water's height,
// which the status keeps, and no owner is set, so nobody is credited with the harm.
TEST(NpcStatus, ADrowningTickOfHalfDealsSixWaterDamageWithoutOwner) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
    const float before = status.Health.Current;
    status.Drowning(-2.f, 0.5f);
    EXPECT_FLOAT_EQ(before - status.Health.Current, 6.f);
    EXPECT_EQ(status.LastDamageType, Game::DamageType::Water);
    EXPECT_EQ(status.LastHitOwner.get(), nullptr);
    EXPECT_TRUE(status.IsInWater);
    EXPECT_FLOAT_EQ(status.LastWaterHeight, -2.f);
}

TEST(NpcStatus, ABodyPartMultipliesAllButMeleeAndOnlyThenIsCritical) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
    // The head is a separate object, tied to the NPC by RerouteEntity alone, so any loss of health
    // must have come through it.
    auto* head = n.w.Create("Head")->AddComponent<Game::BodyPartDamageReciever>();
    head->RerouteEntity = &status;
    head->DamageCounter = 2.f;
    struct Case {
        Game::DamageType type;
        float taken;
    };
    // With a factor of 2 a bullet of 10 takes 20, while a melee hit of 10 stays 10.
    for (const Case& c : {Case{Game::DamageType::Bullet, 20.f}, Case{Game::DamageType::MeleeHit, 10.f}}) {
        const float before = status.Health.Current;
        head->OnHit(c.type, nullptr, 10.f, Vector3(0.f), Vector3(0.f), 0.f, true);
        EXPECT_FLOAT_EQ(before - status.Health.Current, c.taken);
    }
}

// The limit is 25 of 100 and belongs to the low side: 25 gives a health pack, 26 gives money.
TEST(NpcStatus, DeathDropsAHealthPackWhileTheHeroIsLowElseMoney) {
    for (float heroHealth : {25.f, 26.f}) {
        NpcWorld n;
        // Made after the world, so it is destroyed first and sees nothing of the world's teardown.
        Drops drops;
        n.Hero(Vector3(0.f));
        n.hero->Health.Setup(heroHealth, 100.f);
        Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(2, 0, 0));
        NpcWorld::Status(*npc).Die(n.hero);
        // Exactly one drop: the health pack comes instead of the money, not on top of it.
        ASSERT_EQ(drops.lines.size(), 1u);
        EXPECT_EQ(drops.lines[0], heroHealth <= 25.f ? "health" : "money");
    }
}

// The seat has a health of its own and takes its faction from the NPC put in it. Bullet and
// explosion leave it full; only Instant takes its 30.
TEST(NpcStatus, AnArmouredSeatLetsOnlyInstantDamageThrough) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Police", Vector3(0.f));
    Engine::SceneObject* seatObject = n.w.Create("Seat");
    auto* seat = seatObject->AddComponent<Game::DriverStatus>();
    seat->Init(npc->gameObject(), false);
    EXPECT_EQ(seat->Faction, Game::Faction::Police);
    // Read after Init, so the comparison starts from the health the seat has with its driver in
    // it.
    const float full = seat->Health.Current;
    seat->OnHit(Game::DamageType::Bullet, nullptr, 30.f, Vector3(0.f), Vector3(0.f));
    seat->OnHit(Game::DamageType::Explosion, nullptr, 30.f, Vector3(0.f), Vector3(0.f));
    EXPECT_FLOAT_EQ(seat->Health.Current, full);
    seat->OnHit(Game::DamageType::Instant, nullptr, 30.f, Vector3(0.f), Vector3(0.f));
    EXPECT_FLOAT_EQ(seat->Health.Current, full - 30.f);
}

} // namespace
} // namespace NpcTest
