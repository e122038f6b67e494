#include "vehicles/transformer/TransformerTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/DrivableCarForTransformer.h"
#include "vehicles/transformer/Transformer.h"

namespace Game {

void RegisterTransformerVehicleTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::Transformer>();
    ComponentType::Register<Vehicle::DrivableCarForTransformer>();
    ComponentType::Register<Vehicle::CarTransformer>();
}

} // namespace Game
