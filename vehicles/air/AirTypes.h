#pragma once
// Registers the flying vehicles' component types for scene and template files.

namespace Game {

void RegisterAirVehicleTypes();

} // namespace Game
