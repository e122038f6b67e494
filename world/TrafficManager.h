#pragma once
// The traffic and pedestrian population manager, for now only what the quality settings and the hero
// use: the singleton, its live maxima and the transformer spawn timer. The population itself comes with
// the traffic work.
#include <cstdint>

#include "core/NotInitializedError.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class TrafficManager : public Engine::Component {
    VANTAGE_COMPONENT("TrafficManager")
public:
    int32_t MaxCountVehicles = 5;
    int32_t MaxCountPedestrians = 5;
    bool transformersSpawnTimeReset = false;

    ~TrafficManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // For callers that go on without traffic.
    static bool InstanceExists() { return instance_ != nullptr; }

    static TrafficManager& Instance() {
        if (!instance_) throw NotInitializedError("TrafficManager");
        return *instance_;
    }

    // A revived hero gives the traffic's transformers a full wait before the next spawn; the spawns come
    // with the traffic work, which reads and clears the request.
    void ResetTransformersSpawnTime() { transformersSpawnTimeReset = true; }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles);
        t.Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians);
    }

private:
    static inline TrafficManager* instance_ = nullptr;
};

} // namespace Game
