#pragma once
// Hands the contacts of a separate physical part of a vehicle to the vehicle's body.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class OnCollisionEnterRerouting : public Engine::Component {
    VANTAGE_COMPONENT("OnCollisionEnterRerouting")
public:
    Engine::Ref<DrivableVehicle> Reciever;

    void OnContactEnter(const Engine::Collision& collision) override {
        if (DrivableVehicle* body = Reciever.get()) body->OnContactEnter(collision);
    }

    template <class B> static void Describe(B& t) {
        t.Field("Reciever", &OnCollisionEnterRerouting::Reciever);
    }
};

} // namespace Game::Vehicle
