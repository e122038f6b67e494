#pragma once
// Cars that chase the hero under an autopilot. `SpawnChaseCar` brings one into the world for the traffic's
// population and for `PoliceDispatcher`: the car from the pool, its autopilot under it at the driver's place,
// a figure seated at the wheel where a template for one is given, the chase started and the car's slot in the
// traffic taken; the car, its autopilot and a figure still seated go back to the pool together, and the slot
// is given back exactly once whichever way the chase ends. `PoliceDispatcher` sends police cars where a scene
// has no traffic of its own: while the hero is wanted it keeps up to one car per wanted star on him.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class Autopilot;
class DrivableVehicle;
class DummyDriver;

// The traffic slot a chasing car holds while its autopilot drives it.
enum class ChaseSlot { Police, Transformer };

struct ChaseCar {
    DrivableVehicle* vehicle = nullptr;
    Autopilot* autopilot = nullptr;
    DummyDriver* driver = nullptr; // none in a car sent without one
};
using PoliceCar = ChaseCar;

// `driverTemplate` may be none (a robot car drives itself). A police car's status takes the faction of its
// seated figure; a robot car's takes the robot's health and the transformers' faction. Errors name the
// template at fault and leave nothing half-made in the world.
ChaseCar SpawnChaseCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                       Engine::SceneObject* driverTemplate, ChaseSlot slot, const Engine::Vector3& position,
                       const Engine::Quaternion& rotation);

// A police car with its officer; refused without an officer template that seats one.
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
