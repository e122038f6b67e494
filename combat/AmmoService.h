#pragma once
// What the hero needs of the ammunition manager: one more stack of a kind. The manager registers itself
// here while it lives.
#include "combat/WeaponTypes.h"

namespace Game::Weapons {

class IAmmoService {
public:
    virtual ~IAmmoService() = default;
    // Nothing for None; otherwise one stack of that kind.
    virtual void AddAmmo(AmmoTypes neededType) = 0;

    static IAmmoService* Instance() { return instance_; }
    static void SetInstance(IAmmoService* service) { instance_ = service; }
    static void ClearInstance(IAmmoService* service) {
        if (instance_ == service) instance_ = nullptr;
    }

private:
    static inline IAmmoService* instance_ = nullptr;
};

} // namespace Game::Weapons
