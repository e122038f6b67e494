#pragma once
// Base of the view algorithms: how far behind the look-at point the camera may stay.
#include <cstdint>
#include <string>

#include "engine/physics/QueryTypes.h"

namespace Engine {
class Collider;
}

namespace Game {

class CollisionConfig;

// Nearest first.
struct RayHitComparer {
    bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const {
        return a.distance < b.distance;
    }
};

class ViewCollision {
public:
    enum class CollisionClass { Collision = 0, Trigger = 1, Ignore = 2, IgnoreTransparent = 3 };

    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultCastLayers = ~(1u << 2);

    explicit ViewCollision(CollisionConfig* cfg) : config(cfg) {}
    virtual ~ViewCollision() = default;

    // The free camera distance behind cameraTarget, looking along cameraDir; at most distance.
    virtual float Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                          float distance) = 0;

    static CollisionClass GetCollisionClass(const Engine::Collider& collider, const std::string& ignoreTag,
                                            const std::string& transparentTag);
    static void UpdateTransparency(const Engine::Collider& collider);

    CollisionConfig* config;

protected:
    std::string IgnoreTag() const;
    std::string TransparentTag() const;
    // The nearest solid hit's distance, or distance when none; fades every see-through hit met.
    // The hits must be sorted.
    template <class It> float NearestSolid(It begin, It end, float distance, float shorten) const {
        const std::string ignore = IgnoreTag(), transparent = TransparentTag();
        float result = distance;
        bool solid = false;
        for (It it = begin; it != end; ++it) {
            if (!it->collider) continue;
            const CollisionClass c = GetCollisionClass(*it->collider, ignore, transparent);
            if (c == CollisionClass::Collision && !solid) {
                result = it->distance - shorten;
                solid = true;
            } else if (c == CollisionClass::IgnoreTransparent) {
                UpdateTransparency(*it->collider);
            }
        }
        return result;
    }
};

} // namespace Game
