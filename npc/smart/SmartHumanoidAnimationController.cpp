/*
 * Moves an NPC's body and feeds its animator from one input record per move. Init takes hold of
 * the NPC's animator, rigidbody, collider and root, and DeInit lets them go; outside that span the
 * movement calls return early. Move works on a copy of the body's velocity: it turns the root,
 * probes the ground, applies grounded or airborne rules, sets the animator and writes the velocity
 * back. On the ground AnimatorMove then takes the horizontal speed from the clips and keeps Move's
 * vertical one. OnCreate must come first, as it fills the parameter hashes.
 */
#include "npc/smart/SmartHumanoidAnimationController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/interaction/TargetManager.h"
#include "combat/Explosion.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"

namespace Game {

namespace {

using Engine::Vector3;
// Move input shorter than this counts as standing still.
constexpr float kFloatEpsilon = std::numeric_limits<float>::epsilon();

} // namespace

void SmartHumanoidAnimationController::OnCreate() {
    // Room for a full ray buffer up front, so copying the hits in GroundCheck needs no allocation.
    groundHits.reserve(currentHits.size());
    using A = Engine::Animator;
    forwardHash = A::StringToHash("Forward");
    turnHash = A::StringToHash("Turn");
    onGroundHash = A::StringToHash("OnGround");
    strafeHash = A::StringToHash("Strafe");
    strafeDirHash = A::StringToHash("StrafeDir");
    doMeleeHash = A::StringToHash("DoMelee");
    meleeHash = A::StringToHash("Melee");
    robot = gameObject().CompareTag(RobotTag) || transform().root().gameObject().CompareTag(RobotTag);
    if (robot) doSmashHash = A::StringToHash("DoSmash");
    rangedWeaponTypeHash = A::StringToHash("RangedWeaponType");
    rangedWeaponShootHash = A::StringToHash("RangedWeaponShoot");
    rangedWeaponRechargeHash = A::StringToHash("RangedWeaponRecharge");
    forceGetVehicleHash = A::StringToHash("ForceGet");
    meleeWeaponTypeHash = A::StringToHash("MeleeWeaponType");
    isMovingHash = A::StringToHash("IsMoving");
    startInCarHash = A::StringToHash("StartInCar");
    deadInCarHash = A::StringToHash("DeadInCar");
    vehicleTypeHash = A::StringToHash("VehicleType");
}

// The controlled NPC's root is known only after Init, so its tag is asked here in addition to the
// answer kept from OnCreate.
bool SmartHumanoidAnimationController::IsRobot() const {
    const Engine::SceneObject* root = rootTransform.get();
    return robot || (root && root->CompareTag(RobotTag));
}

void SmartHumanoidAnimationController::Init(BaseNPC& controlledNPC) {
    controlledAnimator = controlledNPC.NPCAnimator.get();
    rbody = controlledNPC.NPCRigidbody.get();
    Engine::SceneObject* model = controlledNPC.RootModel.get();
    mainCollider = model ? model->GetComponent<Engine::Collider>() : nullptr;
    // The model's collider is preferred, since SetFriction changes its material; the NPC's own
    // object is the fallback.
    if (!mainCollider) mainCollider = controlledNPC.GetComponent<Engine::Collider>();
    rootTransform = &controlledNPC.gameObject();
    if (Engine::Animator* animator = controlledAnimator.get()) animator->applyRootMotion = false;
    // Starting as airborne makes the first ground found count as a landing, which calls the impact
    // callback.
    onGround = false;
    velocity = Vector3(0.f);
}

// Gravity and root motion are switched on outright, not put back to what they were before Init.
// The references are emptied last because the lines above still need them.
void SmartHumanoidAnimationController::DeInit() {
    if (Engine::Rigidbody* body = rbody.get()) body->useGravity = true;
    if (Engine::Animator* animator = controlledAnimator.get()) animator->applyRootMotion = true;
    if (Engine::Collider* collider = mainCollider.get()) collider->material = Engine::PhysicMaterial{};
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

// Reads the flag that StartInCar sets when forced and ForceGetOutReset clears late in its state.
// Without an animator nothing holds the NPC back.
bool SmartHumanoidAnimationController::CantMove() const {
    const Engine::Animator* animator = controlledAnimator.get();
    return animator && animator->GetBool(forceGetVehicleHash);
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    Engine::Animator* animator = controlledAnimator.get();
    if (!animator) return;
    animator->SetInt(vehicleTypeHash, static_cast<int>(vehicleType));
    animator->SetBool(forceGetVehicleHash, force);
    animator->SetBool(deadInCarHash, driverDead);
    animator->SetTrigger(startInCarHash);
}

// The order matters: ConvertInput sets the turn amount that the look point adds to and
// ApplyExtraTurn spends, and GroundCheck settles onGround before friction, movement and animator
// read it.
void SmartHumanoidAnimationController::Move(const Input& newInput) {
    Engine::Rigidbody* body = rbody.get();
    if (!controlledAnimator || !body || !rootTransform) return;
    input = newInput;
    lookPos = input.LookPos;
    velocity = body->velocity();
    ConvertInput();
    TurnTowardsLookPoint();
    ApplyExtraTurn();
    GroundCheck();
    SetFriction();
    if (onGround)
        GroundedMovement();
    else
        AirborneMovement();
    UpdateAnimator();
    body->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertInput() {
    const Vector3 local = rootTransform->transform().InverseTransformDirection(input.CamMove);
    // The angle is in radians from the root's forward axis. Input straight to the right gives
    // local (1, 0, 0): a turn of about 1.57, forward 0 and strafe 1. Zero input gives a turn of 0.
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // While aiming, forward and strafe come from InputMove instead, but the turn amount still
    // follows CamMove.
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

void SmartHumanoidAnimationController::TurnTowardsLookPoint() {
    // With enough forward or backward movement the look point is ignored and the direction of
    // travel alone steers.
    if (std::fabs(forwardAmount) >= AimHoldThreshold) return;
    Engine::Transform& root = rootTransform->transform();
    const Vector3 local = root.InverseTransformDirection(input.LookPos - root.position());
    const float angle = std::atan2(local.x, local.z) * Engine::Math::Rad2Deg;
    // The turn amount is in radians: the angle joins it as radians, or a look point far behind would
    // swing the body past it in one frame.
    if (std::fabs(angle) > AutoTurnThresholdAngle)
        turnAmount += angle * Engine::Math::Deg2Rad + AutoTurnSpeed * 0.001f;
}

void SmartHumanoidAnimationController::ApplyExtraTurn() {
    // The forward amount blends the two speeds: 0 gives StationaryTurnSpeed, 1 MovingTurnSpeed and
    // 0.5 the value halfway.
    const float speed = Engine::Math::Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    rootTransform->transform().Rotate(Vector3(0.f, speed * turnAmount * Engine::Time::deltaTime(), 0.f));
}

void SmartHumanoidAnimationController::GroundCheck() {
    // Starts slightly above the root, so a floor level with the root lies ahead of the ray and not
    // at its origin.
    const Vector3 origin = rootTransform->transform().position() + Vector3(0.f, 0.1f, 0.f);
    const Vector3 direction = Vector3(0.f, -1.f, 0.f) * GroundCheckHigh;
    const int count = Engine::Physics::RaycastNonAlloc(origin, direction, currentHits.data(),
                                                       static_cast<int>(currentHits.size()), GroundRayLength,
                                                       GroundLayerMask);
    // Only the first count entries belong to this ray; the rest of the buffer may hold hits of
    // earlier ones. Sorting puts the nearest first, so the loop below stops at the closest solid
    // surface.
    groundHits.assign(currentHits.begin(), currentHits.begin() + count);
    std::sort(groundHits.begin(), groundHits.end(),
              [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
    const bool wasOnGround = onGround;
    // A body rising at the limit or faster skips the test, and onGround keeps its last value.
    if (velocity.y < GroundCheckRiseLimit) {
        onGround = false;
        for (const Engine::RaycastHit& hit : groundHits) {
            // Triggers are passed over, so when onGround comes out true this holds the solid hit
            // from which GroundedMovement measures its gap.
            lastGroundHit = hit;
            if (hit.collider && !hit.collider->isTrigger) {
                onGround = true;
                break;
            }
        }
    }
    // Called only on the change from air to ground. The velocity is still the one read from the
    // body, before GroundedMovement alters it: falling at -6 reports 6.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::fabs(velocity.y));
}

void SmartHumanoidAnimationController::SetFriction() {
    Engine::Collider* collider = mainCollider.get();
    if (!collider) return;
    const bool moving = Engine::Math::Magnitude(input.CamMove) > kFloatEpsilon;
    // High friction keeps a standing body from sliding; a moving or airborne one gets none, so it
    // does not drag along what it touches.
    collider->material = onGround && !moving ? HighFrictionMaterial : ZeroFrictionMaterial;
}

void SmartHumanoidAnimationController::GroundedMovement() {
    Engine::Rigidbody* body = rbody.get();
    Engine::Transform& root = rootTransform->transform();
    body->useGravity = false;
    const float gap = root.position().y - lastGroundHit.point.y;
    if (gap > GroundClamFault &&
        !Engine::Physics::Raycast(root.position(), root.forward(), FrontClearance, GroundLayerMask,
                                  Engine::QueryTriggerInteraction::Ignore)) {
        // The speed that closes the whole gap in one frame: 0.2 above the ground at 0.02 seconds
        // gives -10. The lower bound on the time avoids a division by zero when the clock stands
        // still. Something solid close in front cancels the pull.
        velocity.y = -gap / std::max(Engine::Time::deltaTime(), 0.001f);
        // Keeps the heading and removes any pitch or roll.
        root.SetRotation(Engine::Math::Euler(0.f, root.eulerAngles().y, 0.f));
    }
    if (Engine::Math::Magnitude(input.CamMove) < kFloatEpsilon) {
        velocity.x = 0.f;
        velocity.z = 0.f;
    }
}

void SmartHumanoidAnimationController::AirborneMovement() {
    Engine::Rigidbody* body = rbody.get();
    body->useGravity = true;
    const Vector3 air(input.CamMove.x * AirSpeed, velocity.y, input.CamMove.z * AirSpeed);
    // The target has the same vertical speed, so only the horizontal part is steered. If
    // AirControl were 2, a 0.02 second frame would close 4 percent of the difference.
    velocity = Engine::Math::Lerp(velocity, air, AirControl * Engine::Time::deltaTime());
    const Vector3 gravity = Engine::Physics::gravity();
    // The body's own gravity is already on, so only the excess is added: a multiplier of 1 adds
    // nothing, 2 adds gravity once more.
    body->AddForce(gravity * GravityMultiplier - gravity);
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    Engine::Animator& animator = *controlledAnimator;
    const float dt = Engine::Time::deltaTime();
    const AttackState& attack = input.AttackState;
    animator.applyRootMotion = onGround;
    animator.SetBool(strafeHash, attack.Aim);
    animator.SetFloat(strafeDirHash, strafeAmount);
    animator.SetFloat(forwardHash, forwardAmount, ForwardDampTime, dt);
    animator.SetBool(isMovingHash, std::fabs(strafeAmount) >= MoveThreshold || forwardAmount > MoveThreshold ||
                                       forwardAmount < -MoveThreshold);
    // While aiming, the turn parameter keeps its last value.
    if (!attack.Aim) animator.SetFloat(turnHash, turnAmount, ForwardDampTime, dt);
    animator.SetBool(onGroundHash, onGround);
    animator.speed = AnimSpeedMultiplier;
    // Lowered on every move and raised again below only while a melee state is asked for, so an
    // old request does not linger.
    animator.SetBool(doMeleeHash, false);
    const bool isRobot = IsRobot();
    if (isRobot) animator.SetBool(doSmashHash, false);
    // Ranged parameters are written only without a melee attack; during one they keep their last
    // values.
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator.SetInt(rangedWeaponTypeHash, static_cast<int>(attack.RangedWeaponType));
        animator.SetBool(rangedWeaponShootHash, attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool(rangedWeaponRechargeHash, attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    animator.SetBool(doMeleeHash, true);
    // A robot with a smash prefab and no player or robot ahead smashes instead; the melee state
    // and weapon type then stay as they were.
    if (isRobot && SmashPrefab && !HasRobotInFront()) {
        animator.SetBool(doSmashHash, true);
        return;
    }
    animator.SetInt(meleeHash, static_cast<int>(attack.MeleeAttackState));
    animator.SetInt(meleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
}

// Also true for the player. Only the first thing the ray meets counts, so a wall in between hides
// a target, and the tag must be on the hit collider's own object. Without a target manager the ray
// tests all layers.
bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const Engine::Transform& t = transform();
    const TargetManager* targets = TargetManager::Instance();
    const uint32_t mask = targets ? targets->ShootingLayerMask : Engine::Physics::kAll;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(t.position() + Vector3(0.f, RobotLookUp, 0.f), t.forward(), hit, RobotLookRange, mask,
                                  Engine::QueryTriggerInteraction::Ignore))
        return false;
    if (!hit.collider) return false;
    const Engine::SceneObject& other = hit.collider->gameObject();
    return other.CompareTag("Player") || other.CompareTag(RobotTag);
}

// Places the pooled smash one unit ahead, unrotated, and gives its explosion the owner and the
// objects to ignore. Without a prefab or a pool nothing happens.
void SmartHumanoidAnimationController::Smash(HitEntity* owner, const std::vector<Engine::SceneObject*>& ignored) {
    if (!SmashPrefab || !PoolManager::InstanceExists()) return;
    const Engine::Transform& t = transform();
    Engine::SceneObject* smash =
        PoolManager::Instance().GetFromPool(*SmashPrefab, t.position() + t.forward(), Engine::Math::Identity());
    if (!smash) return;
    if (auto* explosion = smash->GetComponent<Weapons::Explosion>()) explosion->Init(owner, ignored);
}

void SmartHumanoidAnimationController::AnimatorIK() {
    Engine::Animator* animator = controlledAnimator.get();
    if (!animator) return;
    const auto& w = LookAtWeights;
    animator->SetLookAtWeight(w.weight, w.bodyWeight, w.headWeight, w.eyesWeight, w.clampWeight);
    // A look target overrides the point given to Move. Its position is stored, so if the target
    // goes away the gaze stays there until the next Move.
    if (const Engine::SceneObject* target = LookTarget.get()) lookPos = target->transform().position();
    animator->SetLookAtPosition(lookPos);
}

void SmartHumanoidAnimationController::AnimatorMove() {
    Engine::Animator* animator = controlledAnimator.get();
    Engine::Rigidbody* body = rbody.get();
    if (!animator || !body || !rootTransform) return;
    // The clip's rotation is applied in the air too; only the velocity below needs ground contact.
    rootTransform->transform().SetRotation(animator->rootRotation());
    const float dt = Engine::Time::deltaTime();
    if (onGround && dt > 0.f) {
        // Turns the clip's step into a speed: 0.03 in 0.02 seconds is 1.5, times the multiplier.
        // The check above keeps a zero frame time out of the division.
        Vector3 v = animator->deltaPosition() * MoveSpeedMultiplier / dt;
        // The clips carry no height: the body keeps the pull towards the ground its move worked out.
        v.y = velocity.y;
        body->SetVelocity(v);
    }
}

} // namespace Game
