#pragma once
// The camera of the hero on foot: orbits a followed point that lags the hero, turned by the right
// stick, swung behind a hero running sideways, reset behind the hero after the player stops turning,
// pulled in by obstacles and dragged towards an auto-aim target.
#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"

namespace Game {

class ThirdPersonCameraModeBIG : public CameraMode {
    VANTAGE_COMPONENT("ThirdPersonCameraModeBIG")
public:
    // Configured pitches are degrees, down positive; rotY is radians, up positive.
    static constexpr float kRadToPitch = -57.29578f;
    static constexpr float kPitchToRad = -0.017453292f;
    static constexpr float kActivateTimeout = 1.f;
    static constexpr float kResetPressTimeout = 0.1f;
    static constexpr float kMaxFollowStep = 5.f;
    static constexpr float kFollowScale = 0.2f;
    static constexpr float kDriftMinSpeed = 0.1f;
    static constexpr float kResetInputGrace = 0.1f;
    static constexpr float kResetDoneAngle = 0.1f;
    static constexpr float kResetSlerpScale = 10.f;
    static constexpr int kFilterSamples = 10;
    static constexpr float kFilterWeight = 1.f;
    static constexpr float kRingRadius = 3.f;
    static constexpr float kRingThickness = 0.1f;
    static constexpr int kRingSegments = 50;
    static constexpr float kRingHeight = 2.f;

    float AutoResetTimeout = 1.f;
    float AutoResetSpeed = 1.f;
    bool AutoReset = true;
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0.f;
    bool hasRotated = false;
    float rotX = 0.f, rotY = 0.f;
    float targetVelocity = 0.f;
    float collisionDistance = 0.f;
    float collisionZoomVelocity = 0.f;
    float currCollisionTargetDist = 0.f;
    float collisionTargetDist = 0.f;
    float collisionTargetVelocity = 0.f;
    Engine::Vector3 targetPos{0.f};
    Engine::Vector3 lastTargetPos{0.f};
    Engine::Vector3 springVelocity{0.f};
    Engine::Ref<Engine::SceneObject> debugRing;
    float activateTimeout = 0.f;
    float resetTimeout = 0.f;
    PositionFilter targetFilter{kFilterSamples, kFilterWeight};
    float AutoAimSensitivity = 1.f;
    float AutoAimDuration = 0.2f;
    float currentAutoAimDuration = 0.f;
    bool currentAutoAimPerformed = false;

    CameraModes::Type Type() const override { return CameraModes::Type::ThirdPersonBig; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void RotateCamera(const Engine::Vector2& input);
    void UpdateFollow();
    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset(Engine::Vector3& dir);
    void UpdateYRotation();
    void UpdateAutoAim();
    void UpdateCollision();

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

private:
    // The slot when it is valid and holds a T.
    template <class T> const T* Slot(InputType type) const {
        if (!InputManager) return nullptr;
        const Input& slot = InputManager->GetInput(type);
        return slot.Valid ? std::get_if<T>(&slot.Value) : nullptr;
    }
    bool Pressed(InputType type) const {
        const bool* v = Slot<bool>(type);
        return v && *v;
    }
    void UpdateDeadZoneRing(const Engine::Vector2& deadZone);
};

} // namespace Game
