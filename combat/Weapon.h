#pragma once
// Every weapon: fists, blades, guns of the hero, of NPCs and of vehicles. A weapon never applies damage:
// it reports hits through InflictDamageEvent and whoever equipped it turns them into damage. Each
// callback holds one handler, assigned by the equipping controller and cleared when it puts the weapon
// away; raising an empty one does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/body/DamageType.h"
#include "combat/WeaponNameList.h"
#include "combat/WeaponTypes.h"
#include "core/audio/AudioClipField.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class AudioSource;
}

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

class Weapon;

using AttackEvent = std::function<void(Weapon&)>;
using DamageEvent = std::function<void(Weapon&, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                                       const Engine::Vector3& hitVector, float defenceReduction)>;

// The attack a controller was asked for, run when the attack animation reaches its firing moment.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = Weapons::AttackMethod::Attack;
    Engine::Ref<HitEntity> Victim;
    Engine::Vector3 Direction{0.f};
};

class Weapon : public Engine::Component {
    VANTAGE_COMPONENT("Weapon")
public:
    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::None;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    std::string Name;
    // Metres a shot reaches or a blow touches.
    float AttackDistance = 0.f;
    // Per hit (per pellet for shotguns).
    float Damage = 0.f;
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0.f;
    // Seconds between two attacks.
    float AttackDelay = 0.f;
    std::shared_ptr<Engine::AudioClip> SoundAttack;
    std::shared_ptr<Engine::AudioClip> SoundHit;
    // The icon's asset path, for the HUD and the weapon chooser.
    std::string image;
    bool Unique = false;
    std::vector<Engine::Ref<Engine::SceneObject>> WeaponObjects;
    // Read by the arm's aim: sideways (x) and upward (y) per metre of look distance.
    Engine::Vector2 AimOffset{0.f, 0.f};
    float lastAttackTime = 0.f;
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    HitEntity* WeaponOwner() const { return weaponOwner.get(); }
    void SetWeaponOwner(HitEntity* newOwner);

    // A body-part receiver hands the weapon to the body it belongs to.
    virtual void Init(HitEntity* incOwner);
    // The nearest entity on the weapon's object or above it.
    virtual void Init();
    virtual void DeInit() {}
    virtual void Attack(HitEntity* owner) = 0;
    virtual void Attack(HitEntity* owner, const Engine::Vector3& direction) = 0;
    virtual void Attack(HitEntity* owner, HitEntity* victim) = 0;
    virtual void ResetVisualEffects() {}

    bool IsOnCooldown() const;
    void PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip) const;
    void PlayAttackSound(Engine::AudioSource* source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(const Engine::Vector3& hitPosition) const;

    void OnStart() override { StartOnce(); }

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &Weapon::DebugLog);
        t.Field("Archetype", &Weapon::Archetype);
        t.Field("Type", &Weapon::Type);
        t.Field("AmmoType", &Weapon::AmmoType);
        t.Field("WeaponNameInList", &Weapon::WeaponNameInList);
        t.Field("Name", &Weapon::Name);
        t.Field("AttackDistance", &Weapon::AttackDistance);
        t.Field("Damage", &Weapon::Damage);
        t.Field("WeaponDamageType", &Weapon::WeaponDamageType);
        t.Field("DefenceIgnorence", &Weapon::DefenceIgnorence);
        t.Field("AttackDelay", &Weapon::AttackDelay);
        t.Field("SoundAttack", &Weapon::SoundAttack);
        t.Field("SoundHit", &Weapon::SoundHit);
        t.Field("image", &Weapon::image);
        t.Field("Unique", &Weapon::Unique);
        t.Field("WeaponObjects", &Weapon::WeaponObjects);
        t.Field("AimOffset", &Weapon::AimOffset);
    }

protected:
    static float Now();
    // The start defaults, once, whether the engine's start or an early Init comes first.
    void StartOnce();
    virtual void OnWeaponStart();

    Engine::Ref<HitEntity> weaponOwner;

private:
    bool startDone = false;
};

} // namespace Game::Weapons
