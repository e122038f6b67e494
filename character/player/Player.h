#pragma once
// The hero: the humanoid body made controllable by the person playing. Every physics step it reads the
// controls, keeps stamina and condition, picks its movement state and the camera configuration of that
// state, and hands one input record to the animation controller. It also owns the hero's death (which
// goes to the death manager, not the pool), resurrection, set-up and stats.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "camera/input/InputFilter.h"
#include "camera/input/InputTypes.h"
#include "character/body/CharacterSensor.h"
#include "character/body/Human.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Event.h"
#include "progression/StatsManager.h"
#include "vehicles/VehicleType.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game::Vehicle {
class IDrivableVehicle;
}

namespace Game {

class CameraMode;
class InputManager;
class PlayerInteractionsManager;

class Player : public Human {
    VANTAGE_COMPONENT("Player")
public:
    static constexpr float FallVelocityTreshhold = 10.f;
    static constexpr float MoveToCarTimeout = 10.f;
    static constexpr float BlocketMoveToCarSpeed = 7.f;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;
    static constexpr float RangeToStop = 15.f;
    static constexpr float DistanceForDoor = 0.5f;
    // Stamina refills only while the body moves forward less than this.
    static constexpr float RefillForwardAmountLimit = 0.5f;
    static constexpr float LowStaminaFraction = 0.15f;
    static constexpr float FallDamageDivisor = 75.f;
    // Right after a level loads the body settles onto the ground: no landing shows or explodes then.
    static constexpr float FallEffectLevelLoadGrace = 5.f;
    static constexpr float SuperLandingLevelLoadGrace = 2.f;
    // A held fly button must not toggle flight on and off every step.
    static constexpr float FlyToggleTimeout = 0.3f;
    static constexpr float LookDistance = 100.f;
    static constexpr float WalkSpeedFactor = 0.5f;
    static constexpr float FlySoundHeightPitch = 0.75f;
    static constexpr int OnFootSubPanel = 0;
    static constexpr int FlightSubPanel = 1;
    static constexpr int VelocityFilterSamples = 10;
    static constexpr float VelocityFilterCoef = 1.f;
    // The danger warnings in Chinese and English.
    static constexpr const char* kTooHighMessageZh = "你飞得太高了！快下来！";
    static constexpr const char* kTooHighMessage = "You are too hight! Come down!";
    static constexpr const char* kDrowningMessageZh = "你要淹死了！";
    static constexpr const char* kDrowningMessage = "You are drowning!";

    // The layer "SmallDynamic", looked up at the first frame of the first hero.
    static inline int smallDynamicLayerNumber = -1;

    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    // The control input of the current physics step.
    struct Inputs {
        bool crouch = false;
        Engine::Vector2 moveInput{0.f};
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    using PlayerEnableDisableDelegate = Engine::Event<>;
    using PlayerGetInOutVehicle = Engine::Event<bool>;

    bool DebugLog = false;
    StatsManager stats;
    Engine::Ref<Engine::AudioSource> StaminaAduioSource;
    bool WalkByDefault = false;
    bool MoveToCar = false;
    Engine::Ref<Engine::SceneObject> CarToMove;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Game::CharacterSensor> CharacterSensor;
    std::uint32_t BlockedLayerMask = 0;
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5.f;
    float StaminaRefillDelay = 1.5f;
    bool UseSuperLandingExplosion = false;
    Engine::Ref<Engine::SceneObject> LandingExplosionPrefab;
    Engine::Vector3 LandingExplosionOffset{0.f, 0.03f, 0.f};
    float TriggerSpeed = 5.f;
    Engine::Vector3 TriggerSpeedMults{0.f, 1.f, 0.f};
    Engine::Vector3 ExplosionOffset{0.f, -0.1f, 0.f};
    Engine::Ref<Engine::SceneObject> DriverStatusPrefab;
    Engine::Ref<Game::HitEntity> InitiatedDriverStatus;
    Engine::Ref<Engine::SceneObject> initiatedDriverStatusGO;
    std::vector<std::shared_ptr<Engine::AudioClip>> FlySounds;
    std::string LevelUpVisualEffect = "Object_Based/Character_Based/Level_Up/Small";
    PlayerEnableDisableDelegate PlayerDisableEvent;
    PlayerEnableDisableDelegate PlayerEnableEvent;
    Engine::Vector3 lookPos{0.f};
    Engine::Ref<Engine::SceneObject> cam;
    Engine::Vector3 camForward{0.f};
    Engine::Vector3 move{0.f};
    Engine::Ref<Game::InputManager> inputManager;
    std::optional<InputFilter> velocityFilter;
    MoveState state = MoveState::Default;
    float MoveToCarTimer = 0.f;
    Inputs inputs;
    Engine::Ref<Game::CameraMode> mode;
    Engine::Ref<Game::PlayerInteractionsManager> playerInteractionsManager;
    Engine::Ref<Engine::Component> dontGoThroughThings;
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;
    double moveStateSwitchTime = 0.0;
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    bool nearWalls = false;
    bool FlyingSound = false;
    bool enableNavMeshAgentOnEnterInVehicle = false;

    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    // Where the hero looks: never behind the hero.
    Engine::Vector3 LookVector() const;
    Weapons::IWeaponHolder* WeaponController();

    // Lifecycle.
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Initialization(bool setUpHealth = true) override;
    void OnPhysicsStep() override;

    // Stats.
    void UpdateStats(bool resetCurrent);
    void AddHealth(float amount);
    void AddAmmoForCurrentWeapon();
    void ShowWeapon();
    void LostCurrentWeapon();
    void BakeRootModelOnPose(Engine::SceneObject& newPose);
    void OnLevelUp();
    // The status of a lying ragdoll; the bones' damage receivers are entities too and must not be taken.
    static HitEntity* RagdollStatusOf(const Engine::SceneObject& ragdoll);

    // Movement and controls.
    void ResetMoveState();
    void ResetControlsPanel();
    void ResetRotation();
    void MoveToCarFunction(const Engine::Vector2& moveInput);
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& v);

    // Vehicles (PlayerVehicleSide.cpp).
    struct JumpOutArguments {
        bool canWakeUp = true;
        float animationTimeLength = 0.f;
        bool isReplaceOnRagdoll = false;
        bool jumpInAir = false;
        bool revertYRotateOnFinish = false;
    };
    void NeedEnableNavMeshAgent(Vehicle::IDrivableVehicle& vehicle);
    // isInOut true: getting in.
    void GetInOutVehicle(bool isInOut, bool force, Vehicle::IDrivableVehicle& vehicle, bool crash);
    void EnterToVehicleInstantly(Vehicle::IDrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(const Engine::Vector3& offset, Vehicle::IDrivableVehicle& vehicle);
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                            bool lookOnVehicleFirst, bool jumpInAir, bool revertYRotateOnFinish,
                            Vehicle::IDrivableVehicle* vehicle);
    void ProceedDriverStatus(Vehicle::IDrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);
    void ApplyOffset(const Engine::Vector3& offset);

    // Condition.
    void ProceedStamina();
    void ChangeStaminaForJump();
    bool CheckSwiming();
    virtual bool CheckDrowning();
    void Swim() override;
    void ControllDangerIndicator();
    void UpdateOnFallImpact();
    void OnFallImpact(const Engine::Vector3& velocity);
    void OnFallImpactSuperhero(const Engine::Vector3& velocity);
    void LandingExplosion();
    void Footsteps() override;

    // Death, resurrection and ragdolls.
    void OnDie() override;
    void OnDieAction(bool notDie);
    void OnDieSpecific() override;
    void ResetRagdoll();
    void Resurrect() override;
    void DropPickup() override {}
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initRagdoll, bool isDrowning) override;
    void OnContactEnter(const Engine::Collision& collision) override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;
    void VelocityCheck() override;

    template <class B> static void Describe(B& t) {
        Human::Describe(t);
        t.Field("DebugLog", &Player::DebugLog);
        t.Field("stats", &Player::stats);
        t.Field("StaminaAduioSource", &Player::StaminaAduioSource);
        t.Field("WalkByDefault", &Player::WalkByDefault);
        t.Field("CharacterSensor", &Player::CharacterSensor);
        t.Field("BlockedLayerMask", &Player::BlockedLayerMask);
        t.Field("StaminaPerSprint", &Player::StaminaPerSprint);
        t.Field("StaminaPerFlySprint", &Player::StaminaPerFlySprint);
        t.Field("StaminaPerSwim", &Player::StaminaPerSwim);
        t.Field("StaminaPerJump", &Player::StaminaPerJump);
        t.Field("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion);
        t.Field("LandingExplosionPrefab", &Player::LandingExplosionPrefab);
        t.Field("LandingExplosionOffset", &Player::LandingExplosionOffset);
        t.Field("TriggerSpeed", &Player::TriggerSpeed);
        t.Field("TriggerSpeedMults", &Player::TriggerSpeedMults);
        t.Field("ExplosionOffset", &Player::ExplosionOffset);
        t.Field("DriverStatusPrefab", &Player::DriverStatusPrefab);
        t.Field("FlySounds", &Player::FlySounds);
        t.Field("LevelUpVisualEffect", &Player::LevelUpVisualEffect);
    }

protected:
    // The movement state from this step's inputs (pending = a flight toggle waits for fly's release).
    void SelectState(bool aimRanged, const AttackState& attack);
    void SetCameraConfigMode(const std::string& name);
    // The camera configuration that belongs to a state just entered.
    void ApplyStateCamera(MoveState newState, const AttackState& attack);
    void StopSprintShake();
    void UpdateControlsPanel(MoveState previous);
    void UpdateNearWallsCamera();
    void UpdateSwimEffect();
    void ReadInputs();
    bool InVehicle() const;
    bool InputButton(InputType type) const;

private:
    Engine::Routine JumpOut(JumpOutArguments args);
    void FinishJumpOut(const JumpOutArguments& args, Engine::SceneObject* vehicleObject);
    Engine::Routine DelayedDriverStatusActivator(float delay);
    Engine::Routine ApplyOffsetDelay(Engine::Vector3 offset);

    // The driver seat's damage, passed on to the vehicle while the seat is ours.
    Engine::Subscription driverSeatDamage;
    std::mt19937 random_{std::random_device{}()};
    Engine::Subscription jumpSubscription;
    Engine::Subscription levelUpSubscription;
};

} // namespace Game
