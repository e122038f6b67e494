#pragma once

namespace Game {

// The shop's steps of a progress reset: the bought-items ledger (and with it the ammunition reserves)
// and the stored loadout.
void RegisterShopTypes();

} // namespace Game
