#pragma once

namespace Game {

// Registers the vehicle components so scene data can author them.
void RegisterVehicleTypes();

} // namespace Game
