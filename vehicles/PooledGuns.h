#pragma once
// A vehicle's guns come from the pool for a ride and go back when it ends.
#include <initializer_list>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

// Each held gun is shut down, loses the listeners the ride gave it and goes back to the pool; the
// references are cleared first, so a gun is never given back twice.
void ReturnGunsToPool(std::initializer_list<Engine::Ref<Engine::SceneObject>*> held);

} // namespace Game::Vehicle
