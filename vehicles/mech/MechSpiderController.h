#pragma once
// The many-legged mech: its body leans to the ground under it and its top turns with the view.
#include "engine/math/Math.h"
#include "vehicles/mech/MechController.h"

namespace Game::Mech {

class MechSpiderController : public MechController {
    VANTAGE_COMPONENT("MechSpiderController")
public:
    static constexpr float RayDistance = 2.f;
    static constexpr float CameraOffset = -100.f;
    static constexpr float LeanRate = 5.f;

    void Init(Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    const Engine::Quaternion& TargetRotation() const { return targetRotation; }

    template <class B> static void Describe(B& t) { DescribeMech(t); }

protected:
    bool KeepsUpright() const override { return false; }

private:
    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Quaternion targetRotation = Engine::Math::Identity();
};

} // namespace Game::Mech
