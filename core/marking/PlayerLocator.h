#pragma once
// Where "the player" stands for distance searches and screen markers. The hero's interaction manager
// implements IPlayerLocator; core code finds it through the scene without knowing the character code.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class IPlayerLocator {
public:
    virtual ~IPlayerLocator() = default;
    // The driven vehicle's position, else the hero's.
    virtual Engine::Vector3 GetPlayerPosition() const = 0;
};

// The locator kept in cache, or the running scene's one (stored into cache); without any, the point
// 0.5 in front of the main camera's view centre, and the origin when there is no camera either.
Engine::Vector3 FindPlayerPosition(Engine::Ref<Engine::Component>& cache);

} // namespace Game
