#pragma once
// A gun that fires on its holder's stamina: the hero's shots each cost stamina and the cartridge is what
// his stamina pays for; in anyone else's hands it never runs dry. It never reloads and never offers help.
#include "combat/RangedWeapon.h"

namespace Game::Weapons {

class EnergyAmmoRangedWeapon : public RangedWeapon {
    VANTAGE_COMPONENT("EnergyAmmoRangedWeapon")
public:
    float EnergyPerShot = 1.f;

    int AmmoInCartridgeCount() const override;
    void SetAmmoInCartridgeCount(int count) override { ammoInCartridgeCount = count; }
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    void DeInit() override {}
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
    // Stamina is not reloaded: a reload asked for (the R key) does nothing.
    void CheckRecharge() override {}
    // The HUD counter follows the hero's stamina, which refills on its own.
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        RangedWeapon::Describe(t);
        t.Field("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
    }

private:
    int shownCount = -1;
};

// Whether the owner's aim (the crosshair for the hero, straight ahead for others) rests on a friend
// within the distance: guns hold their fire then.
bool AimsAtFriendly(const RangedWeapon& weapon, const HitEntity& owner, bool isHero, float distance);

} // namespace Game::Weapons
