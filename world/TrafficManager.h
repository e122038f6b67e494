#pragma once
// The traffic and pedestrian population manager, for now only what the quality settings use: the
// singleton and its live maxima. The population itself comes with the traffic work.
#include <cstdint>

#include "core/NotInitializedError.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class TrafficManager : public Engine::Component {
    VANTAGE_COMPONENT("TrafficManager")
public:
    int32_t MaxCountVehicles = 5;
    int32_t MaxCountPedestrians = 5;

    ~TrafficManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    static TrafficManager& Instance() {
        if (!instance_) throw NotInitializedError("TrafficManager");
        return *instance_;
    }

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
