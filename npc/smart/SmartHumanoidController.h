/*
 * Splits the work into a slow half, reached through SlowUpdate, and a per-frame half in OnFrame,
 * which runs UpdateAttack and then ProceedMove. The per-frame half reads its orders from shared
 * fields: attackEnemy, moveToDestination, enemyTarget, enemyTargetPosition, path and moveSpeed. It
 * keeps timers and smoothed values of its own, so aim, sidestep and speed change gradually between
 * two decisions. The frame work does nothing while isInited is false.
 */
#pragma once
// The controller of an NPC that fights. Twice a second it picks the nearest valid enemy from its
// personal and sight lists, decides by temperament whether to fight or flee, paths towards the enemy on
// the navigation mesh, chooses melee or ranged by distance, and attacks only with a clear line of sight;
// with nobody left it searches briefly and hands the NPC back to its quiet controller. Every frame it
// turns those decisions into the locomotion driver's input and the weapon driver's attack orders.
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "camera/input/InputFilter.h"
#include "character/body/HumanAttackState.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Event.h"
#include "npc/ActionType.h"
#include "npc/BaseControllerNPC.h"
#include "character/factions/Relations.h"
#include "npc/TalkingObjectService.h"
#include "npc/smart/SmartHumanoidAnimationController.h"

namespace Game {

class BaseStatusNPC;
class HitEntity;
class SmartHumanoidWeaponController;

class SmartHumanoidController : public BaseControllerNPC {
    VANTAGE_COMPONENT("SmartHumanoidController")
public:
    // Added to ground-level positions to get the point to look at: a root or enemy at height 0
    // gives a look point at 1.4.
    static constexpr float TargetHeightOffset = 1.4f;
    // Multiplied by the frame time to give the blend factor of the forward input: a 0.02 s frame
    // gives 0.04, so 4% of the remaining gap is closed.
    static constexpr float LerpMult = 2.f;
    static constexpr float TargetCornersError = 1.f;
    // Seconds the aim pose is held after the weapon driver stops reporting aim.
    static constexpr float AimDelay = 2.f;
    // Set again in full on each frame a friend is in the line of fire, so the sidestep lasts this
    // long past the last such frame.
    static constexpr float StrafeTime = 1.f;
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3.f;
    // Seconds a sidestep heading is kept after the last frame on which the way ahead was blocked.
    static constexpr float EvadeTime = 1.f;
    static constexpr int RunOutEvadeTime = 5;
    static constexpr int AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float FlyingCheckHigh = 1.f;
    // Below this share of its health a neutral NPC flees.
    static constexpr float NeutralFleeHealthShare = 0.3f;
    // Close to zero but not zero: it scales the direction to the enemy, and a factor of 0 would
    // erase that direction from the input.
    static constexpr float StandingMoveSpeed = 0.01f;

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1.f;
    float SprintDurationTime = 2.f;
    float RangeAttackDistance = 15.f;
    float MeleeWeaponDistance = 2.f;
    // UpdateAttack also makes this the attackDistance when an empty ranged weapon is exchanged for
    // a melee one.
    float MeleeAttackDistance = 3.4f;
    bool IsFCKingManiac = false;
    bool VehiclesAsTargets = false;
    Engine::Ref<SmartHumanoidAnimationController> AnimationController;
    Engine::Ref<SmartHumanoidWeaponController> WeaponController;
    Engine::Ref<Engine::Collider> AutoAimTrigger;
    // The per-frame half uses the agent just to stop it while standing; the steering direction
    // comes from the corners of path. It may be null.
    Engine::Ref<Engine::NavMeshAgent> Agent;

    // Lies 2 inside the attack distance, so the NPC closes in a little further than it needs to:
    // 3.4 gives 1.4, and 15 gives 13.
    float FollowDistance() const { return attackDistance - 2.f; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    bool TakeAnimatorMove() override;
    void TakeAnimatorIK() override;
    void AddTarget(HitEntity* newTarget, bool toSecondary);
    void RemoveTarget(HitEntity* oldTarget, bool fromSighnLine);
    void AddPersonalTarget(HitEntity* newTarget);
    void InitBackToDummyLogic();
    void AggroOnHitEvent(HitEntity* disturber) { AddPersonalTarget(disturber); }
    // The entity is ignored; whoever is passed, the timer goes back to 0.5.
    void ResetSearchTimer(HitEntity*) { BackToTargetSearching = BackToTargetSearchingTime; }
    void DropGunOnDeath();

    void SlowUpdate();
    HitEntity* FindNearesEnemyTarget(float& minRange);
    void UpdateEnemyState(float minRangeToTarget);
    void UpdateEnemyLostState();
    void SearchForTarget();
    void RunAwayFromTarget(HitEntity* target);
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    // The callback is for state that must match the new weapon; UpdateAttack uses it to reset
    // previousAim and attackDistance.
    void ChangeWeaponType(Weapons::WeaponArchetype archetype, const std::function<void()>& callback);
    bool TargetInSightLine(const HitEntity& target) const;
    bool ProjectionOnGround(const Engine::Vector3& targetPoint, float maxDistance, Engine::Vector3& groundPoint) const;
    bool CalculatePathToPoint(const Engine::Vector3& point);
    void SetNavMeshPath(const Engine::NavMeshPath& newPath);
    float RangeToPoint(const Engine::Vector3& point) const;
    static bool EnemyTargetInCar(const HitEntity* target);

    // The per-frame half.
    void UpdateAttack(AttackState& attackState);
    void ProceedMove();
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& v);
    // With resetEvade false, evadeTimer does not run down here and the stashed heading stays in
    // force.
    Engine::Vector3 CalculateMoveVectorWithObstaclesAvoid(Engine::Vector3 currentMoveVector, bool resetEvade,
                                                          float evadeTime);

    // What the decisions read and left, for the per-frame half and for tests.
    const std::vector<Engine::Ref<HitEntity>>& PersonalTargets() const { return personalTargets; }
    // Like its neighbours, this hands out the live list, not a copy. Do not add or remove targets
    // while looping over it, since changing a vector can invalidate its iterators.
    const std::vector<Engine::Ref<HitEntity>>& TargetsInSight() const { return targetInSightSensor; }
    const std::vector<Engine::Ref<HitEntity>>& SecondaryTargetsInSight() const { return secondaryTargetInSightSensor; }
    // Null when there is no enemy, so test it before use.
    HitEntity* EnemyTarget() const { return enemyTarget.get(); }
    ActionState CurrentActionState() const { return currentActionState; }
    bool AttackEnemy() const { return attackEnemy; }
    bool MoveToDestination() const { return moveToDestination; }
    float AttackDistance() const { return attackDistance; }
    float StrafeTimer() const { return strafeTimer; }
    float EvadeTimerValue() const { return evadeTimer; }
    bool SmoothAim() const { return smoothAim; }
    bool BackToDummyArmed() const { return changeOnDummy; }
    const Engine::Vector3& EnemyTargetPosition() const { return enemyTargetPosition; }
    const SmartHumanoidAnimationController::Input& LastInput() const { return input; }
    float MoveSpeed() const { return moveSpeed; }
    // Replaces the random seed with a fixed one, which makes later draws repeatable.
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // The base class describes its fields first; a new tunable needs its own line here to be
    // described with the others.
    template <class B> static void Describe(B& t) {
        BaseControllerNPC::Describe(t);
        t.Field("DebugLog", &SmartHumanoidController::DebugLog);
        t.Field("WalkSpeed", &SmartHumanoidController::WalkSpeed);
        t.Field("RunSpeed", &SmartHumanoidController::RunSpeed);
        t.Field("RangeAttackDistance", &SmartHumanoidController::RangeAttackDistance);
        t.Field("MeleeWeaponDistance", &SmartHumanoidController::MeleeWeaponDistance);
        t.Field("MeleeAttackDistance", &SmartHumanoidController::MeleeAttackDistance);
        t.Field("IsFCKingManiac", &SmartHumanoidController::IsFCKingManiac);
        t.Field("VehiclesAsTargets", &SmartHumanoidController::VehiclesAsTargets);
        t.Field("AnimationController", &SmartHumanoidController::AnimationController);
        t.Field("WeaponController", &SmartHumanoidController::WeaponController);
        t.Field("AutoAimTrigger", &SmartHumanoidController::AutoAimTrigger);
        t.Field("Agent", &SmartHumanoidController::Agent);
    }

private:
    using TargetList = std::vector<Engine::Ref<HitEntity>>;

    Relations RelationTo(const HitEntity& target) const;
    bool PersonalTargetToAttack(const HitEntity* target) const;
    bool TargetToAttack(const HitEntity* target) const;
    void RemoveEverywhere(const HitEntity* entity);
    // One pass of the target choice over a filtered copy of a list; none when it yields nobody.
    HitEntity* NearestOf(const TargetList& source, TargetList& scratch, bool personal, bool secondary,
                         float& minRange);
    float DistanceToEntity(const HitEntity& entity, const Engine::Vector3& from) const;
    void OnHeroSeatReturned(Engine::SceneObject& seat);
    void Say(PhraseType type);

    std::vector<Engine::Ref<HitEntity>> personalTargets;
    std::vector<Engine::Ref<HitEntity>> targetInSightSensor;
    std::vector<Engine::Ref<HitEntity>> secondaryTargetInSightSensor;
    Engine::Ref<BaseStatusNPC> currentStatus;
    Engine::Ref<Engine::SceneObject> rootTransform;
    ActionState currentActionState = ActionState::None;
    // Passed to the weapon driver each frame. While false, the driver reports no aim and no
    // permission to attack, and steering may sidestep obstacles.
    bool attackEnemy = false;
    // Chooses the branch in ProceedMove: true follows path, false stops the agent and looks at
    // enemyTargetPosition.
    bool moveToDestination = false;
    Engine::Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0.f;
    // SmoothVelocityVector dereferences this directly, so it must hold a filter before the first
    // frame that follows a path.
    std::optional<InputFilter> velocityFilter;
    // Scales the move vector and is also the forward input on a path. Standing in front of an
    // enemy overwrites it with StandingMoveSpeed, so an order to move has to set it anew.
    float moveSpeed = 1.f;
    float smoothedSpeed = 0.f;
    SmartHumanoidAnimationController::Input input;
    // A stored point, not the enemy's live position; looking, facing and strafing are worked out
    // from it.
    Engine::Vector3 enemyTargetPosition{0.f};
    float attackDistance = 3.4f;
    // The aim as the weapon driver reported it last frame, before the hold is applied, so that a
    // drop from true to false can be noticed.
    bool previousAim = false;
    // Start of the current hold in clock seconds; it has meaning just while smoothAim is true.
    float lastAimTime = 0.f;
    bool smoothAim = false;
    // A copy of the driver's state. UpdateAttack changes Aim in it without touching the driver's
    // own record.
    AttackState currentAttackState;
    float strafeTimer = 0.f;
    float BackToTargetSearching = 0.f;
    bool changeOnDummy = false;
    float SearchingStartTime = 0.f;
    // The heading kept during a sidestep; a zero vector means none has been chosen yet.
    Engine::Vector3 stashedMoveVector{0.f};
    float evadeTimer = 0.f;
    uint32_t bigDynamicLM = 0;
    uint32_t smallDynamicLM = 0;
    TargetList personalTargetsToAttack;
    TargetList targetsToAttack;
    TargetList secondaryTargetsToAttack;
    Engine::NavMeshPath path;
    std::optional<SlowUpdateProc> slowUpdateProc;
    Engine::Subscription aggroSubscription;
    Engine::Subscription deathSubscription;
    Engine::Subscription searchResetSubscription;
    // One engine per controller, seeded separately, so NPCs do not share a sequence.
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
