#pragma once
// Marks where transformer cars spawn fast: while the hero stands in any such area the population
// manager spawns them at a short cooldown.
#include "engine/scene/ComponentType.h"

namespace Game {

class FastSpawnArea : public Engine::Component {
    VANTAGE_COMPONENT("FastSpawnArea")
public:
    static constexpr float dt = 1.f;
    static inline float lastTimeTriggerStay = 0.f;

    bool DebugLog = false;

    static bool PlayerInArea();
    void OnTriggerStay(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) { t.Field("DebugLog", &FastSpawnArea::DebugLog); }
};

} // namespace Game
