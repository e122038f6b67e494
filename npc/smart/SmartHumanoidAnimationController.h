/*
 * Holds the tuning values, state and entry points of the component through which the smart
 * controller moves its NPC. Control arrives on two paths: Move takes a new Input, while the
 * controller hands the animator's motion and IK callbacks to AnimatorMove and AnimatorIK once it
 * is initialised itself. Init has to bind an NPC first and DeInit ends that binding, so one
 * instance can serve several NPCs in turn. Ground state, velocity and the three movement amounts
 * are private and read through const accessors. GroundLayerMask has a second reader, the brain's
 * line-of-sight test.
 */
#pragma once
// Turns the smart brain's per-frame input into the NPC's turning, body velocity and animator
// parameters: it turns towards the movement or the look point, checks the ground, picks the collider's
// friction, snaps the body down while grounded and lets it fall with extra gravity when airborne. While
// grounded the animation moves the body and its displacement becomes the body's velocity. Robots smash
// the ground instead of their melee move.
#include <array>
#include <functional>
#include <vector>

#include "character/animation/AnimationController.h"
#include "character/body/HumanAttackState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/QueryTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "vehicles/VehicleType.h"

namespace Game {

class BaseNPC;
class HitEntity;

class SmartHumanoidAnimationController : public Engine::Component {
    VANTAGE_COMPONENT("SmartHumanoidAnimationController")
public:
    // A default-built Input has zero vectors and both flags off, so it carries no movement. A zero
    // LookPos cannot be told apart from one that was left unset, so callers that want a look point
    // have to fill it.
    struct Input {
        Engine::Vector3 CamMove{0.f};
        Engine::Vector3 InputMove{0.f};
        Engine::Vector3 LookPos{0.f};
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::AttackState AttackState;
    };
    using OnFallImpact = std::function<void(float velocity)>;

    static constexpr float MaxCheckGroundVerticalVelocity = 5.f;
    static constexpr float AirSpeed = 6.f;
    static constexpr float AirControl = 2.f;
    static constexpr float AnimSpeedMultiplier = 1.f;
    // Rising at least this fast the ground is not looked at again.
    static constexpr float GroundCheckRiseLimit = 2.5f;
    static constexpr float GroundRayLength = 0.5f;
    static constexpr float FrontClearance = 0.4f;
    static constexpr float AimHoldThreshold = 0.01f;
    static constexpr float MoveThreshold = 0.1f;
    static constexpr float ForwardDampTime = 0.1f;
    static constexpr float RobotLookUp = 3.f;
    static constexpr float RobotLookRange = 5.f;
    static constexpr const char* RobotTag = "Robot";

    Engine::Ref<Engine::SceneObject> LookTarget;
    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100.f;
    float AutoTurnSpeed = 2.f;
    float StationaryTurnSpeed = 180.f;
    float MovingTurnSpeed = 360.f;
    float MoveSpeedMultiplier = 1.f;
    // Besides the ground test, TargetInSightLine starts from this mask to decide what blocks the
    // NPC's view. Adding or removing a layer here therefore also changes which targets it can
    // attack. At the default 0 no layer is selected, so nothing would block the view.
    uint32_t GroundLayerMask = 0;
    float GroundClamFault = 0.01f;
    float GroundCheckHigh = 0.5f;
    Engine::PhysicMaterial ZeroFrictionMaterial{0.f, 0.f, 0.f};
    Engine::PhysicMaterial HighFrictionMaterial{1.f, 1.f, 0.f};
    float GravityMultiplier = 2.f;
    AnimationController::LookAtWeights LookAtWeights;
    // Empty until someone assigns it, and calling an empty std::function throws, so it has to be
    // tested before the call.
    OnFallImpact OnFallImpactCallback;
    Engine::Ref<Engine::SceneObject> SmashPrefab;

    // Called from the controller's Init after that has set its own status and root references. The
    // reference parameter rules out a null NPC.
    void Init(BaseNPC& controlledNPC);
    void DeInit();
    void Move(const Input& newInput);
    bool CantMove() const;
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void Smash(HitEntity* owner, const std::vector<Engine::SceneObject*>& ignored);
    bool HasRobotInFront() const;

    // Relayed by the NPC's root, which carries the animator.
    void AnimatorMove();
    // Forwarded under the same condition as AnimatorMove: the controller must be initialised and
    // this component present.
    void AnimatorIK();

    bool OnGround() const { return onGround; }
    float TurnAmount() const { return turnAmount; }
    float ForwardAmount() const { return forwardAmount; }
    float StrafeAmount() const { return strafeAmount; }
    // Returns a reference to the live member, so the value seen through it changes with later
    // updates. Copy it to compare against an earlier velocity.
    const Engine::Vector3& Velocity() const { return velocity; }
    // Comes out of a Ref and can be null, for example before an NPC is bound, so callers have to
    // check it.
    Engine::Rigidbody* Body() const { return rbody.get(); }
    Engine::Collider* MainCollider() const { return mainCollider.get(); }

    void OnCreate() override;

    // The strings are the keys under which the fields are registered, separate from the C++ names.
    // LookTarget and OnFallImpactCallback are not registered, so they have to be set from code.
    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &SmartHumanoidAnimationController::DebugLog);
        t.Field("AutoTurnThresholdAngle", &SmartHumanoidAnimationController::AutoTurnThresholdAngle);
        t.Field("AutoTurnSpeed", &SmartHumanoidAnimationController::AutoTurnSpeed);
        t.Field("StationaryTurnSpeed", &SmartHumanoidAnimationController::StationaryTurnSpeed);
        t.Field("MovingTurnSpeed", &SmartHumanoidAnimationController::MovingTurnSpeed);
        t.Field("MoveSpeedMultiplier", &SmartHumanoidAnimationController::MoveSpeedMultiplier);
        t.Field("GroundLayerMask", &SmartHumanoidAnimationController::GroundLayerMask);
        t.Field("GroundClamFault", &SmartHumanoidAnimationController::GroundClamFault);
        t.Field("GroundCheckHigh", &SmartHumanoidAnimationController::GroundCheckHigh);
        t.Field("ZeroFrictionMaterial", &SmartHumanoidAnimationController::ZeroFrictionMaterial);
        t.Field("HighFrictionMaterial", &SmartHumanoidAnimationController::HighFrictionMaterial);
        t.Field("GravityMultiplier", &SmartHumanoidAnimationController::GravityMultiplier);
        t.Field("LookAtWeights", &SmartHumanoidAnimationController::LookAtWeights);
        t.Field("SmashPrefab", &SmartHumanoidAnimationController::SmashPrefab);
    }

private:
    void ConvertInput();
    void TurnTowardsLookPoint();
    void ApplyExtraTurn();
    void GroundCheck();
    void SetFriction();
    void GroundedMovement();
    void AirborneMovement();
    void UpdateAnimator();
    bool IsRobot() const;

    Engine::Ref<Engine::Animator> controlledAnimator;
    Engine::Ref<Engine::Rigidbody> rbody;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::SceneObject> rootTransform;
    Input input;
    Engine::Vector3 velocity{0.f};
    Engine::Vector3 lookPos{0.f};
    float turnAmount = 0.f;
    float forwardAmount = 0.f;
    float strafeAmount = 0.f;
    bool onGround = false;
    std::vector<Engine::RaycastHit> groundHits;
    // Fixed room for five hits without allocation; the highest valid index is 4.
    std::array<Engine::RaycastHit, 5> currentHits{};
    Engine::RaycastHit lastGroundHit;
    bool robot = false;

    int forwardHash = 0, turnHash = 0, onGroundHash = 0, strafeHash = 0, strafeDirHash = 0, doMeleeHash = 0,
        meleeHash = 0, doSmashHash = 0, rangedWeaponTypeHash = 0, rangedWeaponShootHash = 0,
        rangedWeaponRechargeHash = 0, forceGetVehicleHash = 0, meleeWeaponTypeHash = 0, isMovingHash = 0,
        startInCarHash = 0, deadInCarHash = 0, vehicleTypeHash = 0;
};

} // namespace Game
