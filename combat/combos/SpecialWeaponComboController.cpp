/*
 * Each combo event passes through OnCombo, which checks the lock and the weapon, updates the
 * shared meter and then starts the effects that are due. The lock consists of comboAllowed and
 * stopCDTime together: a finisher or DisallowCombo sets both, and AutoAllowCombo, run every frame,
 * lifts them. Death and vehicle changes stop the effects but leave the lock as it is.
 */
#include "combat/combos/SpecialWeaponComboController.h"

#include <string>

#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "combat/Weapon.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/StatComboEffects.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(Engine::Time::time()); }
} // namespace

void SpecialWeaponComboController::OnStart() {
    if (ComboManager* manager = ComboManager::Instance()) {
        // The event is chosen once, so changing WeaponDependent later does not move the
        // subscription.
        ComboManager::ComboDelegate& event = WeaponDependent ? manager->WeaponComboEvent : manager->OverallComboEvent;
        comboSubscription = event.Subscribe([this](const ComboInfo& info) { OnCombo(info); }, this);
    }
    if (WeaponDependent && !LinkedWeapon) {
        LinkedWeapon = GetComponent<Weapons::Weapon>();
        if (!LinkedWeapon) {
            // stopCDTime remains 0 here, so AutoAllowCombo does not lift this block by itself.
            comboAllowed = false;
            if (DebugLog) Engine::Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!", gameObject().name());
        }
    }
    if (PlayerDieManager* deaths = PlayerDieManager::Instance())
        deathSubscription = deaths->PlayerDiedEvent.Subscribe([this](float t) { OnPlayerDie(t); }, this);
    if (Player* hero = ComboHero())
        vehicleSubscription =
            hero->PlayerGetInOutVehicleEvent.Subscribe([this](bool in) { OnPlayerEnterVehicle(in); }, this);
}

// This name also marks whose count the meter is showing, since OnCombo compares it before hiding
// anything.
std::string SpecialWeaponComboController::MeterName(const ComboInfo& comboInfo) const {
    if (!WeaponDependent) return std::string(WeaponNameOf(comboInfo.WeaponNameInList));
    const Weapons::Weapon* weapon = LinkedWeapon.get();
    if (!weapon) return {};
    return weapon->Name.empty() ? std::string(WeaponNameOf(weapon->WeaponNameInList)) : weapon->Name;
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& comboInfo) {
    ComboManager* manager = ComboManager::Instance();
    const Weapons::Weapon* weapon = LinkedWeapon.get();
    const bool ours = !WeaponDependent || (weapon && comboInfo.WeaponNameInList == weapon->WeaponNameInList);
    const std::string name = MeterName(comboInfo);
    if (!comboAllowed || !ours) {
        // Hides only this controller's own count: with one controller per weapon, hiding whatever shows
        // would let the last listener blank the meter for every other weapon's combo.
        if (manager && manager->MeterWeaponName() == name) manager->UpdateComboMeter(0, {}, true);
        return;
    }
    if (DebugLog)
        Engine::Log::Info("X" + std::to_string(comboInfo.ComboMultiplier) + " COMBO with " + name + "!",
                          gameObject().name());
    if (manager) manager->UpdateComboMeter(comboInfo.ComboMultiplier, name, false);
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Reached triggers start again at each accepted event: with triggers at 2 and 5, a
        // multiplier of 3 starts the first and 5 starts both.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const Engine::Ref<BaseComboEffect>& ref : trigger.ComboEffects) {
            BaseComboEffect* effect = ref.get();
            if (!effect) continue;
            if (effect->IsFinisher) {
                // The others are stopped before the finisher starts, otherwise it would end
                // itself. The lock affects later events only, so effects listed after the finisher
                // still start in this pass.
                StopAllEffects();
                stopCDTime = Now() + effect->EffectDuration;
                comboAllowed = false;
            }
            effect->StartEffect(comboInfo);
        }
    }
}

void SpecialWeaponComboController::OnPlayerDie(float) { StopAllEffects(); }

// The flag is ignored: getting in and getting out both end the effects.
void SpecialWeaponComboController::OnPlayerEnterVehicle(bool) { StopAllEffects(); }

// Calls StopEffect on effects that may not be running, so an effect's stop must tolerate that.
void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers)
        for (const Engine::Ref<BaseComboEffect>& ref : trigger.ComboEffects)
            if (BaseComboEffect* effect = ref.get()) effect->StopEffect();
}

// Replaces any lock already running, even with one that ends sooner.
void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    comboAllowed = false;
    stopCDTime = Now() + cooldown;
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // Zero means no timed lock, so a controller whose comboAllowed was switched off directly stays
    // off.
    if (stopCDTime == 0.f || Now() < stopCDTime) return;
    stopCDTime = 0.f;
    comboAllowed = true;
    if (ComboManager* manager = ComboManager::Instance()) {
        // Kills made during the lock were still counted by the manager; clearing them makes the
        // next one count as 1.
        manager->ResetWeaponCombo();
        manager->UpdateComboMeter(0, {}, true);
    }
}

} // namespace Game
