/*
 * Hands the robot cars' component classes, the chase spawner included, to the engine's
 * ComponentType registry, one templated Register call apiece; the headers above supply the class
 * definitions that those calls are instantiated with.
 */
#include "vehicles/transformer/TransformerTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/DrivableCarForTransformer.h"
#include "vehicles/transformer/Transformer.h"
#include "vehicles/transformer/TransformerAutopilot.h"
#include "vehicles/transformer/TransformerChase.h"

namespace Game {

void RegisterTransformerVehicleTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::Transformer>();
    ComponentType::Register<Vehicle::DrivableCarForTransformer>();
    ComponentType::Register<Vehicle::CarTransformer>();
    ComponentType::Register<Vehicle::TransformerAutopilot>();
    ComponentType::Register<Vehicle::TransformerCarSpawner>();
}

} // namespace Game
