#pragma once
// Police cars that chase a wanted hero. `SpawnPoliceCar` brings one into the world, as the traffic's
// population does for a wanted hero: the car from the pool, its autopilot under it at the driver's place, an
// officer seated, the chase started and a police-car slot taken; the car, its autopilot and its officer go
// back to the pool together, and the slot is given back exactly once. `PoliceDispatcher` calls it where a
// scene has no traffic of its own: while the hero is wanted it keeps up to one car per wanted star on him.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class Autopilot;
class DrivableVehicle;
class DummyDriver;

struct PoliceCar {
    DrivableVehicle* vehicle = nullptr;
    Autopilot* autopilot = nullptr;
    DummyDriver* driver = nullptr;
};

// Errors name the template at fault and leave nothing half-made in the world.
PoliceCar SpawnPoliceCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                         Engine::SceneObject& driverTemplate, const Engine::Vector3& position,
                         const Engine::Quaternion& rotation);

class PoliceDispatcher : public Engine::Component {
    VANTAGE_COMPONENT("PoliceDispatcher")
public:
    // A standing at or below this sends police.
    static constexpr float WantedStanding = -2.f;

    Engine::Ref<Engine::SceneObject> CopVehicle;
    Engine::Ref<Engine::SceneObject> AutopilotPrefab;
    Engine::Ref<Engine::SceneObject> DriverPrefab;
    // Where cars come from; the one nearest the hero but at least MinSpawnDistance away is used.
    std::vector<Engine::Ref<Engine::SceneObject>> SpawnPoints;
    int CopsPerStar = 1;
    float CheckPeriod = 1.f;
    float MinSpawnDistance = 40.f;

    int LiveCars() const { return liveCars; }
    void CheckCopsSpawn();

    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("CopVehicle", &PoliceDispatcher::CopVehicle);
        t.Field("AutopilotPrefab", &PoliceDispatcher::AutopilotPrefab);
        t.Field("DriverPrefab", &PoliceDispatcher::DriverPrefab);
        t.Field("SpawnPoints", &PoliceDispatcher::SpawnPoints);
        t.Field("CopsPerStar", &PoliceDispatcher::CopsPerStar);
        t.Field("CheckPeriod", &PoliceDispatcher::CheckPeriod);
        t.Field("MinSpawnDistance", &PoliceDispatcher::MinSpawnDistance);
        t.Operation("CheckCopsSpawn", &PoliceDispatcher::CheckCopsSpawn);
    }

private:
    Engine::SceneObject* ChooseSpawnPoint(const Engine::Vector3& hero) const;

    float timer = 0.f;
    int liveCars = 0;
};

} // namespace Game::Vehicle
