/*
 * Has the ammunition manager, if there is one, make a container for each ammunition item created.
 */
#include "items/GameItem.h"

#include "combat/AmmoManager.h"

namespace Game::Items {

void GameItemAmmo::OnCreate() {
    if (Weapons::AmmoManager* ammo = Weapons::AmmoManager::Instance()) ammo->CreateContainer(*this);
}

} // namespace Game::Items
