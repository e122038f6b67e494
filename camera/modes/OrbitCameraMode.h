#pragma once
// What the on-foot, driving and flying cameras have alike: a followed point that lags the target and
// waits inside a dead zone, spherical angles turned by the right stick, and the pull-in when scenery stands
// between the target and the lens.
#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"

namespace Game {

class OrbitCameraMode : public CameraMode {
public:
    // Configured pitches are degrees, down positive; rotY is radians, up positive.
    static constexpr float kRadToPitch = -57.29578f;
    static constexpr float kPitchToRad = -0.017453292f;
    static constexpr float kActivateTimeout = 1.f;
    static constexpr float kResetPressTimeout = 0.1f;
    static constexpr float kResetInputGrace = 0.1f;
    static constexpr int kFilterSamples = 10;
    static constexpr float kFilterWeight = 1.f;
    static constexpr float kRingRadius = 3.f;
    static constexpr float kRingThickness = 0.1f;
    static constexpr int kRingSegments = 50;

    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0.f;
    float rotX = 0.f, rotY = 0.f;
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

    void Init() override;
    void OnActivate() override;
    void Reset() override;

    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateCollision();
    // The distance the camera wants now, before scenery pulls it in.
    virtual float WantedDistance() const;

protected:
    // The mode's own configuration, added when the mode was authored without one.
    virtual Game::Config* AttachConfig() = 0;
    // The pitch (radians) the camera takes on activation and turns back to.
    virtual float RestPitch() const;

    template <class C> C* OwnConfig() {
        C* cfg = GetComponent<C>();
        if (!cfg) cfg = gameObject().AddComponent<C>();
        return cfg;
    }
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

    // Where the target stands, or the fallback without a target.
    Engine::Vector3 TargetPosition(const Engine::Vector3& fallback) const {
        const Engine::SceneObject* o = Target.get();
        return o ? o->transform().position() : fallback;
    }
    // Turns rotX/rotY by the stick from where the camera looks now; true while the stick is off centre.
    bool OrbitByStick(const Engine::Vector2& input);
    // Counts the activation time down; while it runs the camera looks the target's way at the rest pitch.
    void FaceTargetWhileActivating();

    static bool HasDeadZone(const Engine::Vector2& deadZone) {
        return deadZone.x * deadZone.x + deadZone.y * deadZone.y > Engine::Math::Epsilon;
    }
    // Eases the followed point after the averaged target; with a dead zone it waits while the target stays
    // inside that ellipse as seen from the camera. The debug ring shows the zone.
    void EaseTowardsTarget(const Game::Config& cfg, const Engine::Vector2& deadZone, float ringHeight,
                           bool ringFacesCamera);

private:
    // Where the followed point heads to bring the target back to the dead zone's edge; false while inside.
    bool DeadZoneGoal(const Engine::Vector2& deadZone, Engine::Vector3& goal) const;
    void ShowDeadZoneRing(const Engine::Vector2& deadZone, float height, bool facesCamera);
};

} // namespace Game
