#pragma once
// Registers the transforming robot's component types.
namespace Game {
void RegisterTransformerVehicleTypes();
}
