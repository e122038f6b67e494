#pragma once

namespace Game {
// The kill combos and their buffs, the special guns, effect areas and the small effect helpers.
void RegisterFightExtrasTypes();
} // namespace Game
