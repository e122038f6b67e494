/*
 * Makes HitEntity known to the component registry under its type.
 */
#include "character/body/BodyTypes.h"

#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterBodyTypes() {
    Engine::ComponentType::Register<HitEntity>();
}

} // namespace Game
