/*
 * Shared behaviour of weapons: start defaults, the owner, the cooldown test and sound playback.
 * Both Init overloads and the engine's OnStart lead to StartOnce, so whichever arrives first fills
 * in the missing stats through the virtual OnWeaponStart, and later calls leave them alone. The
 * attacks are pure virtual and belong to the derived kinds.
 */
#include "combat/Weapon.h"

#include "camera/CameraManager.h"
#include "character/body/HitEntity.h"
#include "core/audio/PointSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"

namespace Game::Weapons {

float Weapon::Now() { return static_cast<float>(Engine::Time::time()); }

void Weapon::SetWeaponOwner(HitEntity* newOwner) { weaponOwner = newOwner; }

void Weapon::Init(HitEntity* incOwner) {
    StartOnce();
    weaponOwner = incOwner;
}

void Weapon::Init() { Init(GetComponentInParent<HitEntity>()); }

// With lastAttackTime 10 and AttackDelay 0.5 this is true at 10.3 and false from 10.5 on.
bool Weapon::IsOnCooldown() const { return Now() - lastAttackTime < AttackDelay; }

void Weapon::PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (source && clip) source->PlayOneShot(clip);
}

void Weapon::PlayHitSound(const Engine::Vector3& hitPosition) const {
    if (!SoundHit) return;
    if (PointSoundManager* sounds = PointSoundManager::Instance()) sounds->Play3DSoundOnPoint(hitPosition, SoundHit);
}

void Weapon::StartOnce() {
    if (startDone) return;
    // Set before the virtual call, so an override that reaches StartOnce again returns at once
    // instead of recursing.
    startDone = true;
    OnWeaponStart();
}

void Weapon::OnWeaponStart() {
    // The reach defaults by the archetype as authored, before a kind forces its own.
    if (AttackDistance <= 0.f) {
        // An archetype named in neither branch, None for one, keeps its zero or negative distance.
        if (Archetype == WeaponArchetype::Melee) {
            AttackDistance = 1.f;
        } else if (Archetype == WeaponArchetype::Ranged || Archetype == WeaponArchetype::Grenade) {
            const CameraManager* cameras = CameraManager::Instance();
            const Engine::Camera* camera = cameras ? cameras->RigCamera.get() : nullptr;
            if (!camera) camera = Engine::Camera::main();
            AttackDistance = camera ? camera->farClipPlane : 1000.f;
        }
    }
    if (Damage <= 0.f) Damage = 1.f;
    if (AttackDelay <= 0.f) AttackDelay = 1.f;
}

} // namespace Game::Weapons
