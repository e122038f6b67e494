#pragma once
// The sight of an armed NPC: entities coming within its radius become the smart controller's targets, and
// leave its lists when they go out of it. The sphere is asked of the physics broadphase on a slow timer
// rather than kept as a trigger volume: a crowd's overlapping sight spheres paired with every collider
// and with each other on every step, which cost more than all the rest of the crowd together.
#include <optional>
#include <vector>

#include "core/timing/SlowUpdateProc.h"
#include "engine/physics/QueryTypes.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider;
}

namespace Game {

class SmartHumanoidController;
class HitEntity;

class NPCSensor : public Engine::Component {
    VANTAGE_COMPONENT("NPCSensor")
public:
    bool DebugLog = false;
    Engine::Ref<SmartHumanoidController> SmartNpcController;
    // Metres around the sensor's object that it sees.
    float Radius = 25.f;
    // Seconds between two looks; the brain decides only every half second.
    float ScanPeriod = 0.25f;
    uint32_t SightLayers = 0xFFFFFFFFu;

    // A collider came into sight / went out of it; what a look reports for each change.
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // One look now: the colliders within the radius against those of the last look.
    void Scan();
    // Colliders seen by the last look.
    size_t SeenCount() const { return seen.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &NPCSensor::DebugLog);
        t.Field("SmartNpcController", &NPCSensor::SmartNpcController);
        t.Field("Radius", &NPCSensor::Radius);
        t.Field("ScanPeriod", &NPCSensor::ScanPeriod);
        t.Field("SightLayers", &NPCSensor::SightLayers);
    }

private:
    // A collider in sight and the entity it stood for when it came, so that its leaving still reaches
    // that entity after the collider itself is gone.
    struct Seen {
        uint64_t id = 0;
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<HitEntity> entity;
    };

    SmartHumanoidController* InitedController() const;
    void Lost(const Seen& entry);

    std::optional<SlowUpdateProc> scanProc;
    bool freshStart = true;
    std::vector<Engine::Collider*> found;
    std::vector<Seen> seen;
    std::vector<Seen> next;
    std::vector<Seen> leaving;
    std::vector<Engine::Ref<Engine::Collider>> coming;
};

} // namespace Game
