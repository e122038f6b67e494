#pragma once
// The hero's super-power slots: three for active abilities, five for passive ones. An ability in a slot
// is switched on; the slots are kept in the loadout so they come back at the next start.
#include <array>

#include "engine/scene/Ref.h"
#include "items/GameItem.h"

namespace Game {

class PlayerAbilityManager {
public:
    static constexpr int kActiveSlots = 3;
    static constexpr int kPasiveSlots = 5;

    static inline std::array<Engine::Ref<Items::GameItemAbility>, kActiveSlots> ActiveAbilities;
    static inline std::array<Engine::Ref<Items::GameItemAbility>, kPasiveSlots> PasiveAbilities;

    // Fills the slots from the loadout; switches nothing on.
    static void LoadAbilities();
    // Switches on every filled slot, active ones first.
    static void EnableEbilities();
    // Replaces what the slot holds (switched off first) and switches the ability on.
    static void AddAbility(Items::GameItemAbility& ability, int slotNumber);
    // Empties the first slot holding it; the ability is switched off and the slots saved either way.
    static void RemoveAbility(Items::GameItemAbility& ability);
    static bool IsAbilityAdded(const Items::GameItemAbility& ability);
    // -1 when no slot holds it.
    static int GetSlotIndex(const Items::GameItemAbility& ability);
    // A skin stays on while another slotted ability still brings it.
    static bool SkinCanBeRemoved(const Items::GameItemSkin& skin, const Items::GameItemAbility& ability);
    static void SaveAbilities();

    // Every slot empty, as at the start of a run; for tests.
    static void Clear();
};

} // namespace Game
