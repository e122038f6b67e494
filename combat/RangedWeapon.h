#pragma once
// The hitscan firearm: a cartridge and a reserve, reloading ("recharge"), random scatter, shotgun pellets,
// tracer and muzzle effects and a noise alarm. The hero's guns draw their reserve from the shared
// ammunition container of their kind; NPC and vehicle guns keep their own.
#include <string>

#include "character/body/HumanAttackState.h"
#include "combat/Weapon.h"
#include "engine/time/Routine.h"

namespace Game {
class Player;
struct CastResult;
} // namespace Game

namespace Game::Weapons {

class JointAmmoContainer;

class RangedWeapon : public Weapon {
    VANTAGE_COMPONENT("RangedWeapon")
public:
    static constexpr float TimeToDisableBigGunModel = 1.f;
    static constexpr const char* MuzzleName = "Muzzle";

    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::None;
    // The model shows only while the weapon is in use.
    bool BigGun = false;
    std::string TracerType = "Shot_Tracer/Bullet/Bullet_Medium";
    std::string MuzzleFireType = "Muzzle_Effect/Simple_Fire/Fire_Medium";
    std::string LinedTracer = "None";
    std::shared_ptr<Engine::AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1.f;
    // Half-angle of the scatter cone, degrees.
    float ScatterAngle = 0.f;
    // Camera kick per hero shot, degrees.
    float FireKickPower = 0.f;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10.f;
    // Its position is where shots leave; its up and right axes span the scatter.
    Engine::Ref<Engine::SceneObject> Muzzle;
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    // The hero's shared reserve; none for NPC and vehicle guns.
    Engine::Ref<JointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15.f;
    int AmmoCartridgeCapacity = 1;
    // The reserve of a gun without a container.
    int AmmoOutOfCartridgeCount = 0;
    // Stamina per shot; a hero's gun with a cost shoots stamina instead of cartridges.
    float EnergyCost = 0.f;
    Engine::Vector3 LastHitDirectionVector{0.f};
    Engine::Vector3 LastHitPosition{0.f};
    float LastGetStateTime = 0.f;
    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;

    // The layer "Character", looked up on first use.
    static inline uint32_t characterLayerMask = 0;
    static inline int charactetLayerNumber = -1;

    void Init(HitEntity* incOwner) override;
    using Weapon::Init;
    void DeInit() override;
    // Through the crosshair from the aiming camera: the hero's way.
    void Attack(HitEntity* owner) override;
    void Attack(HitEntity* owner, const Engine::Vector3& direction) override;
    void Attack(HitEntity* owner, HitEntity* victim) override;
    void ResetVisualEffects() override;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }
    virtual std::string AmmoCountText() const;
    virtual void PlayVisualEffects(const Engine::Vector3& dir, const CastResult& castResult);
    virtual RangedAttackState GetRangedAttackState();
    virtual void ChangeAmmo(int amount);
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }

    bool PrepareAttack();
    Engine::Vector3 ScatterVector() const { return GetScatterVector(); }
    Engine::Vector3 GetScatterVector() const;
    virtual void CheckRecharge();
    void RechargeCall();
    Engine::Routine Recharge();
    void RechargeStart();
    void RechargeFinish();
    void Discharge();
    float GetRechargeStatus() const;
    void PlayRechargeSound(Engine::AudioSource* source) const { PlaySound(source, RechargeSound); }
    void OnShootAlarm(HitEntity* owner, HitEntity* victim);
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }
    bool ScatterCalculateFromMuzzle() const { return scatterCalculateFromMuzzle; }
    // The reserve: the container's amount, else the gun's own.
    int Reserve() const;
    Game::Player* HeroOwner() const { return player.get(); }
    Engine::Transform& CustomMuzzle() const;

    void OnEnable() override { ResetVisualEffects(); }
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        Weapon::Describe(t);
        t.Field("RangedWeaponType", &RangedWeapon::RangedWeaponType);
        t.Field("BigGun", &RangedWeapon::BigGun);
        t.Field("TracerType", &RangedWeapon::TracerType);
        t.Field("MuzzleFireType", &RangedWeapon::MuzzleFireType);
        t.Field("LinedTracer", &RangedWeapon::LinedTracer);
        t.Field("RechargeSound", &RangedWeapon::RechargeSound);
        t.Field("ShotgunBulletsCount", &RangedWeapon::ShotgunBulletsCount);
        t.Field("RechargeDelay", &RangedWeapon::RechargeDelay);
        t.Field("ScatterAngle", &RangedWeapon::ScatterAngle);
        t.Field("FireKickPower", &RangedWeapon::FireKickPower);
        t.Field("IsFiniteAmmo", &RangedWeapon::IsFiniteAmmo);
        t.Field("ShootAlarmRange", &RangedWeapon::ShootAlarmRange);
        t.Field("Muzzle", &RangedWeapon::Muzzle);
        t.Field("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection);
        t.Field("RangedFireDistanceNPC", &RangedWeapon::RangedFireDistanceNPC);
        t.Field("AmmoCartridgeCapacity", &RangedWeapon::AmmoCartridgeCapacity);
        t.Field("AmmoOutOfCartridgeCount", &RangedWeapon::AmmoOutOfCartridgeCount);
        t.Field("ammoInCartridgeCount", &RangedWeapon::ammoInCartridgeCount);
        t.Field("EnergyCost", &RangedWeapon::EnergyCost);
    }

protected:
    void OnWeaponStart() override;
    void AddToReserve(int amount);
    // After a reload or a put-away: the default hero's cartridge guns write their reserve.
    void SaveReserve();
    // One pellet's cast result, hit report, effects and alarm.
    void ReportShot(HitEntity* owner, const Engine::Vector3& dir, const CastResult& result);

    int ammoInCartridgeCount = 0;
    float rechargeStartTime = 0.f;
    bool scatterCalculateFromMuzzle = false;
    Engine::Ref<Game::Player> player;
    float maxScatterRadius = 0.f;

private:
    Engine::RoutineHandle rechargeRoutine;
};

} // namespace Game::Weapons
