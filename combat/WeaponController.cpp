/*
 * Keeps one weapon in hand, drawn either from the slot set or from the flat list, and stands
 * between that weapon and the rest of the game. Slots hold a template and a pooled live instance;
 * changing the template means calling UpdateWeaponSlotPlaceholder to swap the instance. Both ways
 * of switching run DeInitWeapon on the old weapon, set CurrentWeapon, then run InitWeapon, which
 * attaches the handlers. Attacks take two steps: an Attack overload records the request, and
 * InvokedAttack later passes it to whatever is then in hand. Hits come back through
 * InflictDamageEvent.
 */
#include "combat/WeaponController.h"

#include "camera/effects/CameraEffect.h"
#include "camera/effects/EffectManager.h"
#include "character/body/HitEntity.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/MeleeWeapon.h"
#include "core/audio/BaseSoundController.h"
#include "core/pool/PoolManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/GameItem.h"
#include "items/ItemsManager.h"
#include "progression/StatsList.h"
#include "shop/Loadout.h"
#include "shop/ShopManager.h"
#include "ui/game/UIGame.h"

namespace Game {

using namespace Weapons;

// --- slots and the set ------------------------------------------------------------------------------------

bool WeaponSlot::Available() const {
    // A slot with no unlock item is open from the start.
    const Items::GameItem* unlock = BuyToUnlock.get();
    return !unlock || Shop::ShopManager::ItemIsBoughtAlredy(*unlock);
}

// Returns the template, not the live instance, so a slot can count as filled here while its
// WeaponInstance is still empty. An index out of range reads as an empty slot.
Weapon* WeaponSet::WeaponInSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(Slots.size())) return nullptr;
    return Slots[static_cast<size_t>(index)].WeaponPrefab.get();
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].WeaponSlotType == type) return static_cast<int>(i);
    return -1;
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int i = FirstSlotOfType(type);
    // The pointer leads into the Slots vector, so it must not be kept across a change to the
    // number of slots.
    return i < 0 ? nullptr : &Slots[static_cast<size_t>(i)];
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes wantedType) {
    for (WeaponSlot& slot : Slots)
        if (slot.WeaponSlotType == wantedType && !slot.WeaponPrefab) return &slot;
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const {
    for (size_t i = 0; i < Slots.size(); ++i) {
        const WeaponSlot& slot = Slots[i];
        // Wider in one way and stricter in another than GetEmptySlotOfType: universal slots match
        // too, but a slot whose unlock item is not bought is passed over. If slot 2 is a locked
        // Main and slot 4 an empty Universal, asking for Main gives 4.
        if ((slot.WeaponSlotType == wantedType || slot.WeaponSlotType == WeaponSlotTypes::Universal) &&
            slot.Available() && !slot.WeaponPrefab)
            return static_cast<int>(i);
    }
    return -1;
}

// --- set-up -----------------------------------------------------------------------------------------------

WeaponController::~WeaponController() = default;

bool WeaponController::IsHero() const { return dynamic_cast<Game::Player*>(Owner.get()) != nullptr; }

RangedWeapon* WeaponController::CurrentRanged() const { return dynamic_cast<RangedWeapon*>(CurrentWeapon.get()); }

MeleeWeapon* WeaponController::CurrentMelee() const { return dynamic_cast<MeleeWeapon*>(CurrentWeapon.get()); }

// The order matters: the loadout is loaded first, then the slots get live instances, then the
// fists are drawn from those instances, and the stats come last because they are written into the
// melee slot's instance.
void WeaponController::Initialization() {
    player = GetComponent<Game::Player>();
    // The stored loadout is loaded just for an object that carries a Player; ApplyLoadout below
    // runs for other holders too, with whatever CurrentLoadout then contains.
    if (player) Shop::PlayerStoreProfile::LoadLoadout();
    // The authored weapons take their places before the fists go in hand.
    for (size_t i = 0; i < WeaponSet.Slots.size(); ++i)
        if (WeaponSet.Slots[i].WeaponPrefab && !WeaponSet.Slots[i].WeaponInstance)
            UpdateWeaponSlotPlaceholder(static_cast<int>(i));
    ApplyLoadout();
    ActivateFists();
    // IsHero is decided by Owner, so it answers false until this line has run; checks that depend
    // on it must stay below.
    Owner = GetComponent<HitEntity>();
    if (!Owner) Engine::Log::Error("Can't find owner!", gameObject().name());
    if (IsHero() && !AmmoText) Engine::Log::Error("AmmoText is not set", gameObject().name());
    if (auto* sound = GetComponent<BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    // The fists were put in hand before the owner was known.
    if (Weapon* fists = CurrentWeapon.get()) fists->Init(Owner.get());
    // The flag keeps a second Initialization from adding the handler twice. When there is no
    // UIGame yet it stays false, so a later Initialization can still subscribe.
    if (!exitSubscribed)
        if (UIGame* screen = UIGame::Instance()) {
            // The subscription ends with this controller.
            screen->OnExitInMenu.Add([this] { OnExitToMenu(); }, this);
            exitSubscribed = true;
        }
    UpdatePlayerStats();
}

// Brings the slots in line with the loadout. A missing entry leaves the authored weapon, an ID
// that resolves to a weapon template replaces it, and 0 returns the live instance to the pool and
// clears the slot.
void WeaponController::ApplyLoadout() {
    const Shop::Loadout& loadout = Shop::PlayerStoreProfile::CurrentLoadout;
    Items::ItemsManager* items = Items::ItemsManager::Instance();
    for (size_t i = 0; i < WeaponSet.Slots.size(); ++i) {
        WeaponSlot& slot = WeaponSet.Slots[i];
        auto entry = loadout.Weapons.find(Shop::Loadout::KeyFromWeaponSlot(static_cast<int>(i)));
        if (entry == loadout.Weapons.end()) continue;
        Weapon* prefab = nullptr;
        if (entry->second != 0 && items)
            if (auto* item = dynamic_cast<Items::GameItemWeapon*>(items->GetItem(entry->second)))
                if (Engine::SceneObject* weaponTemplate = item->Weapon.get()) prefab = weaponTemplate->GetComponent<Weapon>();
        if (entry->second != 0 && !prefab) continue; // an item this scene does not carry keeps the authored one
        // The slot already has this template, so its live instance is kept rather than swapped for
        // another from the pool.
        if (slot.WeaponPrefab.get() == prefab) continue;
        slot.WeaponPrefab = prefab;
        if (prefab) {
            UpdateWeaponSlotPlaceholder(static_cast<int>(i));
        } else if (Weapon* old = slot.WeaponInstance.get()) {
            if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(old);
            slot.WeaponInstance = nullptr;
        }
    }
}

void WeaponController::Deinitialization() {
    // Lighter than DeInitWeapon: the weapon stays active, stays in hand and keeps its attack and
    // damage handlers.
    if (Weapon* weapon = CurrentWeapon.get()) weapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    PlayerManager* players = PlayerManager::Instance();
    // Several controllers may hear the exit event; the one PlayerManager names as default
    // responds.
    if (players && players->DefaultWeaponController.get() == this) Deinitialization();
}

// Refreshes the melee multiplier that InflictDamageEvent applies and passes the hero's stats to
// the weapon in the melee slot. Without a Player, or for a transformer, the multiplier keeps its
// value, which starts at 1. It must run again whenever the melee instance is replaced, as
// EquipWeapon does.
void WeaponController::UpdatePlayerStats() {
    Game::Player* hero = player.get();
    if (!hero || hero->IsTransformer) return;
    meleeWeaponDamageMultipler = hero->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    if (MeleeSlotIndex < static_cast<int>(WeaponSet.Slots.size()))
        if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[MeleeSlotIndex].WeaponInstance.get()))
            melee->UpdateStats(hero);
}

// --- the weapon in hand -----------------------------------------------------------------------------------

void WeaponController::SetAmmoTextShown(bool shown) {
    if (Engine::Text* text = AmmoText.get()) text->gameObject().SetActive(shown);
}

// Makes CurrentWeapon ready for use: icon, activation, owner, handlers and ammunition counter.
// Whoever changes CurrentWeapon must run DeInitWeapon on the old one first, because this method
// knows nothing of it.
void WeaponController::InitWeapon() {
    Weapon* weapon = CurrentWeapon.get();
    if (!weapon) return;
    if (Engine::Image* icon = WeaponImage.get()) {
        icon->SetSprite(nullptr);
        icon->spritePath = weapon->image;
    }
    // Remembered so that ActivateFists can tell, on a locked set, whether the weapon in hand is
    // the one last shown.
    shownImage = weapon->image;
    weapon->gameObject().SetActive(true);
    weapon->Init(Owner.get());
    // The handlers capture this controller, so they must not stay on a weapon that outlives it;
    // DeInitWeapon clears these two.
    weapon->PerformAttackEvent = [this](Weapon& w) { OverallWeaponAttackEvent(w); };
    weapon->InflictDamageEvent = [this](Weapon& w, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                                        const Engine::Vector3& hitVector, float defenceReduction) {
        InflictDamageEvent(w, owner, victim, hitPos, hitVector, defenceReduction);
    };
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    // An energy cost of zero marks a gun fed by cartridges, the kind that has a count to display.
    // Energy guns and melee weapons hide the counter.
    if (ranged && ranged->EnergyCost == 0.f) {
        ranged->AmmoChangedEvent = [this](Weapon& w) { AmmoChanged(w); };
        ranged->RechargeStartedEvent = [this](Weapon& w) { OverallRechargeStartedEvent(w); };
        SetAmmoTextShown(true);
        UpdateAmmoText(*ranged);
    } else {
        SetAmmoTextShown(false);
    }
}

void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (!weapon) return;
    // Cleared before DeInit, so an attack or hit the weapon might raise while shutting down no
    // longer reaches this controller.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    SetAmmoTextShown(false);
    weapon->gameObject().SetActive(false);
}

void WeaponController::HideWeapon() {
    if (Weapon* weapon = CurrentWeapon.get()) weapon->gameObject().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (Weapon* weapon = CurrentWeapon.get()) weapon->gameObject().SetActive(true);
}

bool WeaponController::CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const {
    return weapon && CurrentWeapon.get() == weapon;
}

void WeaponController::CheckReloadOnWakeUp() {
    // Goes straight to RechargeFinish instead of asking CheckRecharge as Reload does, and leaves a
    // gun with rounds still loaded untouched.
    if (RangedWeapon* ranged = CurrentRanged(); ranged && ranged->IsCartridgeEmpty()) ranged->RechargeFinish();
}

void WeaponController::UpdateAmmoText() {
    if (RangedWeapon* ranged = CurrentRanged()) UpdateAmmoText(*ranged);
}

void WeaponController::UpdateAmmoText(RangedWeapon& weapon) {
    // The counter belongs to the hero's HUD, so other holders must not write to it.
    if (!IsHero()) return;
    if (Engine::Text* text = AmmoText.get()) text->text = weapon.AmmoCountText();
}

void WeaponController::Reload() {
    if (RangedWeapon* ranged = CurrentRanged(); ranged && ranged->EnergyCost == 0.f) ranged->CheckRecharge();
}

// --- slots ------------------------------------------------------------------------------------------------

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    if (slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    DeInitWeapon(CurrentWeapon.get());
    CurrentWeapon = WeaponSet.Slots[static_cast<size_t>(slotIndex)].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
}

void WeaponController::ChooseNextSlot(bool forward) {
    const int count = static_cast<int>(WeaponSet.Slots.size());
    for (int step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. With 4
        // slots, current 0 and going back one step: -1 % 4 is -1, plus 4 is 3, and 3 % 4 is 3. The
        // loop stops before count steps, so it never returns to the current slot.
        const int index = ((currentSlotIndex + (forward ? step : -step)) % count + count) % count;
        if (WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance) {
            ChooseSlot(index);
            return;
        }
    }
}

void WeaponController::ActivateFists() {
    // A locked set keeps its weapon in hand. It is set up again if its image differs from the one
    // last shown, which happens when CurrentWeapon was replaced without InitWeapon.
    if (WeaponSet.Locked) {
        const Weapon* weapon = CurrentWeapon.get();
        if (weapon && shownImage != weapon->image) InitWeapon();
        return;
    }
    DeInitWeapon(CurrentWeapon.get());
    // The fists live in the first slot of type None. With no such slot the hands are left empty.
    // currentSlotIndex is not touched, so ChooseNextSlot goes on from the last chosen slot.
    WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    CurrentWeapon = fists ? fists->WeaponInstance : Engine::Ref<Weapon>();
    InitWeapon();
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& incWeapon) {
    switch (incWeapon.Type) {
    case WeaponTypes::None: return WeaponSlotTypes::None;
    case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
    case WeaponTypes::Pistol:
    case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
    case WeaponTypes::Rifle:
    case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
    case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // Reached for a type the switch does not list, which then goes to a universal slot.
    return WeaponSlotTypes::Universal;
}

bool WeaponController::WeaponSlotIsEmpty(int targetSlotIndex) const {
    if (targetSlotIndex < 0 || targetSlotIndex >= static_cast<int>(WeaponSet.Slots.size())) return true;
    return !WeaponSet.Slots[static_cast<size_t>(targetSlotIndex)].WeaponPrefab;
}

// Replaces the slot's live weapon with one from the pool that matches WeaponPrefab. The index is
// not checked, so callers must pass a valid one. Without a pool the slot is left as it was; with
// an empty template it ends with no instance.
void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    if (Weapon* old = slot.WeaponInstance.get()) {
        // The old instance is about to go back to the pool, where it can be handed out again, so
        // the hand must let go of it first.
        if (CurrentWeapon.get() == old) CurrentWeapon = nullptr;
        pool.ReturnToPool(old);
    }
    slot.WeaponInstance = nullptr;
    Weapon* prefab = slot.WeaponPrefab.get();
    if (!prefab) return;
    Weapon* instance = pool.GetFromPool<Weapon>(*prefab);
    if (!instance) return;
    // A slot with no placeholder mounts its weapon on the controller's own object.
    Engine::Transform* mount = slot.Placeholder ? &slot.Placeholder->transform() : &transform();
    Engine::Transform& node = instance->transform();
    node.SetParent(mount, false);
    // A pooled weapon may carry the pose of its last use; resetting it lets the mount alone decide
    // where the weapon sits.
    node.SetLocalPose(Engine::Vector3(0.f), Engine::Quaternion(1, 0, 0, 0), Engine::Vector3(1.f));
    slot.WeaponInstance = instance;
    // Waits inactive in its slot until InitWeapon activates it.
    instance->gameObject().SetActive(false);
}

// Puts the item's weapon in the slot and returns the item ID the loadout held there before: 0 if
// there was none, -1 if the set is locked or the index is out of range. A temporary weapon enters
// the loadout in memory but is not saved by this call.
int WeaponController::EquipWeapon(Items::GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return -1;
    const std::string key = Shop::Loadout::KeyFromWeaponSlot(slotIndex);
    // If the slot may be in hand, the fists come out first, so its weapon goes through
    // DeInitWeapon before the pool takes it back.
    if (slotIndex == currentSlotIndex) ActivateFists();
    auto& weapons = Shop::PlayerStoreProfile::CurrentLoadout.Weapons;
    const int previous = weapons.count(key) ? weapons[key] : 0;
    weapons[key] = weaponItem.ID;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    Engine::SceneObject* weaponTemplate = weaponItem.Weapon.get();
    slot.WeaponPrefab = weaponTemplate ? weaponTemplate->GetComponent<Weapon>() : nullptr;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // Must follow the placeholder update, since the flag is set on the new live instance and not
    // on the template.
    if (auto* ranged = dynamic_cast<RangedWeapon*>(slot.WeaponInstance.get())) ranged->IsFiniteAmmo = !temporary;
    if (dynamic_cast<MeleeWeapon*>(slot.WeaponInstance.get())) UpdatePlayerStats();
    if (!temporary) Shop::PlayerStoreProfile::SaveLoadout();
    const Weapon* inHand = CurrentWeapon.get();
    // The new weapon is drawn at once just when the hands are empty or hold a weapon of type None,
    // such as the fists; otherwise the current weapon stays out.
    if (!inHand || inHand->Type == WeaponTypes::None) ChooseSlot(slotIndex);
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    // Writes 0 rather than erasing the key: a missing entry would bring the authored weapon back
    // at the next ApplyLoadout, while 0 keeps the slot empty.
    Shop::PlayerStoreProfile::CurrentLoadout.Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)] = 0;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    slot.WeaponPrefab = nullptr;
    if (Weapon* instance = slot.WeaponInstance.get())
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(instance);
    slot.WeaponInstance = nullptr;
    Shop::PlayerStoreProfile::SaveLoadout();
}

// --- the flat list ----------------------------------------------------------------------------------------

void WeaponController::SwitchWeapon(bool right) {
    const int count = static_cast<int>(Weapons.size());
    if (count < 2) return;
    // Stepping past the end is left to GetWeapon's remainder, while stepping below zero is
    // corrected here. With 3 weapons, left from 0 gives -1 and then 2; right from 2 gives 3, which
    // GetWeapon turns into 0.
    int index = right ? currentWeaponIndex + 1 : currentWeaponIndex - 1;
    while (index < 0) index += count;
    InitWeapon(index);
}

void WeaponController::InitWeapon(int index) {
    DeInitWeapon(CurrentWeapon.get());
    GetWeapon(index);
    InitWeapon();
}

// Besides returning the weapon it sets CurrentWeapon and currentWeaponIndex, without running any
// set-up; InitWeapon(int) is the full switch. The index may exceed the list size but must not be
// negative, since the remainder would be negative too.
Weapon* WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return nullptr;
    currentWeaponIndex = index % static_cast<int>(Weapons.size());
    CurrentWeapon = Weapons[static_cast<size_t>(currentWeaponIndex)];
    return CurrentWeapon.get();
}

Weapon* WeaponController::GetWeapon(const std::string& name) {
    for (const auto& ref : Weapons)
        if (Weapon* weapon = ref.get(); weapon && weapon->gameObject().name() == name) return weapon;
    // An unknown name yields the first weapon in the list, so a result that is not null does not
    // prove the name was found.
    return Weapons.empty() ? nullptr : Weapons.front().get();
}

// Draws the first weapon of the archetype and reports whether one was found. Lists shorter than
// two are refused, even when their single weapon would match.
bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() < 2) return false;
    for (size_t i = 0; i < Weapons.size(); ++i) {
        Weapon* weapon = Weapons[i].get();
        if (!weapon || weapon->Archetype != archetype) continue;
        if (archetype == WeaponArchetype::Ranged) {
            auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
            // A gun without ammunition is passed over in favour of a later one: with an empty
            // rifle at 0 and a loaded pistol at 1, asking for Ranged draws the pistol.
            if (!ranged || ranged->AmmoCount() <= 0) continue;
        }
        InitWeapon(static_cast<int>(i));
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Weapon& weapon) {
    // Compared by address, so the same weapon is listed once, while two weapons of the same kind
    // may both be present.
    for (const auto& ref : Weapons)
        if (ref.get() == &weapon) return;
    Weapons.emplace_back(&weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& weapon) {
    for (size_t i = 0; i < Weapons.size(); ++i)
        if (Weapons[i].get() == &weapon) {
            // Comes before the erase because ActivateWeaponByType refuses a list shorter than two.
            // With a gun and a blade, erasing the gun first would leave one entry and the blade
            // would not be drawn.
            ActivateWeaponByType(WeaponArchetype::Melee);
            Weapons.erase(Weapons.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// --- attacks ----------------------------------------------------------------------------------------------

void WeaponController::Attack() {
    if (!CurrentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity* entity) {
    if (!CurrentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(const Engine::Vector3& direction) {
    if (!CurrentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackWithWeapon() {
    ++attackRequests;
    StartRoutine(NextFrameAttack());
}

Engine::Routine WeaponController::NextFrameAttack() {
    // The weapon and the request are read after this wait, so a change made in the meantime
    // decides what is fired and how.
    co_await Engine::NextFrame{};
    InvokedAttack();
}

// Runs the recorded request against the weapon now in hand. The request is not cleared, so another
// call repeats it until an Attack overload replaces it. After Initialization the method is None,
// which ends in the error branch until a first attack is recorded.
void WeaponController::InvokedAttack() {
    Weapon* weapon = CurrentWeapon.get();
    if (!weapon) return;
    HitEntity* owner = Owner.get();
    switch (attackTargetParameters.AttackMethod) {
    case AttackMethod::Attack: weapon->Attack(owner); break;
    case AttackMethod::AttackByDirection: weapon->Attack(owner, attackTargetParameters.Direction); break;
    case AttackMethod::AttackEntity: weapon->Attack(owner, attackTargetParameters.Victim.get()); break;
    default: Engine::Log::Error("Unsupported attack method!", gameObject().name()); break;
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    // Does nothing when the weapon in hand is not a melee weapon.
    if (MeleeWeapon* melee = CurrentMelee()) melee->MeleeAttack(attackState);
}

// --- the handlers -----------------------------------------------------------------------------------------

void WeaponController::OverallWeaponAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource.get());
    // The camera kick is for ranged weapons, and MakeShotFireKick narrows it further to the hero.
    if (auto* ranged = dynamic_cast<RangedWeapon*>(&weapon)) MakeShotFireKick(ranged->FireKickPower);
}

void WeaponController::InflictDamageEvent(Weapon& weapon, HitEntity* owner, HitEntity* victim,
                                          const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                                          float defenceReduction) {
    if (!victim) return;
    // The stat bonus applies to the hero's melee blows alone. With a multiplier of 1.5 and Damage
    // 10, a blade deals 15 in the hero's hands, while a gun deals 10.
    const float multiplier = IsHero() && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1.f;
    victim->OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction, false);
}

void WeaponController::AmmoChanged(Weapon& weapon) {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(&weapon)) UpdateAmmoText(*ranged);
}

void WeaponController::OverallRechargeStartedEvent(Weapon& weapon) {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(&weapon)) ranged->PlayRechargeSound(AudioSource.get());
}

void WeaponController::MakeShotFireKick(float kickPower) {
    if (!IsHero()) return;
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    FireKick* kick = effects->Create<FireKick>();
    // Set before Play, so the kick starts with this weapon's power.
    kick->KickAngle = kickPower;
    kick->Play();
}

// --- the weapon-holder view -------------------------------------------------------------------------------

WeaponArchetype WeaponController::CurrentArchetype() const {
    const Weapon* weapon = CurrentWeapon.get();
    return weapon ? weapon->Archetype : WeaponArchetype::None;
}

std::string WeaponController::CurrentWeaponName() const {
    const Weapon* weapon = CurrentWeapon.get();
    return weapon ? weapon->gameObject().name() : std::string();
}

bool WeaponController::CurrentIsOnCooldown() const {
    const Weapon* weapon = CurrentWeapon.get();
    return weapon && weapon->IsOnCooldown();
}

RangedWeaponType WeaponController::CurrentRangedType() const {
    const RangedWeapon* ranged = CurrentRanged();
    return ranged ? ranged->RangedWeaponType : RangedWeaponType::None;
}

int WeaponController::CurrentAmmoCount() const {
    const RangedWeapon* ranged = CurrentRanged();
    return ranged ? ranged->AmmoCount() : 0;
}

AmmoTypes WeaponController::CurrentAmmoType() const {
    const RangedWeapon* ranged = CurrentRanged();
    return ranged ? ranged->AmmoType : AmmoTypes::None;
}

RangedAttackState WeaponController::CurrentRangedAttackState() const {
    RangedWeapon* ranged = CurrentRanged();
    return ranged ? ranged->GetRangedAttackState() : RangedAttackState::None;
}

MeleeWeaponType WeaponController::CurrentMeleeType() const {
    const MeleeWeapon* melee = CurrentMelee();
    // Hand is also the answer for empty hands or a gun, so check CurrentArchetype to tell those
    // cases apart.
    return melee ? melee->MeleeType : MeleeWeaponType::Hand;
}

MeleeAttackState WeaponController::CurrentMeleeAttackState() const {
    MeleeWeapon* melee = CurrentMelee();
    return melee ? melee->GetMeleeAttackState() : MeleeAttackState::None;
}

bool WeaponController::CurrentUsesEnergyAmmo() const {
    const RangedWeapon* ranged = CurrentRanged();
    // The same EnergyCost test that decides in InitWeapon whether the counter is shown; the two
    // must agree.
    return ranged && ranged->EnergyCost != 0.f;
}

Engine::Vector2 WeaponController::CurrentAimOffset() const {
    const Weapon* weapon = CurrentWeapon.get();
    return weapon ? weapon->AimOffset : Engine::Vector2(0.f, 0.f);
}

} // namespace Game
