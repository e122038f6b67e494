/*
 * Keeps the slots, the abilities' on/off state and the stored loadout in step. An ability's
 * IsActive flag picks which of the two slot arrays it belongs to, and its ID finds it there.
 * Loading fills the slots without enabling anything, so EnableEbilities has to follow
 * LoadAbilities; adding and removing switch the ability and write the loadout back straight away.
 */
#include "character/powers/PlayerAbilityManager.h"

#include <algorithm>
#include <span>

#include "items/ItemsManager.h"
#include "shop/Loadout.h"

namespace Game {

using Items::GameItem;
using Items::GameItemAbility;
using Items::GameItemSkin;
using Items::ItemsManager;

namespace {

using Slots = std::span<Engine::Ref<GameItemAbility>>;

Slots SlotsOf(const GameItemAbility& ability) {
    if (ability.IsActive) return PlayerAbilityManager::ActiveAbilities;
    return PlayerAbilityManager::PasiveAbilities;
}

// A stored array longer than the slots (a damaged profile) is read only as far as there are slots.
void Load(const std::vector<int32_t>& ids, Slots slots) {
    ItemsManager* items = ItemsManager::Instance();
    const size_t n = std::min(ids.size(), slots.size());
    for (size_t i = 0; i < n; ++i) {
        // Save writes 0 for an empty slot, so 0 means no item here; the slot is left as it was,
        // not cleared.
        if (ids[i] == 0) continue;
        GameItem* item = items ? items->GetItem(ids[i]) : nullptr;
        // An item that is not an ability casts to null, as does a missing one, so the slot ends up
        // empty instead of holding the wrong type.
        slots[i] = dynamic_cast<GameItemAbility*>(item);
    }
}

void Save(Slots slots, std::vector<int32_t>& ids) {
    // One entry per slot keeps the positions: abilities 7 and 9 in the first and third of three
    // slots are stored as 7, 0, 9.
    ids.assign(slots.size(), 0);
    for (size_t i = 0; i < slots.size(); ++i)
        if (const GameItemAbility* a = slots[i].get()) ids[i] = a->ID;
}

void EnableAll(Slots slots) {
    for (const Engine::Ref<GameItemAbility>& slot : slots)
        if (GameItemAbility* a = slot.get()) a->Enable();
}

} // namespace

void PlayerAbilityManager::LoadAbilities() {
    const Shop::Loadout& loadout = Shop::PlayerStoreProfile::CurrentLoadout;
    Load(loadout.ActiveSuperpowers, ActiveAbilities);
    Load(loadout.PasiveSuperpowers, PasiveAbilities);
}

void PlayerAbilityManager::EnableEbilities() {
    EnableAll(ActiveAbilities);
    EnableAll(PasiveAbilities);
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    Slots slots = SlotsOf(ability);
    if (slotNumber < 0 || static_cast<size_t>(slotNumber) >= slots.size()) return;
    Engine::Ref<GameItemAbility>& slot = slots[static_cast<size_t>(slotNumber)];
    GameItemAbility* replaced = slot.get();
    // The new ability is in the slot before the old one is disabled, so code that reads the slots
    // during Disable finds the new one. Putting the same ability in again disables and then
    // enables it, which leaves it on.
    slot = &ability;
    if (replaced) replaced->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    Slots slots = SlotsOf(ability);
    for (Engine::Ref<GameItemAbility>& slot : slots)
        if (slot && slot->ID == ability.ID) {
            slot.reset();
            break;
        }
    ability.Disable();
    SaveAbilities();
}

// The index counts within the ability's own kind, so an active and a passive ability can both be
// at 0.
int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    Slots slots = SlotsOf(ability);
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->ID == ability.ID) return static_cast<int>(i);
    return -1;
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility& ability) {
    return GetSlotIndex(ability) >= 0;
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability) {
    for (Slots slots : {Slots(ActiveAbilities), Slots(PasiveAbilities)})
        for (const Engine::Ref<GameItemAbility>& slot : slots) {
            const GameItemAbility* other = slot.get();
            // The ability's own claim on the skin doesn't count, whether or not it is still in a
            // slot.
            if (!other || other == &ability) continue;
            for (const Engine::Ref<GameItemSkin>& s : other->RelatedSkins)
                if (s.get() == &skin) return false;
        }
    return true;
}

void PlayerAbilityManager::SaveAbilities() {
    Shop::Loadout& loadout = Shop::PlayerStoreProfile::CurrentLoadout;
    Save(ActiveAbilities, loadout.ActiveSuperpowers);
    Save(PasiveAbilities, loadout.PasiveSuperpowers);
    Shop::PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::Clear() {
    for (auto& slot : ActiveAbilities) slot.reset();
    for (auto& slot : PasiveAbilities) slot.reset();
}

} // namespace Game
