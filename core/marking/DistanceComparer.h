#pragma once
// Orders components by how near their objects are to a point.
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Game {

template <class T> class DistanceComparer {
public:
    Engine::Vector3 playerPosition{0.f};

    // Negative, zero or positive as a is nearer than, as near as or farther than b.
    int Compare(const T* a, const T* b) const {
        float da = Engine::Math::SqrMagnitude(playerPosition - a->transform().position());
        float db = Engine::Math::SqrMagnitude(playerPosition - b->transform().position());
        return da < db ? -1 : (da > db ? 1 : 0);
    }
};

} // namespace Game
