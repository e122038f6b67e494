#pragma once
// The collider that tells sensors and weapons "this is a vehicle" and leads back to its body.
#include "engine/physics/Colliders.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class DrivableVehicle;

class VehicleSource : public Engine::Component {
    VANTAGE_COMPONENT("VehicleSource")
public:
    Engine::Ref<Engine::BoxCollider> sourceCollider;
    Engine::Ref<DrivableVehicle> owner;

    // The box collider on this object, looked up once.
    Engine::BoxCollider* SourceCollider();
    // Set by the body's creation step, else the first body among the parents.
    DrivableVehicle* RootVehicle();
    void SetRootVehicle(DrivableVehicle* vehicle) { owner = vehicle; }
    // The player drives it: its status stands for the player's faction.
    bool IsPlayerInVehicle();

    template <class B> static void Describe(B& t) {
        t.Field("sourceCollider", &VehicleSource::sourceCollider);
    }
};

} // namespace Game::Vehicle
