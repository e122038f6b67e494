#pragma once
// The vehicle test world with what police cars need besides: the traffic manager that counts pedestrian and
// police-car slots, a hero with a body the chase can follow, and the real police car, autopilot and officer
// templates brought in as the traffic brings them.
#include "tests/vehicles/VehicleFixture.h"

#include "npc/BaseNPC.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/PoliceDispatch.h"
#include "vehicles/PoliceSiren.h"
#include "world/TrafficManager.h"

namespace VehicleTest {

class PoliceWorld : public VehicleWorld {
public:
    Game::TrafficManager* traffic = nullptr;
    std::string errorsAtStart;
    Engine::Rigidbody* heroBody = nullptr;

    PoliceWorld() {
        Engine::SceneObject* trafficObject = world->Create("Traffic");
        trafficObject->SetActive(false);
        traffic = trafficObject->AddComponent<Game::TrafficManager>();
        traffic->SerializedMapForVehicle = "roads/VehicleMap.json";
        traffic->SerializedMapForPedestrian = "roads/PedestrianMap.json";
        trafficObject->SetActive(true);
        heroBody = hero->gameObject().AddComponent<Engine::Rigidbody>();
        heroBody->useGravity = false;
        heroBody->isKinematic = true;
        hero->rigidbody = heroBody;
        PlaceHero(Vector3(0, 0, -300), 0.f);
        // Without sectors the traffic cannot file its roads; that is no matter here.
        errorsAtStart = Errors();
    }

    // Error lines logged since the world was set up.
    std::string NewErrors() const { return Errors().substr(errorsAtStart.size()); }

    void PlaceHero(const Vector3& at, float yaw) {
        hero->transform().SetPositionAndRotation(at, Math::Euler(0, yaw, 0));
    }

    // A chasing police car at `at` facing `yaw`, as the traffic's population spawns one.
    Game::Vehicle::PoliceCar SpawnPolice(const Vector3& at, float yaw) {
        Engine::SceneObject* car = Template("vehicles/Police");
        return Game::Vehicle::SpawnPoliceCar(*car, *Template("vehicles/PoliceAutopilot"),
                                             *Template("vehicles/PoliceDriver"),
                                             at + Vector3(0, OriginHeight(*car), 0), Math::Euler(0, yaw, 0));
    }
    // A bare police car with an officer seated and no autopilot.
    Game::Vehicle::DummyDriver* SeatOfficer(Game::Vehicle::DrivableCar& car) {
        Engine::Transform& seat = car.VehiclePoints.TrafficDriverPosition->transform();
        Engine::SceneObject* object =
            pool->GetFromPool(*Template("vehicles/PoliceDriver"), seat.position(), seat.rotation());
        object->transform().SetParent(&car.transform(), true);
        auto* driver = object->GetComponent<Game::Vehicle::DummyDriver>();
        driver->InitDriver(car);
        return driver;
    }

    // Whole frames of game time, so routines and timed waits run as in the game.
    void Frames(float seconds) { world->Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60.f); }

    int PoolInUse(const std::string& name) const {
        const auto* config = pool->GetConfig(name);
        return config ? config->ItemsInUse() : 0;
    }
    // The officers the drivers became and that are out of the pool: on foot, or lying as ragdolls.
    std::vector<Game::BaseNPC*> Officers() {
        std::vector<Game::BaseNPC*> out;
        const auto* config = pool->GetConfig("PoliceOfficer");
        const Engine::SceneObject* waiting = config ? config->Wrapper() : nullptr;
        for (Game::BaseNPC* npc : scene().FindObjectsOfType<Game::BaseNPC>(true)) {
            if (npc->gameObject().name().find("PoliceOfficer") != 0) continue;
            if (waiting && npc->transform().IsChildOf(waiting->transform())) continue;
            if (!npc->gameObject().activeSelf() && !npc->StatusNpc) continue;
            out.push_back(npc);
        }
        return out;
    }
};

} // namespace VehicleTest
