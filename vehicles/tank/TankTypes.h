#pragma once

namespace Game {

// The tank and its turret.
void RegisterTankTypes();

} // namespace Game
