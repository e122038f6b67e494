#pragma once
// Hostile robot cars. `SpawnTransformerCar` brings one into the world as the traffic does: the car from the
// pool, its autopilot under it at the driver's place, the robot's toughness and faction on the car, a
// transformer slot taken and the chase started; car and autopilot go back to the pool together and the
// slot is given back once. `TransformerCarSpawner` sends one such car after the hero where a scene has no
// traffic of its own.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class DrivableVehicle;
class TransformerAutopilot;

struct TransformerCar {
    DrivableVehicle* vehicle = nullptr;
    TransformerAutopilot* autopilot = nullptr;
};

// Errors name the template at fault and leave nothing half-made in the world.
TransformerCar SpawnTransformerCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                                   const Engine::Vector3& position, const Engine::Quaternion& rotation);

class TransformerCarSpawner : public Engine::Component {
    VANTAGE_COMPONENT("TransformerCarSpawner")
public:
    Engine::Ref<Engine::SceneObject> CarPrefab;
    Engine::Ref<Engine::SceneObject> AutopilotPrefab;
    // Where the car appears, facing the way the point faces; the spawner's own object when unset.
    Engine::Ref<Engine::SceneObject> SpawnPoint;
    // Seconds of play before the car comes.
    float Delay = 0.f;

    const TransformerCar& Spawned() const { return spawned; }

    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("CarPrefab", &TransformerCarSpawner::CarPrefab);
        t.Field("AutopilotPrefab", &TransformerCarSpawner::AutopilotPrefab);
        t.Field("SpawnPoint", &TransformerCarSpawner::SpawnPoint);
        t.Field("Delay", &TransformerCarSpawner::Delay);
    }

private:
    float waited = 0.f;
    bool done = false;
    TransformerCar spawned;
};

} // namespace Game::Vehicle
