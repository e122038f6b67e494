#pragma once
// A motorcycle model's own parts: the handlebar and how far it turns, the fork point that carries the fake
// front wheel, the IK that holds the rider's hands on the bars, and how far the body leans into a curve.
#include "character/ik/MyCustomIK.h"
#include "vehicles/CarSpecific.h"

namespace Game::Vehicle {

class MotorcycleSpecific : public CarSpecific {
    VANTAGE_COMPONENT("MotorcycleSpecific")
public:
    Engine::Ref<Engine::SceneObject> Helm;
    float HelmAngle = 40.f;
    Engine::Ref<Engine::SceneObject> FrontWheelPoint;
    Engine::Ref<Game::MyCustomIK> HandsIKController;
    float MaxLeanAngle = 35.f;

    template <class B> static void Describe(B& t) {
        CarSpecific::Describe(t);
        t.Field("Helm", &MotorcycleSpecific::Helm);
        t.Field("HelmAngle", &MotorcycleSpecific::HelmAngle);
        t.Field("FrontWheelPoint", &MotorcycleSpecific::FrontWheelPoint);
        t.Field("HandsIKController", &MotorcycleSpecific::HandsIKController);
        t.Field("MaxLeanAngle", &MotorcycleSpecific::MaxLeanAngle);
    }
};

} // namespace Game::Vehicle
