#pragma once
// Registers the walking mechs' component types.
namespace Game {
void RegisterMechVehicleTypes();
}
