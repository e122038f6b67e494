// The launcher's homing shots on the real homing rocket: to a point, to an entity, aimed at the shooter
// himself, and a launcher whose template cannot home.
#include "combat/HomingProjectile.h"
#include "combat/RangeWeaponProjectile.h"
#include "tests/combat/BlastFixture.h"

namespace CombatTest {
namespace {

using Game::Weapons::HomingProjectile;
using Game::Weapons::RangeWeaponProjectile;

class LauncherWorld : public CombatWorld {
public:
    // A launcher 10 m up, its muzzle along +z, held by the hero, loaded with `rounds`.
    RangeWeaponProjectile* Launcher(Engine::SceneObject* projectile, int rounds) {
        Engine::SceneObject* o = world->Create("Launcher");
        o->transform().SetPosition(Vector3(0, 10, 0));
        auto* gun = o->AddComponent<RangeWeaponProjectile>();
        gun->Archetype = Game::Weapons::WeaponArchetype::Ranged;
        gun->Muzzle = world->Create("Muzzle", o);
        gun->Projectile = projectile;
        gun->AmmoCartridgeCapacity = rounds;
        gun->AmmoOutOfCartridgeCount = 10; // taken in hand, the cartridge fills from here
        gun->MuzzleFireType = "None";
        gun->Damage = 70.f;
        gun->Init(hero);
        gun->AttackDelay = 0.f; // the hero's Init sets his own rate of fire
        return gun;
    }
    Engine::SceneObject* Homing() { return Template("combat/HomingRocket"); }
    // The homing rockets out of the pool (those waiting in it are inactive).
    std::vector<HomingProjectile*> Flying() { return world->scene().FindObjectsOfType<HomingProjectile>(); }
    TargetEntity* TargetAt(const Vector3& at) {
        Engine::SceneObject* o = world->Create("Target");
        o->transform().SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->size = Vector3(1.f);
        return o->AddComponent<TargetEntity>();
    }
};

TEST(HomingLauncher, ToAPointTheRocketLeavesTheMuzzleAndStopsThere) {
    LauncherWorld w;
    RangeWeaponProjectile* gun = w.Launcher(w.Homing(), 3);
    const Vector3 end(4, 12, 20);
    gun->HomingAttack(w.hero, end);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 2);
    ASSERT_EQ(w.Flying().size(), 1u);
    HomingProjectile* rocket = w.Flying().front();
    EXPECT_LT(Math::Distance(rocket->transform().position(), Vector3(0, 10, 0)), 1e-3f) << "from the muzzle";
    EXPECT_TRUE(rocket->HavePosition());
    w.Seconds(8.f);
    EXPECT_LT(Math::Distance(rocket->transform().position(), end), 0.05f) << "the rocket waits at the point";
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
}

TEST(HomingLauncher, ToAnEntityTheRocketHitsItWithTheWeaponsDamageForTheHero) {
    LauncherWorld w;
    RangeWeaponProjectile* gun = w.Launcher(w.Homing(), 3);
    TargetEntity* target = w.TargetAt(Vector3(6, 11, 15));
    w.Settle();
    gun->HomingAttack(w.hero, target);
    w.Seconds(8.f);
    ASSERT_FALSE(target->hits.empty());
    EXPECT_EQ(target->hits.front().owner, w.hero) << "the kill is credited to the shooter";
    EXPECT_FLOAT_EQ(target->hits.front().damage, 70.f);
    EXPECT_TRUE(w.Flying().empty()) << "the rocket burst and went back";
}

TEST(HomingLauncher, AimedAtTheShooterHimselfTheRoundIsSpentAndNothingFlies) {
    LauncherWorld w;
    RangeWeaponProjectile* gun = w.Launcher(w.Homing(), 3);
    gun->HomingAttack(w.hero, w.hero);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 2);
    EXPECT_TRUE(w.Flying().empty());
}

TEST(HomingLauncher, ATemplateThatCannotHomeIsRefusedWithAnErrorAndNothingLeftOut) {
    LauncherWorld w;
    Engine::SceneObject* rocket = w.Template("combat/Rocket");
    RangeWeaponProjectile* gun = w.Launcher(rocket, 3);
    gun->HomingAttack(w.hero, Vector3(0, 10, 30));
    EXPECT_TRUE(w.world->scene().FindObjectsOfType<Game::Weapons::Projectile>().empty());
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 1);
}

} // namespace
} // namespace CombatTest
