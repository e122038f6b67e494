#pragma once
// The guns of an armed helicopter while it is flown: the minigun hangs at the craft's minigun point and
// the rockets leave the craft's own mounts; the launcher's reload shows on the helicopter panel. Taken from
// the pool by the body when driven.
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "vehicles/air/CraftGunController.h"

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;

class HelicopterGunController : public CraftGunController {
    VANTAGE_COMPONENT("HelicopterGunController")
public:
    void Init(DrivableHelicopter* helicopter, HitEntity* driver);
    void DeInit();
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) { DescribeGuns(t); }

private:
    void SetShootIndicator();

    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Engine::Ref<HelicopterController> helicopterController;
    Engine::Ref<Engine::Image> shootIndicator;
};

} // namespace Game::Vehicle
