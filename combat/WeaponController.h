#pragma once
// The hero's weapons: a fixed set of typed slots filled from the loadout, the weapon in hand, the pending
// attack request, and the glue that turns a weapon's hit reports into damage, plays its sounds, kicks the
// camera on a shot and keeps the HUD's ammunition counter and weapon icon current. A second, flat list of
// weapons switches in turn or by archetype.
#include <string>
#include <vector>

#include "combat/RangedWeapon.h"
#include "combat/Weapon.h"
#include "combat/WeaponHolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/GameItem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"


namespace Game {

class Player;
class HitEntity;

namespace Weapons {

class MeleeWeapon;

struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    // The template of the equipped weapon; none for an empty slot.
    Engine::Ref<Weapon> WeaponPrefab;
    // The live weapon taken from the pool for it.
    Engine::Ref<Weapon> WeaponInstance;
    // Where on the body the weapon is held.
    Engine::Ref<Engine::SceneObject> Placeholder;
    // The slot opens once this item is bought.
    Engine::Ref<Items::GameItem> BuyToUnlock;

    bool Available() const;

    template <class B> static void Describe(B& t) {
        t.Field("WeaponSlotType", &WeaponSlot::WeaponSlotType);
        t.Field("WeaponPrefab", &WeaponSlot::WeaponPrefab);
        t.Field("Placeholder", &WeaponSlot::Placeholder);
        t.Field("BuyToUnlock", &WeaponSlot::BuyToUnlock);
    }
};

struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    // No equip, unequip or slot choice while set.
    bool Locked = false;

    bool SlotIsEmpty(int index) const { return WeaponInSlot(index) == nullptr; }
    Weapon* WeaponInSlot(int index) const;
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes wantedType);
    // The lowest open, empty slot of the kind or a universal one; -1 when there is none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const;

    template <class B> static void Describe(B& t) {
        t.Field("Slots", &WeaponSet::Slots);
        t.Field("Locked", &WeaponSet::Locked);
    }
};

} // namespace Weapons

class WeaponController : public Engine::Component, public Weapons::IWeaponHolder {
    VANTAGE_COMPONENT("WeaponController")
public:
    static constexpr int MeleeSlotIndex = 1;
    static constexpr const char* FistsName = "Fists";

    bool DebugLog = false;
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Ref<HitEntity> Owner;
    Engine::Ref<Engine::Text> AmmoText;
    Engine::Ref<Engine::Image> WeaponImage;
    std::vector<Engine::Ref<Weapons::Weapon>> Weapons;
    Weapons::WeaponSet WeaponSet;
    // The weapon in hand; none while the hands are empty.
    Engine::Ref<Weapons::Weapon> CurrentWeapon;

    ~WeaponController() override;

    // Set-up.
    void Initialization();
    void Deinitialization();
    void OnExitToMenu();
    void UpdatePlayerStats() override;
    // Slots whose loadout entry names a weapon item take that weapon; an entry of 0 empties the slot.
    void ApplyLoadout();

    // Slots.
    void ChooseSlot(int slotIndex);
    void ActivateFists() override;
    int EquipWeapon(Items::GameItemWeapon& weaponItem, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    static Weapons::WeaponSlotTypes GetTargetSlot(const Weapons::Weapon& incWeapon);
    bool WeaponSlotIsEmpty(int targetSlotIndex) const;
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    int CurrentSlotIndex() const { return currentSlotIndex; }
    // The next (or previous) slot holding a weapon, in turn.
    void ChooseNextSlot(bool forward);

    // The flat list.
    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    Weapons::Weapon* GetWeapon(const std::string& name);
    Weapons::Weapon* GetWeapon(int index);
    bool ActivateWeaponByType(Weapons::WeaponArchetype archetype) override;
    void AddWeaponInList(Weapons::Weapon& weapon);
    void RemoveWeaponFromList(Weapons::Weapon& weapon);

    // The weapon in hand.
    void InitWeapon();
    void DeInitWeapon(Weapons::Weapon* weapon);
    void HideWeapon() override;
    void ShowWeapon() override;
    bool CheckIsThisWeaponControllerWeapon(const Weapons::Weapon* weapon) const;
    void CheckReloadOnWakeUp() override;
    void UpdateAmmoText() override;
    void UpdateAmmoText(Weapons::RangedWeapon& weapon);
    // A manual reload of the gun in hand.
    void Reload();

    // Attacks.
    void Attack() override;
    void Attack(HitEntity* entity) override;
    void Attack(const Engine::Vector3& direction) override;
    // Runs the recorded request on the next frame.
    void AttackWithWeapon();
    void InvokedAttack();
    void MeleeWeaponAttack(int attackState);
    int AttackRequests() const { return attackRequests; }
    const Weapons::AttackTargetParameters& PendingAttack() const { return attackTargetParameters; }

    // The handlers the weapon in hand reports to.
    void OverallWeaponAttackEvent(Weapons::Weapon& weapon);
    void InflictDamageEvent(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                            const Engine::Vector3& hitVector, float defenceReduction);
    void AmmoChanged(Weapons::Weapon& weapon);
    void OverallRechargeStartedEvent(Weapons::Weapon& weapon);
    void MakeShotFireKick(float kickPower);

    float MeleeDamageMultiplier() const { return meleeWeaponDamageMultipler; }

    // The weapon-holder view the body reads.
    Weapons::WeaponArchetype CurrentArchetype() const override;
    std::string CurrentWeaponName() const override;
    bool CurrentIsOnCooldown() const override;
    Weapons::RangedWeaponType CurrentRangedType() const override;
    int CurrentAmmoCount() const override;
    Weapons::AmmoTypes CurrentAmmoType() const override;
    RangedAttackState CurrentRangedAttackState() const override;
    Weapons::MeleeWeaponType CurrentMeleeType() const override;
    MeleeAttackState CurrentMeleeAttackState() const override;
    bool CurrentUsesEnergyAmmo() const override;
    Engine::Vector2 CurrentAimOffset() const override;

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &WeaponController::DebugLog);
        t.Field("AudioSource", &WeaponController::AudioSource);
        t.Field("AmmoText", &WeaponController::AmmoText);
        t.Field("WeaponImage", &WeaponController::WeaponImage);
        t.Field("Weapons", &WeaponController::Weapons);
        t.Field("WeaponSet", &WeaponController::WeaponSet);
        t.Field("CurrentWeapon", &WeaponController::CurrentWeapon);
        t.Operation("ActivateFists", &WeaponController::ActivateFists);
        t.Operation("ChooseSlot", &WeaponController::ChooseSlot);
        t.Operation("Reload", &WeaponController::Reload);
        t.Operation("InvokedAttack", &WeaponController::InvokedAttack);
    }

private:
    bool IsHero() const;
    Weapons::RangedWeapon* CurrentRanged() const;
    Weapons::MeleeWeapon* CurrentMelee() const;
    void SetAmmoTextShown(bool shown);
    Engine::Routine NextFrameAttack();

    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    Weapons::AttackTargetParameters attackTargetParameters;
    Engine::Ref<Game::Player> player;
    float meleeWeaponDamageMultipler = 1.f;
    int attackRequests = 0;
    std::string shownImage;
    bool exitSubscribed = false;
};

} // namespace Game
