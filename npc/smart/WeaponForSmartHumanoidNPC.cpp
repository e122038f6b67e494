/*
 * Lends a pooled set of weapons to an NPC's weapon controller and takes it back. Init prepares the
 * weapons, hangs the two placeholders on the NPC's hands and adds the weapons to the controller's
 * list; DeInit undoes this, so the two calls should come in pairs. The weapon list and the
 * starting reserves share one index and are built once, on the first preparation.
 */
#include "npc/smart/WeaponForSmartHumanoidNPC.h"

#include "combat/Weapon.h"
#include "npc/BaseNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/smart/NpcWeaponAccess.h"
#include "npc/smart/SmartHumanoidWeaponController.h"

namespace Game {

std::vector<Weapons::Weapon*> WeaponForSmartHumanoidNPC::WeaponsAmongChildren() const {
    return gameObject().GetComponentsInChildren<Weapons::Weapon>(true);
}

// The first call records the weapons and their reserves; a later one puts those reserves back, so
// a case whose gun went from 90 rounds to 10 is handed out with 90 again. Both ways end with the
// weapons switched off.
void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    if (!found) {
        found = true;
        weaponsInCase.clear();
        weaponsStartAmmo.clear();
        for (Weapons::Weapon* weapon : WeaponsAmongChildren()) {
            weaponsInCase.emplace_back(weapon);
            // A weapon that isn't ranged still gets an entry, 0, because the restoring loop looks
            // up reserves by the weapon's index.
            weaponsStartAmmo.push_back(NpcWeapons::IsRanged(*weapon) ? NpcWeapons::ReserveOutOfCartridge(*weapon) : 0);
        }
    } else {
        for (size_t i = 0; i < weaponsInCase.size(); ++i)
            if (Weapons::Weapon* weapon = weaponsInCase[i].get(); weapon && NpcWeapons::IsRanged(*weapon))
                NpcWeapons::SetReserveOutOfCartridge(*weapon, weaponsStartAmmo[i]);
    }
    for (const auto& weapon : weaponsInCase)
        if (weapon) weapon->gameObject().SetActive(false);
}

void WeaponForSmartHumanoidNPC::MovePlaceholder(Engine::SceneObject* placeHolder, Engine::SceneObject* toTransform) {
    if (!placeHolder || !toTransform) return;
    // The local pose is read before the change of parent and written back after it, so the
    // placeholder keeps the same offset from whatever now holds it.
    const Engine::Vector3 p = placeHolder->transform().localPosition();
    const Engine::Quaternion q = placeHolder->transform().localRotation();
    placeHolder->transform().SetParent(&toTransform->transform(), false);
    placeHolder->transform().SetLocalPosition(p);
    placeHolder->transform().SetLocalRotation(q);
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parent) {
    // Must come before the placeholders move: a weapon hanging under one would no longer be among
    // the case's children when they are searched.
    WeaponsInitialize();
    if (const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.get()) {
        MovePlaceholder(RightHandWeaponPlaceholder.get(), links->RightHand.get());
        MovePlaceholder(LeftHandWeaponPlaceholder.get(), links->LeftHand.get());
    }
    currentWeaponController = &parent;
    // Appends, so a second Init without a DeInit between would list the weapons twice.
    parent.Weapons.insert(parent.Weapons.end(), weaponsInCase.begin(), weaponsInCase.end());
}

void WeaponForSmartHumanoidNPC::DeInit() {
    // Empties the controller's whole list. The controller may already be gone, in which case only
    // the placeholders are brought back.
    if (SmartHumanoidWeaponController* parent = currentWeaponController.get()) parent->Weapons.clear();
    currentWeaponController = nullptr;
    MovePlaceholder(RightHandWeaponPlaceholder.get(), &gameObject());
    MovePlaceholder(LeftHandWeaponPlaceholder.get(), &gameObject());
}

} // namespace Game
