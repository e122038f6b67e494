#pragma once
// The camera of the hero on foot: orbits a followed point that lags the hero, turned by the right
// stick, swung behind a hero running sideways, reset behind the hero after the player stops turning,
// pulled in by obstacles and dragged towards an auto-aim target.
#include "camera/modes/OrbitCameraMode.h"

namespace Game {

class ThirdPersonCameraModeBIG : public OrbitCameraMode {
    VANTAGE_COMPONENT("ThirdPersonCameraModeBIG")
public:
    static constexpr float kMaxFollowStep = 5.f;
    static constexpr float kFollowScale = 0.2f;
    static constexpr float kDriftMinSpeed = 0.1f;
    static constexpr float kResetDoneAngle = 0.1f;
    static constexpr float kResetSlerpScale = 10.f;
    static constexpr float kRingHeight = 2.f;

    float AutoResetTimeout = 1.f;
    float AutoResetSpeed = 1.f;
    bool AutoReset = true;
    bool hasRotated = false;
    // The hero's speed over the ground.
    float targetVelocity = 0.f;
    float AutoAimSensitivity = 1.f;
    float AutoAimDuration = 0.2f;
    float currentAutoAimDuration = 0.f;
    bool currentAutoAimPerformed = false;

    CameraModes::Type Type() const override { return CameraModes::Type::ThirdPersonBig; }
    void Init() override;
    void OnActivate() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void RotateCamera(const Engine::Vector2& input);
    void UpdateFollow();
    void UpdateDir();
    void UpdateAutoReset(Engine::Vector3& dir);
    void UpdateYRotation();
    void UpdateAutoAim();

    template <class B> static void Describe(B& t) {
        CameraMode::Describe(t);
        t.Field("AutoResetTimeout", &ThirdPersonCameraModeBIG::AutoResetTimeout);
        t.Field("AutoResetSpeed", &ThirdPersonCameraModeBIG::AutoResetSpeed);
        t.Field("AutoReset", &ThirdPersonCameraModeBIG::AutoReset);
        t.Field("LerpFromLastPos", &ThirdPersonCameraModeBIG::LerpFromLastPos);
        t.Field("dbgRing", &ThirdPersonCameraModeBIG::dbgRing);
        t.Field("AutoAimSensitivity", &ThirdPersonCameraModeBIG::AutoAimSensitivity);
        t.Field("AutoAimDuration", &ThirdPersonCameraModeBIG::AutoAimDuration);
    }

protected:
    Game::Config* AttachConfig() override;
};

} // namespace Game
