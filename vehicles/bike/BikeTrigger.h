#pragma once
// The sensor zone around a rider of a bicycle or motorcycle: anything but the hero and other sensors that
// enters it while the hero rides throws him off.
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class VehicleController;

class BikeTrigger : public Engine::Component {
    VANTAGE_COMPONENT("BikeTrigger")
public:
    // -1 until the first trigger is created.
    static inline int collisionSensorLayerNumber = -1;

    Engine::Ref<VehicleController> controller;

    void OnCreate() override;
    // Takes the controller of the vehicle body on the parent object.
    void Init();
    void OnTriggerEnter(Engine::Collider& other) override;

    template <class B> static void Describe(B&) {}
};

} // namespace Game::Vehicle
