/*
 * Feeds the combo multiplier into the buff's stack count before the ordinary start runs.
 */
#include "combat/combos/BaseComboEffect.h"

namespace Game {

void BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    StartEffect();
}

void BaseComboEffect::StopEffect(const ComboInfo&) { StopEffect(); }

} // namespace Game
