#pragma once
// The guns of an armed plane while it is flown. The mounts are this controller's own children, placed for
// its plane; a plane without a minigun point fires the minigun from where the gun lies. Taken from the
// pool by the body when flown; it fires only in the air.
#include "engine/scene/ComponentType.h"
#include "vehicles/air/CraftGunController.h"

namespace Game::Vehicle {

class DrivableAircraft;
class OldAircraftController;

class AircraftGunController : public CraftGunController {
    VANTAGE_COMPONENT("AircraftGunController")
public:
    // Where the minigun hangs and fires from.
    Engine::Ref<Engine::SceneObject> MinigunPoint;

    void Init(DrivableAircraft* aircraft, HitEntity* driver);
    void DeInit();
    void OnPhysicsStep() override;

    OldAircraftController* OldController() const { return oldAircraftController.get(); }
    // The plane is flown, settled in and off the ground.
    bool ReadyToFire() const;

    template <class B> static void Describe(B& t) {
        DescribeGuns(t);
        t.Field("MinigunPoint", &AircraftGunController::MinigunPoint);
        t.Field("launcherPoints", &AircraftGunController::launcherPoints);
    }

private:
    Engine::Ref<DrivableAircraft> currentAircraft;
    Engine::Ref<OldAircraftController> oldAircraftController;
};

} // namespace Game::Vehicle
