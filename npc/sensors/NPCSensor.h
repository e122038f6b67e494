#pragma once
// The sight of an armed NPC: entities entering its trigger become the smart controller's targets, and
// leave its lists when they go out of sight.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class SmartHumanoidController;
class HitEntity;

class NPCSensor : public Engine::Component {
    VANTAGE_COMPONENT("NPCSensor")
public:
    bool DebugLog = false;
    Engine::Ref<SmartHumanoidController> SmartNpcController;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &NPCSensor::DebugLog);
        t.Field("SmartNpcController", &NPCSensor::SmartNpcController);
    }

private:
    SmartHumanoidController* InitedController() const;
};

} // namespace Game
