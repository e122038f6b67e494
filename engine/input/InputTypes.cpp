/*
 * Registers FlyCamera as a component type.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/FlyCamera.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

void RegisterInputTypes() { ComponentType::Register<FlyCamera>(); }

} // namespace Engine
