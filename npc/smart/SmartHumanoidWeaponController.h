#pragma once
// An armed NPC's weapon driver, beside the smart brain: it takes the NPC's weapon case from the pool,
// chooses and switches the weapon in hand, reports every frame the attack state that drives the
// animator, records the victim of an attack, and strikes or shoots when the animation reaches its blow
// or shot. Hits go straight to the victim's damageable entity.
#include <vector>

#include "character/body/HumanAttackState.h"
#include "combat/WeaponTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class BaseNPC;
class HitEntity;
class WeaponForSmartHumanoidNPC;
namespace Weapons {
class Weapon;
}

class SmartHumanoidWeaponController : public Engine::Component {
    VANTAGE_COMPONENT("SmartHumanoidWeaponController")
public:
    bool DebugLog = false;
    Engine::Ref<Engine::AudioSource> WeaponAudio;
    std::vector<Engine::Ref<Weapons::Weapon>> Weapons;

    void Init(BaseNPC& controlledNPC);
    void DeInit();
    const AttackState& UpdateAttackState(bool attack);
    void Attack(HitEntity* entity);
    void AttackWithWeapon();
    void InvokedAttack();
    void MeleeWeaponAttack(int attackState);
    bool ActivateWeaponByType(Weapons::WeaponArchetype newWeaponArchetype);
    bool HaveWeaponWithArchetype(Weapons::WeaponArchetype type) const;
    bool CheckCurrentWeaponAmmoExist() const;
    Weapons::WeaponArchetype CurrentArchetype() const;
    Weapons::AmmoTypes CurrentAmmoType() const;
    // The NPC firing distance of the last ranged weapon of the case, written to distance; false without one.
    bool LastRangedFireDistance(float& distance) const;
    Weapons::Weapon* CurrentWeapon() const { return currentWeapon.get(); }
    HitEntity* Victim() const { return victim.get(); }
    HitEntity* Owner() const { return controllerOwner.get(); }
    WeaponForSmartHumanoidNPC* Case() const { return currentInitedWeapons.get(); }
    void ChangeWeapon(Weapons::Weapon& newWeapon);
    void InitWeapon(Weapons::Weapon& newWeapon);
    void DeInitWeapon();
    void HideWeapon();
    void ShowWeapon();
    void CheckReloadOnWakeUp();

    void OnEnable() override { CheckReloadOnWakeUp(); }
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &SmartHumanoidWeaponController::DebugLog);
        t.Field("WeaponAudio", &SmartHumanoidWeaponController::WeaponAudio);
        t.Operation("InvokedAttack", &SmartHumanoidWeaponController::InvokedAttack);
        t.Operation("HideWeapon", &SmartHumanoidWeaponController::HideWeapon);
        t.Operation("ShowWeapon", &SmartHumanoidWeaponController::ShowWeapon);
    }

private:
    Engine::Ref<HitEntity> controllerOwner;
    Engine::Ref<WeaponForSmartHumanoidNPC> usingWeapons;
    Engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Engine::Ref<Weapons::Weapon> currentWeapon;
    Engine::Ref<HitEntity> victim;
    AttackState attackState;
};

} // namespace Game
