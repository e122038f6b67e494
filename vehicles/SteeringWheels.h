#pragma once
// The engine wheel colliders that steer, as a list on the car; it does nothing of its own.
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class SteeringWheels : public Engine::Component {
    VANTAGE_COMPONENT("SteeringWheels")
public:
    std::vector<Engine::Ref<Engine::WheelCollider>> Wheels;

    template <class B> static void Describe(B& t) { t.Field("Wheels", &SteeringWheels::Wheels); }
};

} // namespace Game::Vehicle
