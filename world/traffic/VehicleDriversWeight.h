#pragma once
// Which seated driver figures appear in which car model, with a default for the models not listed.
#include <random>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "world/traffic/PrefabDistribution.h"

namespace Game::Vehicle {
class DummyDriver;
}

namespace Game::Traffic {

struct VehicleDistribution {
    Engine::Ref<Engine::SceneObject> Vehicle; // a vehicle template
    PrefabDistribution Distribution;          // of templates that carry a DummyDriver

    template <class B> static void Describe(B& t) {
        t.Field("Vehicle", &VehicleDistribution::Vehicle);
        t.Field("Distribution", &VehicleDistribution::Distribution);
    }
};

class VehicleDriversWeight : public Engine::Component {
    VANTAGE_COMPONENT("VehicleDriversWeight")
public:
    Engine::Ref<Engine::SceneObject> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    // The driver template for a vehicle template; DefaultDriver (maybe none) when no entry gives one.
    Vehicle::DummyDriver* GetVehicleDriver(const Engine::SceneObject& vehicle, std::mt19937& random) const;

    template <class B> static void Describe(B& t) {
        t.Field("DefaultDriver", &VehicleDriversWeight::DefaultDriver);
        t.Field("VehicleDistributions", &VehicleDriversWeight::VehicleDistributions);
    }
};

} // namespace Game::Traffic
