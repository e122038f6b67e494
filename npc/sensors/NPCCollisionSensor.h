#pragma once
// One of an NPC's three collision sensors (front, right, left): while anything stays in its trigger it
// marks its side of the controller as blocked; the controllers clear the marks themselves.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "npc/BaseControllerNPC.h"

namespace Game {

class NPCCollisionSensor : public Engine::Component {
    VANTAGE_COMPONENT("NPCCollisionSensor")
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Engine::Ref<BaseControllerNPC> HumanoidController;

    void OnTriggerStay(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("SensorType", &NPCCollisionSensor::SensorType);
        t.Field("HumanoidController", &NPCCollisionSensor::HumanoidController);
    }
};

} // namespace Game
