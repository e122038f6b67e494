/*
 * Keeps the ammunition reserves in step between memory, the shop ledger and the HUD counter. The
 * manager gathers the containers below its own object on first use, and lookups by kind then walk
 * that list. Changes are made in a container's memory and reach the ledger through SaveAmmo, while
 * UpdateAmmo goes the other way and overwrites memory. An unsaved change is therefore lost if a
 * reload comes first.
 */
#include "combat/AmmoManager.h"

#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "items/GameItem.h"
#include "shop/ShopManager.h"

namespace Game::Weapons {

namespace {

const char* AmmoTypeName(AmmoTypes type) {
    switch (type) {
    case AmmoTypes::None: return "None";
    case AmmoTypes::mm9: return "mm9";
    case AmmoTypes::Magnum357: return "Magnum357";
    case AmmoTypes::NATO556mm: return "NATO556mm";
    case AmmoTypes::mm762: return "mm762";
    case AmmoTypes::cal12: return "cal12";
    case AmmoTypes::Rocket: return "Rocket";
    case AmmoTypes::HomingRocket: return "HomingRocket";
    case AmmoTypes::Grenade: return "Grenade";
    case AmmoTypes::Battery: return "Battery";
    case AmmoTypes::HVBattery: return "HVBattery";
    }
    return "Unknown";
}

// The gun in the default hero's hand.
RangedWeapon* HeroGunInHand() {
    // Null when the manager, the controller or the weapon is absent, and also when the weapon held
    // is not a RangedWeapon, so callers need just one check.
    PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->DefaultWeaponController.get() : nullptr;
    return weapons ? dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon.get()) : nullptr;
}

} // namespace

// --- containers -------------------------------------------------------------------------------------------

AmmoTypes JointAmmoContainer::Type() const {
    // A container without an item reports None, so GetContainer(None) can return such a container.
    const Items::GameItemAmmo* item = GameItemAmmo.get();
    return item ? item->AmmoType : AmmoTypes::None;
}

void JointAmmoContainer::SaveAmmo() {
    // Goes through the virtual GetAmmoCount, so a subclass saves the amount it reports rather than
    // the ammoCount field.
    if (const Items::GameItemAmmo* item = GameItemAmmo.get()) Shop::ShopManager::SetBoughtItemValue(item->ID, GetAmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    const Items::GameItemAmmo* item = GameItemAmmo.get();
    if (!item) return;
    ammoCount = Shop::ShopManager::GetBoughtItemsAmount(item->ID, false);
    PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->DefaultWeaponController.get() : nullptr;
    RangedWeapon* gun = HeroGunInHand();
    // The text is redrawn only if the gun in hand draws on this very container; reloading another
    // kind leaves the HUD alone.
    if (weapons && gun && gun->AmmoContainer.get() == this) weapons->UpdateAmmoText(*gun);
}

void EnergyAmmoContainer::OnCreate() {
    if (!IsPlayer) return;
    PlayerManager* players = PlayerManager::Instance();
    // The hero is looked up only here. If none exists at this moment, a player container reports 0
    // from then on.
    staminaOwner = players ? players->Player.get() : nullptr;
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return ammoCount;
    const auto* hero = dynamic_cast<const Game::Player*>(staminaOwner.get());
    // The cast drops the fraction, so stamina of 37.9 counts as 37 rounds.
    return hero ? static_cast<int>(hero->stats.stamina.Current) : 0;
}

// --- the manager ------------------------------------------------------------------------------------------

AmmoManager::~AmmoManager() {
    // The check keeps a dying manager from unregistering another one that has since taken its
    // place.
    if (instance_ == this) instance_ = nullptr;
    IAmmoService::ClearInstance(this);
}

AmmoManager* AmmoManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current()) {
            // A failed search leaves instance_ null, so the next call searches again.
            instance_ = rt->scene().FindObjectOfType<AmmoManager>(true);
            if (instance_) IAmmoService::SetInstance(instance_);
        }
    return instance_;
}

void AmmoManager::OnCreate() {
    instance_ = this;
    IAmmoService::SetInstance(this);
}

void AmmoManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    IAmmoService::ClearInstance(this);
}

void AmmoManager::Init() {
    // Set before the loop, so a call that comes back through EnsureInit while containers reload
    // does not start a second pass.
    inited = true;
    std::vector<JointAmmoContainer*> found;
    gameObject().GetComponentsInChildren<JointAmmoContainer>(found, true);
    for (JointAmmoContainer* container : found) {
        bool listed = false;
        // Init is public and may run again; this check keeps a container from being listed twice.
        for (const auto& ref : ammoContainers) listed = listed || ref.get() == container;
        if (!listed) ammoContainers.emplace_back(container);
        container->UpdateAmmo();
    }
}

JointAmmoContainer* AmmoManager::GetContainer(AmmoTypes neededType) {
    EnsureInit();
    for (const auto& ref : ammoContainers)
        if (JointAmmoContainer* container = ref.get(); container && container->Type() == neededType) return container;
    return nullptr;
}

void AmmoManager::RefreshHeroCounter(AmmoTypes type) {
    RangedWeapon* gun = HeroGunInHand();
    if (!gun || gun->AmmoType != type) return;
    if (PlayerManager* players = PlayerManager::Instance())
        if (WeaponController* weapons = players->DefaultWeaponController.get()) weapons->UpdateAmmoText(*gun);
}

void AmmoManager::AddAmmo(AmmoTypes neededType) {
    EnsureInit();
    // None has to stop here, because the lookup below could match a container that has no item.
    if (neededType == AmmoTypes::None) return;
    if (JointAmmoContainer* container = GetContainer(neededType)) {
        const Items::GameItemAmmo* item = container->GameItemAmmo.get();
        // With 30 rounds in reserve and a stack of 60, the container goes to 90 and that total is
        // saved. A container without an item gains 0.
        container->SetAmmoCount(container->AmmoCount() + (item ? item->ShopVariables.PerStackAmount : 0));
        // Saved at once: a purchase of the same kind reloads the ledger, and a quit would lose it.
        container->SaveAmmo();
    }
    RefreshHeroCounter(neededType);
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType) {
    if (JointAmmoContainer* container = GetContainer(neededType)) container->UpdateAmmo();
}

void AmmoManager::UpdateAllAmmo() {
    EnsureInit();
    for (const auto& ref : ammoContainers)
        if (JointAmmoContainer* container = ref.get()) container->UpdateAmmo();
}

void AmmoManager::AddContainer(Items::GameItemAmmo& incAmmoItem) {
    EnsureInit();
    for (const auto& ref : ammoContainers) {
        JointAmmoContainer* container = ref.get();
        const Items::GameItemAmmo* item = container ? container->GameItemAmmo.get() : nullptr;
        // Matched by item ID, not by kind, so a different item of the same kind does not top up
        // this container.
        if (item && item->ID == incAmmoItem.ID) {
            container->SetAmmoCount(container->AmmoCount() + incAmmoItem.ShopVariables.PerStackAmount);
            return;
        }
    }
    CreateContainer(incAmmoItem);
}

void AmmoManager::CreateContainer(Items::GameItemAmmo& incAmmoItem) {
    EnsureInit();
    // Keeps to one container per kind, since GetContainer would never reach a second one.
    if (GetContainer(incAmmoItem.AmmoType)) return;
    Engine::SceneObject* holder = scene().CreateObject(AmmoTypeName(incAmmoItem.AmmoType), &gameObject());
    auto* container = holder->AddComponent<JointAmmoContainer>();
    // The item must be set before UpdateAmmo below, which returns at once without one.
    container->GameItemAmmo = &incAmmoItem;
    container->SetAmmoCount(incAmmoItem.ShopVariables.PerStackAmount);
    // A stored reserve wins over the starting stack, so the first reload never writes one stack over it.
    if (Shop::ShopManager::BoughtItemsCoins().count(incAmmoItem.ID))
        container->UpdateAmmo();
    ammoContainers.emplace_back(container);
}

} // namespace Game::Weapons
