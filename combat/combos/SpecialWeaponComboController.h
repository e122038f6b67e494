#pragma once
// Turns one weapon's combo (or the overall one) into buffs: shows the combo meter and, at each kill,
// starts the buffs of every trigger the multiplier has reached. A finisher ends the other buffs and locks
// the controller for its own duration; after that the weapon combo starts again from nothing.
#include <vector>

#include "combat/combos/BaseComboEffect.h"
#include "combat/combos/ComboInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Game {

namespace Weapons {
class Weapon;
}

struct ComboEffectTrigger {
    int ComboTriggerMultiplier = 0;
    std::vector<Engine::Ref<BaseComboEffect>> ComboEffects;

    template <class B> static void Describe(B& t) {
        t.Field("ComboTriggerMultiplier", &ComboEffectTrigger::ComboTriggerMultiplier);
        t.Field("ComboEffects", &ComboEffectTrigger::ComboEffects);
    }
};

class SpecialWeaponComboController : public Engine::Component {
    VANTAGE_COMPONENT("SpecialWeaponComboController")
public:
    bool DebugLog = false;
    // Listen to the linked weapon's combo; otherwise to the overall one.
    bool WeaponDependent = true;
    Engine::Ref<Weapons::Weapon> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;
    bool comboAllowed = true;
    // Game time the finisher's lock ends; 0 = no lock.
    float stopCDTime = 0.f;

    void OnCombo(const ComboInfo& comboInfo);
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);
    void StopAllEffects();
    void DisallowCombo(float cooldown);
    void AutoAllowCombo();

    void OnStart() override;
    void OnFrame() override { AutoAllowCombo(); }

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &SpecialWeaponComboController::DebugLog);
        t.Field("WeaponDependent", &SpecialWeaponComboController::WeaponDependent);
        t.Field("LinkedWeapon", &SpecialWeaponComboController::LinkedWeapon);
        t.Field("comboEffectTriggers", &SpecialWeaponComboController::comboEffectTriggers);
        t.Field("comboAllowed", &SpecialWeaponComboController::comboAllowed);
        t.Operation("StopAllEffects", &SpecialWeaponComboController::StopAllEffects);
    }

private:
    std::string MeterName(const ComboInfo& comboInfo) const;

    Engine::Subscription comboSubscription;
    Engine::Subscription deathSubscription;
    Engine::Subscription vehicleSubscription;
};

} // namespace Game
