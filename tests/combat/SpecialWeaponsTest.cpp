// The special guns: the stamina gun's cartridge and its idle state, the minigun's spin up and down and
// its barrels' axis, and the eye beams' second line.
#include "combat/effects/LineController.h"
#include "combat/effects/ParticleSystemsPack.h"
#include "combat/effects/VfxKinds.h"
#include "combat/effects/VisualEffectsManager.h"
#include "combat/special/EnergyAmmoRangedWeapon.h"
#include "combat/special/FireEyes.h"
#include "combat/special/MinigunRangedWeapon.h"
#include "engine/render/LineRenderer.h"
#include "tests/combat/CombatFixture.h"
#include "tests/character/player/HeroFixture.h"

namespace SpecialWeaponsTest {
namespace {

using Game::RangedAttackState;
using Game::Weapons::EnergyAmmoRangedWeapon;
using Game::Weapons::MinigunRangedWeapon;

// Makes the gun ready to fire: the muzzle child and all settings are in place before Init hands it
// to its owner. One stamina point per shot makes stamina and shot counts the same number, and
// cartridge sets the capacity that bounds the count in an NPC's hands.
EnergyAmmoRangedWeapon* EnergyGun(Engine::Testing::World& w, Game::HitEntity* owner, int cartridge) {
    Engine::SceneObject* o = w.Create("Blaster");
    w.Create("Muzzle", o);
    auto* gun = o->AddComponent<EnergyAmmoRangedWeapon>();
    gun->EnergyPerShot = 1.f;
    gun->AttackDelay = 0.05f;
    gun->IsFiniteAmmo = false;
    gun->AmmoCartridgeCapacity = cartridge;
    gun->TracerType = gun->MuzzleFireType = "None";
    gun->Init(owner);
    return gun;
}

// With a capacity of 30 but 5 stamina the count reads 5, so for the hero the stamina left is the
// limit and not the cartridge.
TEST(EnergyAmmoRangedWeapon, TheHerosShotsSpendStaminaAndAnEmptyHeroWaitsWithoutReloading) {
    PlayerTest::HeroRig rig;
    EnergyAmmoRangedWeapon* gun = EnergyGun(rig.w, rig.hero, 30);
    rig.hero->stats.stamina.Current = 5.f;
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 5);
    EXPECT_EQ(gun->AmmoCountText(), "5");
    // The loop below sets lastAttackTime back before every PrepareAttack, so a refusal can come
    // from empty stamina alone. With 5 stamina five calls succeed and the sixth ends the loop; the
    // cap of 10 keeps a gun that never empties from hanging the run.
    int shots = 0;
    // Each shot with its cooldown over.
    while ((gun->lastAttackTime = -1.f, gun->PrepareAttack()) && shots < 10) ++shots;
    EXPECT_EQ(shots, 5);
    EXPECT_FLOAT_EQ(rig.hero->stats.stamina.Current, 0.f);
    // With the cooldown cleared again, Idle can be put down to the missing stamina and not to a
    // shot just fired.
    gun->lastAttackTime = -1.f;
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Idle) << "never a reload";
    gun->CheckRecharge(); // what the reload key asks of the gun in hand
    EXPECT_FALSE(gun->IsRecharging);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Idle);

    // The first step lets the gun report what the five shots changed. The count then restarts at
    // zero, so the one call expected later belongs to the refill from 0 to 3.
    int shown = 0;
    gun->AmmoChangedEvent = [&](Game::Weapons::Weapon&) { ++shown; };
    rig.w.Step(1);
    shown = 0;
    rig.hero->stats.stamina.Current = 3.f;
    rig.w.Step(1);
    EXPECT_EQ(shown, 1) << "the counter follows stamina refilled by itself";
    // The callback holds a reference to the local shown, which is destroyed before rig. Clearing
    // it first means nothing the rig does while closing down can write to a dead variable.
    gun->AmmoChangedEvent = nullptr;
}

// The same set-up with an NPC as owner: ten shots from a cartridge of 3 all succeed and the count
// stays at 3, since no hero's stamina stands behind it.
TEST(EnergyAmmoRangedWeapon, InAnNpcsHandsItNeverRunsDry) {
    CombatTest::CombatWorld t;
    Game::HitEntity* npc = t.Owner(Game::Faction::Gang);
    EnergyAmmoRangedWeapon* gun = EnergyGun(t.w, npc, 3);
    ASSERT_EQ(gun->AmmoInCartridgeCount(), 3);
    for (int i = 0; i < 10; ++i) {
        gun->lastAttackTime = -1.f;
        EXPECT_TRUE(gun->PrepareAttack()) << i;
    }
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 3);
    gun->DeInit();
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 3) << "putting it away discharges nothing";
}

// A minigun in an NPC's hands with 50 rounds loaded and 50 spare. The world t is declared first
// and owns the objects that gun and barrels point to, so the pointers are good for as long as the
// struct lives.
struct Minigun {
    CombatTest::CombatWorld t;
    MinigunRangedWeapon* gun = nullptr;
    Engine::SceneObject* barrels = nullptr;

    explicit Minigun(bool withAxis = false) {
        Engine::SceneObject* o = t.w.Create("Minigun");
        // The object stays inactive while its parts are added and set, so the gun wakes with its
        // barrels, axis and speeds already known.
        o->SetActive(false);
        t.w.Create("Muzzle", o);
        barrels = t.w.Create("Barrels", o);
        gun = o->AddComponent<MinigunRangedWeapon>();
        gun->RotatedObject = barrels;
        if (withAxis) {
            Engine::SceneObject* axis = t.w.Create("Axis", o);
            // A quarter turn about x lays the node's up along z, which makes the spin axis the
            // gun's forward instead of the barrels' own x.
            axis->transform().SetLocalRotation(Engine::Math::Euler(90.f, 0.f, 0.f));
            gun->RotationAxisY = axis;
        }
        // Full speed is 10 and the speed grows by 10 a second, so spinning up from rest takes one
        // second, or 60 frames.
        gun->RotateToShooting = 10.f;
        gun->CrankingCounter = 10.f;
        gun->AttackDelay = 0.1f;
        gun->AmmoCartridgeCapacity = 50;
        gun->AmmoOutOfCartridgeCount = 50;
        gun->TracerType = gun->MuzzleFireType = "None";
        o->SetActive(true);
        gun->Init(t.Owner(Game::Faction::Gang));
        t.w.Step(1);
    }
    // Frames of asking to fire until it would shoot; -1 when it never does within the limit.
    int FramesToFirstShot(int limit) {
        // The request itself drives the spin-up, so the state has to be asked for on each frame
        // and not just once at the end. The result counts from zero: a gun ready after the first
        // step gives 0.
        for (int frame = 0; frame < limit; ++frame) {
            t.w.Step(1);
            if (gun->GetRangedAttackState() == RangedAttackState::Shoot) return frame;
        }
        return -1;
    }
};

// The cooldown of 0.1 s is 6 frames and runs after the 60 frames of spin-up, so the first shot is
// due near frame 66; 63 to 69 is accepted.
TEST(MinigunRangedWeapon, ItSpinsUpForASecondOfRequestsBeforeItsFirstShot) {
    Minigun m;
    const int frames = m.FramesToFirstShot(200);
    EXPECT_NEAR(frames, 60 + 6, 3) << "a second of spin-up, then the cooldown counted from full speed";
    EXPECT_EQ(m.gun->AmmoInCartridgeCount(), 50) << "nothing fired while spinning up";
    EXPECT_TRUE(m.gun->AtSpeed());
    EXPECT_TRUE(m.gun->PrepareAttack());
    EXPECT_EQ(m.gun->AmmoInCartridgeCount(), 49);
}

// After a shot the speed holds for the 0.1 s cooldown plus one second, about 66 frames. Frame 60
// is still inside that time, while frame 90 is some 24 frames past it and must show a lower speed
// that is not yet zero.
TEST(MinigunRangedWeapon, HeldWithoutShootingItKeepsSpinningThenSlowsDown) {
    Minigun m;
    ASSERT_GE(m.FramesToFirstShot(200), 0);
    ASSERT_TRUE(m.gun->PrepareAttack());
    const float full = m.gun->currentRotateSpeed;
    m.t.w.Step(60); // 1 s: within the cooldown and a second
    EXPECT_FLOAT_EQ(m.gun->currentRotateSpeed, full);
    m.t.w.Step(30);
    EXPECT_LT(m.gun->currentRotateSpeed, full);
    EXPECT_GT(m.gun->currentRotateSpeed, 0.f);
    // From rest the wait would be about 66 frames, so an answer under 45 shows that the speed left
    // over was used.
    const int again = m.FramesToFirstShot(200);
    EXPECT_GE(again, 0);
    EXPECT_LT(again, 45) << "spinning up again goes on from the current speed";
    m.t.w.Step(300);
    EXPECT_FLOAT_EQ(m.gun->currentRotateSpeed, 0.f) << "it comes to rest, not below";
}

// Contrast with lowering the trigger, where the speed holds and then falls bit by bit: DeInit sets
// it to zero with no frame in between.
TEST(MinigunRangedWeapon, PuttingItAwayStopsTheBarrelsAtOnce) {
    Minigun m;
    ASSERT_GE(m.FramesToFirstShot(200), 0);
    m.gun->DeInit();
    EXPECT_FLOAT_EQ(m.gun->currentRotateSpeed, 0.f);
}

TEST(MinigunRangedWeapon, TheBarrelsTurnAboutTheirOwnXOrTheAxisNodesUp) {
    for (bool withAxis : {false, true}) {
        Minigun m(withAxis);
        // The speed is set by hand to skip the spin-up, and a shot time of now keeps the gun
        // within its hold time, so the barrels are still turning in the one physics step that
        // follows.
        m.gun->currentRotateSpeed = 5.f;
        m.gun->lastAttackTime = static_cast<float>(Engine::Time::time());
        m.t.w.StepPhysics(1);
        const Engine::Vector3 forward = m.barrels->transform().forward();
        const Engine::Vector3 right = m.barrels->transform().right();
        if (!withAxis) {
            EXPECT_NEAR(right.x, 1.f, 1e-4f) << "turning about x leaves x alone";
            EXPECT_LT(forward.y, -0.05f) << "x turns z down";
        } else {
            EXPECT_NEAR(forward.z, 1.f, 1e-4f) << "the axis node's up is the gun's forward: the spin keeps it";
            // Turning about forward tips the right vector up or down depending on the sense of the
            // spin; the absolute value accepts both.
            EXPECT_GT(std::abs(right.y), 0.05f);
        }
    }
}

// A lined effect made in code: one jagged line along the given direction.
Engine::SceneObject* LaserTemplate(Engine::Testing::World& w) {
    // The effect type must equal the LinedTracer key the eyes ask for, or the manager has nothing
    // to match. The one-second play time far outlasts the three physics steps before the points
    // are counted.
    return w.templates().Add("test/Laser", [](Engine::SceneObject& root) {
        auto* lined = root.AddComponent<Game::Weapons::LinedVFX>();
        lined->EffectType = "Shot_Tracer/Lined_Tracer/Laser_Medium";
        root.AddComponent<Engine::LineRenderer>();
        auto* line = root.AddComponent<Game::Weapons::LineController>();
        line->SegmentLength = 1.f;
        line->PlayDuration = 1.f;
        auto* pack = root.AddComponent<Game::Weapons::LineControllersPack>();
        pack->LineControllers = {line};
        lined->PointingLinesPack = pack;
    });
}

// Each pass builds a fresh world, so the line drawn for the right eye in the first pass cannot be
// counted in the second.
TEST(FireEyes, OneShotDrawsAJaggedLineFromEachEyeAndWithoutASecondEyeOnlyOne) {
    for (bool second : {true, false}) {
        CombatTest::CombatWorld t;
        Engine::SceneObject* m = t.w.Create("Effects");
        // The manager is switched on after its effect list is filled, so it already knows the
        // laser when it wakes.
        m->SetActive(false);
        auto* effects = m->AddComponent<Game::Weapons::VisualEffectsManager>();
        effects->VisualEffects = {{false, LaserTemplate(t.w)}};
        m->SetActive(true);
        Engine::SceneObject* o = t.w.Create("Eyes");
        Engine::SceneObject* left = t.w.Create("LeftEye", o);
        Engine::SceneObject* right = t.w.Create("RightEye", o);
        right->transform().SetLocalPosition({0.07f, 0, 0});
        auto* eyes = o->AddComponent<Game::Weapons::FireEyes>();
        eyes->Muzzle = left;
        if (second) eyes->SecondMuzzle = right;
        eyes->TracerType = eyes->MuzzleFireType = "None";
        eyes->LinedTracer = "Shot_Tracer/Lined_Tracer/Laser_Medium";
        t.w.Step(1);
        Game::CastResult cast;
        // A ray of 10 cut into segments of length 1 gives ten segments, hence 11 points with both
        // ends.
        cast.RayLength = 10.f;
        eyes->PlayVisualEffects({0, 0, 1}, cast);
        t.w.StepPhysics(3);
        // The lookup key joins the effect name with the eye's transform, so each eye has its own
        // instance. An eye with no live effect, or one without a renderer, counts as 0 points
        // instead of failing on a null pointer.
        auto points = [&](Engine::SceneObject* eye) {
            const auto* effect = effects->FindInitedEffect(Game::Weapons::VisualEffectsManager::GetInitializationKey(
                eyes->LinedTracer, &eye->transform()));
            const auto* r = effect ? effect->GetComponent<Engine::LineRenderer>() : nullptr;
            return r ? r->positionCount() : 0;
        };
        EXPECT_EQ(points(left), 11) << "start, nine inner points, end";
        EXPECT_EQ(points(right), second ? 11 : 0);
    }
}

} // namespace
} // namespace SpecialWeaponsTest
