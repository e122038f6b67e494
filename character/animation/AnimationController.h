/*
 * Holds the whole state of a moving body in one component, whose methods are spread over several
 * source files and work together through its fields. Input enters through Move, the steps read and
 * change animState, velocity and the mode flags, and the animator gets the result. IsSuperFlying,
 * ropeIsActive, _gliding and _hasWall stand beside animState and can be set along with it, so a
 * check of the state alone does not tell the whole mode. The templates at the end publish the
 * settings and the callable operations by name, and the enum tables give the states their names.
 */
#pragma once
// The body's locomotion driver: takes one input record per physics step, chooses the movement state,
// moves the rigid body and writes the animation parameters; the animator calls back for root motion and
// look-at. The climbing, rope and flight modes have files of their own; vehicle animation hooks in through
// the members marked below.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "character/animation/ClimbingSensors.h"
#include "character/animation/Obstacle.h"
#include "character/body/HumanAttackState.h"
#include "character/body/SurfaceSensor.h"
#include "character/powers/Rope.h"
#include "character/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/QueryTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleType.h"

namespace Game {

// The numbers are written out, so a new state can be added without shifting the others. It also
// needs an entry in the name table at the end of the header and a case in UpdateAnimState, whose
// switch has no default.
enum class AnimState {
    Move = 0,
    MoveAim = 1,
    Crouch = 2,
    Death = 3,
    Obstacle = 4,
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,
    Fly = 8,
    FlyAim = 9
};

// Initialization must run before Move has any effect, unless an animator was set by other means.
// Components are held through Engine::Ref and may be missing, so test them before use. Bodies with
// and without a Player share this class, and isPlayer tells them apart.
class AnimationController : public Engine::Component {
    VANTAGE_COMPONENT("AnimationController")
public:
    // Default means that no shot is under way. It is not the zero value: a zeroed variable would
    // read as FlyStarting, so ropeState needs its explicit initial value.
    enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

    // One step's wishes. Move copies the record whole, so a key that the caller leaves at false
    // counts as released and nothing stays pressed from the step before.
    struct Input {
        Engine::Vector3 camMove{0.f};
        Engine::Vector3 inputMove{0.f};
        Engine::Vector3 lookPos{0.f};
        // Passed over while flying, and beats aiming on the ground.
        bool crouch = false;
        bool jump = false;
        // Leads to Death from the walking, aiming, crouching and flying states, but not in the
        // middle of a jump, a climb or a vehicle change.
        bool die = false;
        // Read only in the Death state, where it returns the body to its default state.
        bool reset = false;
        bool smoothAimRotation = false;
        bool aimTurn = false;
        bool sprint = false;
        bool shootRope = false;
        bool fly = false;
        // The field has the same name as its type, so the type must be written with Game:: in
        // front.
        Game::AttackState AttackState;
    };

    // One set of look-at strengths. AdvancedSettings holds three of them, for idling, aiming and
    // aiming in flight, which start out equal and are tuned apart.
    struct LookAtWeights {
        float weight = 1.f;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        float eyesWeight = 0.f;
        float clampWeight = 0.5f;
        // Lists the fields by name for whatever builder is passed in. The builder needs only a
        // Field function that takes a name and a member pointer.
        template <class B> static void Describe(B& t) {
            t.Field("weight", &LookAtWeights::weight);
            t.Field("bodyWeight", &LookAtWeights::bodyWeight);
            t.Field("headWeight", &LookAtWeights::headWeight);
            t.Field("eyesWeight", &LookAtWeights::eyesWeight);
            t.Field("clampWeight", &LookAtWeights::clampWeight);
        }
    };

    // Tuning values kept in a block of their own; the component publishes them together as the one
    // field "advancedSettings".
    struct AdvancedSettings {
        float stationaryTurnSpeed = 180.f;
        float movingTurnSpeed = 360.f;
        float headLookResponseSpeed = 2.f;
        float crouchHeightFactor = 0.6f;
        float FlyHeightFactor = 1.2f;
        float WallClimbHeightFactor = 1.1f;
        float crouchChangeSpeed = 4.f;
        float autoTurnThresholdAngle = 100.f;
        float autoTurnSpeed = 2.f;
        Engine::PhysicMaterial zeroFrictionMaterial{0.f, 0.f, 0.f};
        Engine::PhysicMaterial highFrictionMaterial{2.f, 2.f, 0.f};
        float jumpRepeatDelayTime = 0.25f;
        float runCycleLegOffset = 0.2f;
        // A mask of 0 has no bits set and so selects no layer; it has to be filled from the
        // settings.
        uint32_t GroundLayerMask = 0;
        float groundStickyEffect = 1.f;
        float climbVelocityLow = 1.f;
        float climbVelocityMedium = 1.f;
        float climbVelocityHigh = 1.f;
        float wallClimbDistanceLow = 0.6f;
        float wallClimbDistanceMedium = 0.6f;
        float wallClimbDistanceHigh = 0.6f;
        // These three are whole LookAtWeights, so in the settings each appears as a nested block.
        LookAtWeights IdlelookAtWeights;
        LookAtWeights AimlookAtWeights;
        LookAtWeights FlyAimlookAtWeights;
        float DefaultSpeedMult = 1.f;
        float UnderWaterSpeedMult = 0.5f;
        template <class B> static void Describe(B& t);
    };

    // Matches the 70 % named at GetOutStateLength: a clip of 2 s gives 1.4 s.
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr int MinVelocityForSliding = 15;
    static constexpr int BaseLayer = 0;
    // ComponentInitialize uses it to place the capsule's centre at half its height.
    static constexpr float half = 0.5f;
    static constexpr float MaxmaxHeightObstacle = 3.0f;
    // Fixed numbers of the movement rules.
    static constexpr float kDampTime = 0.1f;
    // With the default jumpPower of 12 the limit is 6: a body rising at 7 does not land, even if
    // it touches ground.
    static constexpr float kRiseNoLandFactor = 0.5f; // of jumpPower: rising faster never lands
    static constexpr float kStickProbeLength = 0.7f; // forward probe for steps right ahead
    static constexpr float kStickMinSpeed = 0.1f;
    static constexpr float kStickHeightGap = 0.2f;
    static constexpr int kFallSampleSteps = 5;
    static constexpr float kCapsuleHeightTolerance = 0.01f;
    static constexpr float kCapsuleHeightSpeed = 4.f;
    static constexpr float kCapsuleCenterSpeed = 2.f;
    static constexpr float kCeilingProbeDrop = 0.2f;
    static constexpr float kCeilingProbeLength = 0.7f;
    static constexpr float kAutoTurnScale = 0.001f;
    static constexpr float kStandingForward = 0.01f;
    static constexpr float kAirForwardDrift = 0.1f;
    static constexpr float kGlideProbeLift = 0.1f;
    static constexpr int kGlideProbeHits = 16;
    static constexpr float kSlideDamping = 0.99f;
    static constexpr float kMovingForward = 0.1f;
    static constexpr float kSmoothAimRate = 10.f;
    static constexpr float kRobotProbeLength = 4.f;
    // Logged by ComponentInitialize along with the object's name when the collider is missing or
    // is not a capsule.
    static constexpr const char* kCapsuleError = " collider cannot be cast to CapsuleCollider";
    // Climbing.
    static constexpr float kObstacleReach = 3.f;      // how far ahead and how high an obstacle is looked for
    static constexpr float kFaceObstacleTime = 0.3f;  // the turn toward the obstacle
    static constexpr float kClimbTopLift = 0.1f;      // the climb ends this high above the top
    // For two normals of length one, 0.8 is the cosine of about 37 degrees.
    static constexpr float kCornerDot = 0.8f;         // two wall contacts this far apart are a corner
    // The rope.
    static constexpr float kRopeMinHitDistance = 1.f; // closer hits are the camera's own surroundings
    static constexpr float kRopeTakeOffSpeed = 10.f;
    static constexpr float kRopeLevelBand = 0.5f;
    static constexpr float kRopeArrivalSteps = 10.f;
    static constexpr float kRopeWallGap = 0.5f;       // the flight ends this far in front of the wall
    static constexpr float kRopeButtonDelay = 0.5f;
    static constexpr float kDragBodyMultiplier = 6.f;
    static constexpr float kDragVehicleDirection = 1.5f;
    static constexpr float kDragVehicleUp = 1.f;
    static constexpr int kHipsSearchSteps = 20;
    // Super flight.
    static constexpr float kFlightDrag = 1.f;
    static constexpr float kFlyStickDeadZone = 0.1f;

    // Fields, in declaration order.
    Engine::Ref<Engine::SceneObject> lookTarget;
    // The events and the callback below are absent from Describe, so they do not come with the
    // settings.
    Engine::Event<> JumpEvent;
    float jumpPower = 12.f;
    float airSpeed = 6.f;
    float superheroAirSpeed = 5.f;
    float superheroFastAirSpeed = 10.f;
    float maxGlideAngle = 45.f;
    float airControl = 2.f;
    float gravityMultiplier = 1.f;
    float moveToSprintMultiplier = 0.8f;
    // This one and the next are read and written as a pair by SpeedMults and SetSpeedMults.
    float moveSpeedMultiplier = 1.f;
    float animSpeedMultiplier = 1.f;
    AdvancedSettings advancedSettings;
    bool isAiming = false;
    // Starts with no layer selected, like GroundLayerMask.
    uint32_t ObstaclesLayerMask = 0;
    // Empty until someone assigns it, and calling an empty std::function throws, so test it first.
    std::function<void(const Engine::Vector3&)> OnFallImpactCallback;
    // Held as a plain component although it was found through the weapon interface; reaching that
    // interface again takes a dynamic_cast to Weapons::IWeaponHolder.
    Engine::Ref<Engine::Component> weaponController;
    bool tweakStart = false;
    // Decides in Move between ground and air handling, and in CanShootInCurrentState whether a
    // body on foot may shoot. Reset forces it to true before its closing Move.
    bool AnimOnGround = false;
    // The member hides the type of the same name inside this class, so code here has to write
    // Game::SurfaceSensor for the type.
    Engine::Ref<Game::SurfaceSensor> SurfaceSensor;
    // A value set beforehand survives ComponentInitialize, but SetUpAnimator replaces it if the
    // body has an animator of its own.
    Engine::Ref<Engine::Animator> MainAnimator;
    bool useIKLook = true;
    bool DebugLog = false;
    Engine::Ref<Engine::SceneObject> SmashPrefab;
    Engine::Vector3 SmashOffset{0.f, 0.f, 1.f};
    Engine::Event<> StartSuperFlyEvent;
    Engine::Event<> StopSuperFlyEvent;
    // The capsule's height as it was at set-up, before any scaling. Running ComponentInitialize
    // again while the capsule is shortened would take the short height as the original.
    float originalHeight = 0.f;
    float lastAirTime = 0.f;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    // The record of the latest Move, kept so that Reset can clear parts of it and run a step with
    // the rest.
    Input input;
    float forwardAmount = 0.f;
    float turnAmount = 0.f;
    int turnAnimMult = 1;
    float strafeAmount = 0.f;
    Engine::Vector3 lookPos{0.f};
    // The state of this step. UpdateAnimState changes it in most modes, while climbing and vehicle
    // changes have to be ended by their own code.
    AnimState animState = AnimState::Move;
    Game::Obstacle obstacle;
    Engine::Vector3 obstacleVelocity{0.f};
    bool climbTrigger = false;
    int climbTriggerHash = 0;
    float climbVelocity = 0.f;
    bool startClimbEvent = false;
    // A working copy that Move loads from the rigid body and writes back at its end. Between steps
    // it can differ from the body's real velocity, so outside Move read the body instead.
    Engine::Vector3 velocity{0.f};
    // Empty until ComponentInitialize has run; it orders hits from near to far.
    std::function<bool(const Engine::RaycastHit&, const Engine::RaycastHit&)> rayHitComparer;
    bool isGetinOutState = false;
    Engine::Ref<Engine::Rigidbody> rbody;
    Engine::Ref<Engine::Collider> coll;
    bool meleePerformed = false;
    // The flag leads and animState follows: UpdateAnimState moves the default state between Move
    // and Fly to agree with it. A change here therefore shows in animState only at the next Move.
    bool IsSuperFlying = false;
    // While set, the body cannot shoot or start super flight, and its collision check is off.
    bool ropeIsActive = false;
    // Worked out at set-up from a Player on this object or a parent, and not refreshed if the body
    // is moved under another parent later.
    bool isPlayer = false;
    Engine::Ref<Game::Player> player;
    float fistsAttackSpeedMultipler = 1.f;
    float meleeWeaponAttackSpeedMultipler = 1.f;
    // The body's drag as found at set-up, kept so that it can be restored after flight has changed
    // it.
    float defaultDrag = 1.f;
    Engine::Vector3 prevFallVelocity{0.f};
    // Counts physics steps and not seconds, going up by one in each OnPhysicsStep.
    float FUCounts = 0.f;
    bool resetNearWalls = false;
    bool sliding = false;
    // These three stay at -1 until Initialization looks the layers up by name; ComponentInitialize
    // alone does not fill them.
    int SimpleObjectsLH = -1;
    int ComplexObjectsLH = -1;
    int SmallDynamicLH = -1;
    // Filled by GenerateAnimatorHashes; before that they are all 0 and name no parameter of their
    // own.
    int ForwardHash = 0, TurnHash = 0, CrouchHash = 0, OnGroundHash = 0, JumpHash = 0, JumpLegHash = 0,
        StrafeHash = 0, StrafeDirHash = 0, SprintHash = 0, ResetHash = 0, DieHash = 0, ClimbLowHash = 0,
        ClimbMediumHash = 0, ClimbHighHash = 0, DoMeleeHash = 0, MeleeHash = 0, RangedWeaponTypeHash = 0,
        RangedWeaponShootHash = 0, RangedWeaponRechargeHash = 0, GetInHash = 0, GetOutHash = 0,
        JumpOutHash = 0, ForceGetHash = 0, MeleeWeaponTypeHash = 0, IsMovingHash = 0,
        MeleeWeaponAttackSpeedHash = 0, StartInCarHash = 0, DeadInCarHash = 0, VehicleTypeHash = 0,
        CharacterLeftFromVehicleHash = 0, NearWallHash = 0, IsOnWaterHash = 0, ShootRopeFlyHash = 0,
        ShootRopeDragHash = 0, UseSuperheroLandingsHash = 0, FlyingHash = 0, RopeFailHash = 0,
        GlidingHash = 0, IsFlyingHash = 0, GroundedSpeedMultiplierHash = 0;
    // The state a body falls back to when it neither dies, crouches nor aims. Only Move and Fly
    // are exchanged for each other as flight starts and ends, so another default, such as Crouch,
    // stays put.
    AnimState defAnimState = AnimState::Move;
    // Lets Move call WallClimbCheck, for the player only and not in super flight.
    bool EnableClimbWalls = false;
    // Change it through SetHasWall, or the camera keeps the configuration of the old value.
    bool _hasWall = false;
    Engine::Ref<Game::ClimbingSensors> climbingSensors;
    Engine::Vector3 WallNormal{0.f};
    bool tweening = false;
    bool reverseTurn = false;
    float ClimbingSpeed = 2.f;
    float ClimbingForwardSpeed = 3.f;
    float JumpOffTheWallForce = 500.f;
    float climbDotParameter = 0.5f;
    std::vector<Engine::Ref<Engine::SceneObject>> ShootRopeButtons;
    Engine::Ref<Engine::SceneObject> SprintButton;
    // Also makes NeedSpeedCheckInCurrentState false for as long as it is set, whether or not a
    // rope is in use.
    bool useRope = false;
    bool useSuperheroLandings = false;
    // The three masks from here on start empty and select no layer until the settings fill them.
    uint32_t WallsLayerMask = 0;
    uint32_t DoNotShootThroughThisLayerMask = 0;
    uint32_t DragLayerMask = 0;
    float maxRopeXZDistance = 100.f;
    float ropeStartForce = 1000.f;
    float ropeForce = 800.f;
    Engine::Ref<Engine::SceneObject> CharacterModel;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1.f;
    float fallGravityMultiplier = 1.f;
    float MaxFallSpeed = 110.f;
    float startTime = 0.f;
    float flyStartDelay = 0.4f;
    // The last rope hit. targetDirection and targetDistance use its point, which stays where it
    // was hit even if the object moves on.
    Engine::RaycastHit target;
    // The object the rope hit; the hit's own pointers are not kept past the step.
    Engine::Ref<Engine::SceneObject> targetObject;
    float dragDelay = 0.5f;
    Engine::Ref<RopeNamespace::Rope> rope;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5.f;
    Engine::Vector3 targetOffset{0.f, 1.f, 0.f};
    float cooldownTime = 1.f;
    float cooldownStartTime = 0.f;
    float StaminaCost = 0.f;
    // Published in Describe, so a stored value can replace Default as the starting stage.
    RopeShootState ropeState = RopeShootState::Default;
    float jumpToFallSpeed = 3.f;
    float fallToGlideSpeed = 10.f;
    bool flyCameraEnabled = false;
    Engine::Vector3 movingTargetOffset{0.f};
    // Switches off the collision check while set.
    bool _gliding = false;
    float MinHeightForGlide = 5.f;
    // Without it, OnPhysicsStep leaves the flight buttons alone.
    bool UseSuperFly = false;
    std::vector<Engine::Ref<Engine::SceneObject>> FlyInputs{2};
    float FlyInputsCD = 1.f;
    float MaxAngleNearTheGround = 5.f;
    float SuperFlyDefaultSpeed = 10.f;
    float SuperFlySpeed = 10.f;
    float SuperFlyBackwardsSpeed = 5.f;
    float SuperFlyStrafeSpeed = 5.f;
    float SuperFlyDefaultSprintSpeed = 30.f;
    float SuperFlySprintSpeed = 30.f;
    bool KeepFlyingAfterRagdoll = true;
    bool RDExpInvulOnFly = false;
    // Makes NeedCollisionCheckInCurrentState false during super flight; outside flight it has no
    // effect there.
    bool RDCollInvulOnFly = false;
    // Opens the rope to a flying player even with useRope off. With useRope on, the rope is open
    // in flight anyway.
    bool UseRopeWhileFlying = false;
    float FlyRotationLerpMult = 10.f;
    float MaxHigh = 100.f;
    float OverHighDamagePerTic = 25.f;
    float FlyInputsCDstart = 0.f;
    Engine::Vector3 collisionNormal{0.f};
    Engine::Ref<Engine::SceneObject> cameraTransform; // the game camera's node
    bool flyNearWalls = false;
    float nearWallsLastChangeTime = 0.f;
    float activateTimer = 0.f;

    // Engine hooks.
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layer) override;
    void OnContactEnter(const Engine::Collision& collision) override;
    void OnContactStay(const Engine::Collision& collision) override;
    void OnContactExit(const Engine::Collision& collision) override;

    // Set-up (AnimationController.cpp).
    void Initialization();
    void ComponentInitialize();
    // For bodies that must keep their child animators. It leaves out the rest of Initialization
    // too, so cameraTransform, the three layer numbers and the call to UpdatePlayerStats are
    // missing.
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetUpAnimator();
    // Only stores the pointer: no avatar is taken over and no other animator is removed.
    void SetAnimator(Engine::Animator* machine) { MainAnimator = machine; }
    void GenerateAnimatorHashes();

    // Per step (AnimationController.cpp).
    void Move(const Input& newInput);
    void UpdateAnimState();
    // Ends with a full Move, so an override that calls it should have its own fields ready before
    // the call.
    virtual void Reset();
    void ResetFallVelocity() { prevFallVelocity = Engine::Vector3(0.f); }

    // Animation events.
    void StartTweak() { tweakStart = true; }
    // Only raises the flag; OnPhysicsStep calls CheckEndSliding in each step to see whether the
    // slide is over.
    void StartSliding() { sliding = true; }
    void ClimbStart();
    void ClimbEnd();
    void Smash();
    void ExitAnimStart();
    void ExitAnimEnd();

    // Parameters, root motion and look-at (AnimationControllerAnimator.cpp).
    void UpdateAnimator();
    bool HasRobotInFront() const;
    bool IsAming() const { return isAiming; }

    // Ground locomotion, jumping, falling, gliding, swimming (AnimationControllerLocomotion.cpp).
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ApplyExtraTurnRotation();
    void ScaleCapsule();
    // Move calls it after scaling the capsule and before friction and velocity, which depend on
    // its answer in AnimOnGround.
    void AnimOnGroundCheck();
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    // Asked only for a grounded or swimming body; a false answer leaves that body's velocity
    // untouched for the step.
    bool ShouldStickToTheGround() const;
    bool CanJump() const;
    bool HaveCeilingAboveHead() const;
    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    void CheckEndSliding();
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }

    // Obstacle and wall climbing (AnimationControllerClimbing.cpp).
    void CheckForObstacles();
    // Runs after the ground and air steps, so what it writes to velocity is not overwritten by
    // them.
    void WallClimbCheck();
    void CheckClimbSensors();
    void JumpOffTheWall();
    bool IsClimbAngle(const Engine::Vector3& normal) const;
    void FaceWall(const Engine::Collision& collision);

    // The rope (AnimationControllerRope.cpp).
    void HandleRopeStage();
    void ShootRope();
    bool RopeAnimationsFinished() const;
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    // Reset calls this even when no rope is out, so it has to cope with having nothing to cancel.
    void RopeFlyCancel();
    void RopeFlyReshoot();
    void Drag();
    void Push(Engine::Rigidbody& body, float directionMultiplier, float upMultiplier, const Engine::Vector3& offset);
    // The pull on a dragged object by its distance, never a push away.
    static float ForceScale(float distance);
    void HideShowButtons();
    void ActivateObjectWithDelay(const Engine::Ref<Engine::SceneObject>& button, float delay);

    // Super flight (AnimationControllerFlight.cpp).
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    // Flips the buttons once the cool-down since CDstartTime is over; returns the new start time.
    static float SwitchButtonsState(const std::vector<Engine::Ref<Engine::SceneObject>>& buttons, float CDstartTime,
                                    float CD);
    static void AutoResetButtonsState(const std::vector<Engine::Ref<Engine::SceneObject>>& buttons, float CDstartTime,
                                      float CD);
    // The form without arguments is the one that OnPhysicsStep calls; the static one above works
    // on the list and times handed to it.
    void AutoResetButtonsState();
    void SuperFlyMovement(const Engine::Vector3& lookDelta);
    // SetUpAnimator calls it on both of its paths, so it must work with and without an animator of
    // the body's own.
    void UpdatePlayerStats();
    void ResetDrag();
    void ResetCollisionNormal();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    bool GetSuperFlyingState() const { return IsSuperFlying; }

    // Vehicle get-in and get-out (AnimationControllerModes.cpp). Vehicle kinds go to "VehicleType" as their
    // value, plus 100 for getting out.
    static constexpr int kGetOutTypeOffset = 100;
    // The offset keeps both directions in one number: a kind with value 3 is sent as 3 for getting
    // in and 103 for getting out. This needs the kinds' own values to stay below 100.
    void SetGetInTrigger(VehicleType vehicleType);
    void GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                         bool jumpInAir);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void ExitAnimEndDelay(float delay);
    void NotAnimatedGetInOutVehicle(bool on, Engine::SceneObject* hidedObject);
    // Seconds the get-out state lasts: 70 % of the clip now playing on the base layer, else one frame.
    float GetOutStateLength() const;

    // Properties.
    AnimState CurAnimState() const { return animState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsObstacleClimbing() const { return animState == AnimState::Obstacle; }
    // Gives the same answer as RopeIsActive; ropeState tells which stage the shot has reached.
    bool IsRopeFlying() const { return ropeIsActive; }
    bool RopeIsActive() const { return ropeIsActive; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsGliding() const { return _gliding; }
    // Sets the bare flag and does nothing else; SetGliding is a separate call.
    void SetIsGliding(bool value) { _gliding = value; }
    bool hasWall() const { return _hasWall; }
    void SetHasWall(bool value);
    bool FlyNearWalls() const { return flyNearWalls; }
    // Looks only at climbing and the rope. It does not ask whether super flight is enabled or
    // already running, so a caller has to check that itself.
    bool CanStartSuperFly() const { return animState != AnimState::WallClimb && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    // True only for a grounded body in its get-in or get-out state, with super flight, rope and
    // superhero landings all off.
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    // x is the movement multiplier and y the animation one, in the same order that SetSpeedMults
    // expects, so a saved pair can be handed straight back.
    Engine::Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(const Engine::Vector2& mults) {
        moveSpeedMultiplier = mults.x;
        animSpeedMultiplier = mults.y;
    }
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float value) { airSpeed = value; }
    // Zero without a rigid body, so a caller cannot count on a length of one.
    Engine::Vector3 targetDirection() const;
    // Also 0 without a rigid body, which looks the same as having arrived at the target.
    float targetDistance() const;

    template <class B> static void Describe(B& t);

protected:
    // The body swims (a flag of the hero's body, set by its water check).
    bool Swimming() const;
    // False for a body without a Player even if IsSuperFlying is set, so Move goes on handling
    // that body's ground and air velocity.
    bool PlayerSuperFlying() const { return isPlayer && IsSuperFlying; }
    // Does nothing when the body is missing, and the wish is not remembered for later.
    void SetGravity(bool on) {
        if (Engine::Rigidbody* rb = rbody.get()) rb->useGravity = on;
    }
    // Asks for the hero's weapons through PlayerManager, whereas weaponController is the holder on
    // this very object.
    Weapons::IWeaponHolder* HeroWeapons() const;

private:
    void ObstacleClimbMotion();
    void WallClimbMotion();
    bool RopeCooldownPassed() const;
    void EndRopeShot();
    void SpendRopeStamina();
    void PlayRopeSound() const;
    void AddImpulse(const Engine::Vector3& impulse);
    void RopeWallContact(const Engine::Collision& collision);
    // begins is true when the contact starts and false when it ends, so one method handles both
    // sides.
    void FlightWallContact(const Engine::Collision& collision, bool begins);
    bool NearSurfaceInFlight() const;
};

// Lists every field of the struct. A new setting needs a line here too, or it keeps its built-in
// default whatever the settings say.
template <class B> void AnimationController::AdvancedSettings::Describe(B& t) {
    using S = AdvancedSettings;
    t.Field("stationaryTurnSpeed", &S::stationaryTurnSpeed);
    t.Field("movingTurnSpeed", &S::movingTurnSpeed);
    t.Field("headLookResponseSpeed", &S::headLookResponseSpeed);
    t.Field("crouchHeightFactor", &S::crouchHeightFactor);
    t.Field("FlyHeightFactor", &S::FlyHeightFactor);
    t.Field("WallClimbHeightFactor", &S::WallClimbHeightFactor);
    t.Field("crouchChangeSpeed", &S::crouchChangeSpeed);
    t.Field("autoTurnThresholdAngle", &S::autoTurnThresholdAngle);
    t.Field("autoTurnSpeed", &S::autoTurnSpeed);
    t.Field("zeroFrictionMaterial", &S::zeroFrictionMaterial);
    t.Field("highFrictionMaterial", &S::highFrictionMaterial);
    t.Field("jumpRepeatDelayTime", &S::jumpRepeatDelayTime);
    t.Field("runCycleLegOffset", &S::runCycleLegOffset);
    t.Field("GroundLayerMask", &S::GroundLayerMask);
    t.Field("groundStickyEffect", &S::groundStickyEffect);
    t.Field("climbVelocityLow", &S::climbVelocityLow);
    t.Field("climbVelocityMedium", &S::climbVelocityMedium);
    t.Field("climbVelocityHigh", &S::climbVelocityHigh);
    t.Field("wallClimbDistanceLow", &S::wallClimbDistanceLow);
    t.Field("wallClimbDistanceMedium", &S::wallClimbDistanceMedium);
    t.Field("wallClimbDistanceHigh", &S::wallClimbDistanceHigh);
    t.Field("IdlelookAtWeights", &S::IdlelookAtWeights);
    t.Field("AimlookAtWeights", &S::AimlookAtWeights);
    t.Field("FlyAimlookAtWeights", &S::FlyAimlookAtWeights);
    t.Field("DefaultSpeedMult", &S::DefaultSpeedMult);
    t.Field("UnderWaterSpeedMult", &S::UnderWaterSpeedMult);
}

// Publishes the tuning values and a few starting states. Working fields such as velocity, input,
// IsSuperFlying and target are left out, as set-up and the steps fill them. The strings repeat the
// member names letter by letter, odd spellings included, and are separate from them: renaming a
// member does not change its published name.
template <class B> void AnimationController::Describe(B& t) {
    using A = AnimationController;
    t.Field("lookTarget", &A::lookTarget);
    t.Field("jumpPower", &A::jumpPower);
    t.Field("airSpeed", &A::airSpeed);
    t.Field("superheroAirSpeed", &A::superheroAirSpeed);
    t.Field("superheroFastAirSpeed", &A::superheroFastAirSpeed);
    t.Field("maxGlideAngle", &A::maxGlideAngle);
    t.Field("airControl", &A::airControl);
    t.Field("gravityMultiplier", &A::gravityMultiplier);
    t.Field("moveToSprintMultiplier", &A::moveToSprintMultiplier);
    t.Field("moveSpeedMultiplier", &A::moveSpeedMultiplier);
    t.Field("animSpeedMultiplier", &A::animSpeedMultiplier);
    t.Field("advancedSettings", &A::advancedSettings);
    t.Field("ObstaclesLayerMask", &A::ObstaclesLayerMask);
    t.Field("SurfaceSensor", &A::SurfaceSensor);
    t.Field("MainAnimator", &A::MainAnimator);
    t.Field("useIKLook", &A::useIKLook);
    t.Field("DebugLog", &A::DebugLog);
    t.Field("SmashPrefab", &A::SmashPrefab);
    t.Field("SmashOffset", &A::SmashOffset);
    // The state fields are enums, which is why the name tables at the end of the header have to
    // cover their values.
    t.Field("animState", &A::animState);
    t.Field("defAnimState", &A::defAnimState);
    t.Field("EnableClimbWalls", &A::EnableClimbWalls);
    t.Field("ClimbingSpeed", &A::ClimbingSpeed);
    t.Field("ClimbingForwardSpeed", &A::ClimbingForwardSpeed);
    t.Field("JumpOffTheWallForce", &A::JumpOffTheWallForce);
    t.Field("climbDotParameter", &A::climbDotParameter);
    t.Field("ShootRopeButtons", &A::ShootRopeButtons);
    t.Field("SprintButton", &A::SprintButton);
    t.Field("useRope", &A::useRope);
    t.Field("useSuperheroLandings", &A::useSuperheroLandings);
    t.Field("WallsLayerMask", &A::WallsLayerMask);
    t.Field("DoNotShootThroughThisLayerMask", &A::DoNotShootThroughThisLayerMask);
    t.Field("DragLayerMask", &A::DragLayerMask);
    t.Field("maxRopeXZDistance", &A::maxRopeXZDistance);
    t.Field("ropeStartForce", &A::ropeStartForce);
    t.Field("ropeForce", &A::ropeForce);
    t.Field("CharacterModel", &A::CharacterModel);
    t.Field("useGravityMults", &A::useGravityMults);
    t.Field("jumpGravityMultiplier", &A::jumpGravityMultiplier);
    t.Field("fallGravityMultiplier", &A::fallGravityMultiplier);
    t.Field("MaxFallSpeed", &A::MaxFallSpeed);
    t.Field("flyStartDelay", &A::flyStartDelay);
    t.Field("dragDelay", &A::dragDelay);
    t.Field("rope", &A::rope);
    t.Field("ropeExpandTime", &A::ropeExpandTime);
    t.Field("ropeStraighteningTime", &A::ropeStraighteningTime);
    t.Field("dragVerticalSpeedComponent", &A::dragVerticalSpeedComponent);
    t.Field("targetOffset", &A::targetOffset);
    t.Field("cooldownTime", &A::cooldownTime);
    t.Field("StaminaCost", &A::StaminaCost);
    // The rope's stage is published as well, though it changes during play.
    t.Field("ropeState", &A::ropeState);
    t.Field("jumpToFallSpeed", &A::jumpToFallSpeed);
    t.Field("fallToGlideSpeed", &A::fallToGlideSpeed);
    t.Field("MinHeightForGlide", &A::MinHeightForGlide);
    t.Field("UseSuperFly", &A::UseSuperFly);
    t.Field("FlyInputs", &A::FlyInputs);
    t.Field("FlyInputsCD", &A::FlyInputsCD);
    t.Field("MaxAngleNearTheGround", &A::MaxAngleNearTheGround);
    t.Field("SuperFlyDefaultSpeed", &A::SuperFlyDefaultSpeed);
    t.Field("SuperFlySpeed", &A::SuperFlySpeed);
    t.Field("SuperFlyBackwardsSpeed", &A::SuperFlyBackwardsSpeed);
    t.Field("SuperFlyStrafeSpeed", &A::SuperFlyStrafeSpeed);
    t.Field("SuperFlyDefaultSprintSpeed", &A::SuperFlyDefaultSprintSpeed);
    t.Field("SuperFlySprintSpeed", &A::SuperFlySprintSpeed);
    t.Field("KeepFlyingAfterRagdoll", &A::KeepFlyingAfterRagdoll);
    t.Field("RDExpInvulOnFly", &A::RDExpInvulOnFly);
    t.Field("RDCollInvulOnFly", &A::RDCollInvulOnFly);
    t.Field("UseRopeWhileFlying", &A::UseRopeWhileFlying);
    t.Field("FlyRotationLerpMult", &A::FlyRotationLerpMult);
    t.Field("MaxHigh", &A::MaxHigh);
    t.Field("OverHighDamagePerTic", &A::OverHighDamagePerTic);
    // Operations are methods that can be started by name. Those listed take no arguments and
    // return nothing, and a new animation event needs a line here as well.
    t.Operation("StartTweak", &A::StartTweak);
    t.Operation("StartSliding", &A::StartSliding);
    t.Operation("ClimbStart", &A::ClimbStart);
    t.Operation("ClimbEnd", &A::ClimbEnd);
    t.Operation("Smash", &A::Smash);
    t.Operation("ExitAnimStart", &A::ExitAnimStart);
    t.Operation("ExitAnimEnd", &A::ExitAnimEnd);
    // The one rope method that can be started by name; it stands outside the group of animation
    // events in the class.
    t.Operation("RopeFlyReshoot", &A::RopeFlyReshoot);
}

} // namespace Game

// Stands outside the namespace, so the types are written with their full names. Each value of both
// enums is listed once, with a text equal to its name; a new value needs its pair here.
VANTAGE_ENUM_NAMES(Game::AnimState, {Game::AnimState::Move, "Move"}, {Game::AnimState::MoveAim, "MoveAim"},
                   {Game::AnimState::Crouch, "Crouch"}, {Game::AnimState::Death, "Death"},
                   {Game::AnimState::Obstacle, "Obstacle"}, {Game::AnimState::Jump, "Jump"},
                   {Game::AnimState::WallClimb, "WallClimb"},
                   {Game::AnimState::GetInOutVehicle, "GetInOutVehicle"}, {Game::AnimState::Fly, "Fly"},
                   {Game::AnimState::FlyAim, "FlyAim"})
VANTAGE_ENUM_NAMES(Game::AnimationController::RopeShootState,
                   {Game::AnimationController::RopeShootState::FlyStarting, "FlyStarting"},
                   {Game::AnimationController::RopeShootState::DragStarting, "DragStarting"},
                   {Game::AnimationController::RopeShootState::Flying, "Flying"},
                   {Game::AnimationController::RopeShootState::Default, "Default"})
