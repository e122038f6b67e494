#pragma once
// What bodies need of the visual-effects manager besides hit effects: named effects kept per anchor,
// played and stopped. The manager registers itself here while it lives.
#include <string>

#include "engine/math/Math.h"

namespace Engine {
class Transform;
}

namespace Game::Weapons {

class IVisualEffects {
public:
    virtual ~IVisualEffects() = default;
    // Nothing for the key "None"; otherwise the anchor's effect of that key, placed and playing.
    virtual void PlayEffect(const std::string& effectType, Engine::Transform& anchor,
                            const Engine::Vector3& position, const Engine::Vector3& direction) = 0;
    virtual void StopEffect(const std::string& effectType, Engine::Transform& anchor) = 0;
    // An effect that follows the node.
    virtual void PlayParentedEffect(const std::string& /*effectType*/, Engine::Transform& /*parent*/) {}
    // A one-shot burst at a point, its up axis along `up` (explosions).
    virtual void EmitExplosionEffect(const std::string& /*effectType*/, const Engine::Vector3& /*position*/,
                                     const Engine::Vector3& /*up*/) {}
    // The anchor's phased effect shown in the named phase ("None" hides it).
    virtual void PlayPhasedEffect(const std::string& /*effectType*/, const std::string& /*phase*/,
                                  Engine::Transform& /*anchor*/) {}
    // A trail behind the node until stopped.
    virtual void PlayTrailedEffect(const std::string& /*effectType*/, Engine::Transform& /*node*/) {}
    virtual void StopTrailedEffect(const std::string& /*effectType*/, Engine::Transform& /*node*/) {}
    virtual void StopParentedEffect(const std::string& /*effectType*/, Engine::Transform& /*parent*/) {}

    static IVisualEffects* Instance() { return instance_; }
    static void SetInstance(IVisualEffects* effects) { instance_ = effects; }
    static void ClearInstance(IVisualEffects* effects) {
        if (instance_ == effects) instance_ = nullptr;
    }

private:
    static inline IVisualEffects* instance_ = nullptr;
};

} // namespace Game::Weapons
