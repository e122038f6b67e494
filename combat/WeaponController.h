#pragma once
// A humanoid's weapon holder. For now the type, so set-up records can name it, what the player's values
// call at quit, the weapon in hand the aim casts read, and the attack request of the shooting rhythm;
// the weapons themselves come with the combat work.
#include "combat/Weapon.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class WeaponController : public Engine::Component {
    VANTAGE_COMPONENT("WeaponController")
public:
    // None while the hands are empty.
    Engine::Ref<Weapons::Weapon> CurrentWeapon;

    // De-initialises the weapon in hand. No weapon is ever in hand yet, so there is nothing to do.
    void Deinitialization() {}

    // Asks the weapon in hand for an attack on the next frame; the weapon decides whether one happens.
    // Until weapons attack, the requests are only counted.
    void AttackWithWeapon() {
        if (attackRequests++ == 0) Engine::Log::Info("WeaponController: attacks are asked for before weapons can attack");
    }
    int AttackRequests() const { return attackRequests; }

    template <class B> static void Describe(B& t) { t.Field("CurrentWeapon", &WeaponController::CurrentWeapon); }

private:
    int attackRequests = 0;
};

} // namespace Game
