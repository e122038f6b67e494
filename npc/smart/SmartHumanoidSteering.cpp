// The smart controller's per-frame half: hold the aim, strafe past friends, fall back to melee, order
// the attack, and steer along the path with a sidestep when blocked.
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/smart/SmartHumanoidController.h"
#include "npc/smart/SmartHumanoidWeaponController.h"
#include "npc/smart/SmartTargets.h"

namespace Game {

namespace {
using Engine::Vector3;
} // namespace

// The order matters: the weapon driver's state is fetched first, UpdateAttack may then change its
// Aim, and ProceedMove copies the result into the animation input. Steering first would send last
// frame's state.
void SmartHumanoidController::OnFrame() {
    if (!isInited) return;
    SmartHumanoidAnimationController* animation = AnimationController.get();
    if (animation && animation->CantMove()) return;
    // Cancels any local offset or turn gained since the last frame, so this object stays aligned
    // with its parent.
    transform().SetLocalPosition(Vector3(0.f));
    transform().SetLocalRotation(Engine::Math::Identity());
    if (SmartHumanoidWeaponController* weapons = WeaponController.get())
        currentAttackState = weapons->UpdateAttackState(attackEnemy);
    else
        currentAttackState = AttackState{};
    UpdateAttack(currentAttackState);
    // Asked again because the controller may have been shut down during UpdateAttack, and steering
    // must not run then.
    if (!isInited) return;
    ProceedMove();
}

void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    const float now = static_cast<float>(Engine::Time::time());
    // The moment aim drops starts the hold. If it drops at 10 s, Aim is forced to true until 12 s;
    // a new drop at 11.5 s moves the end to 13.5 s.
    if (!attackState.Aim && previousAim) {
        smoothAim = true;
        lastAimTime = now;
    }
    // Stored before the hold changes Aim. Stored afterwards, the held value would look like a
    // fresh drop on the next frame and renew the hold without end.
    previousAim = attackState.Aim;
    if (smoothAim) {
        if (now >= lastAimTime + AimDelay)
            smoothAim = false;
        else
            attackState.Aim = true;
    }
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    SmartHumanoidWeaponController* weapons = WeaponController.get();
    if (!weapons) return;
    // Asked again on each frame while an empty ranged weapon stays in hand. Clearing previousAim
    // keeps the change to melee, which reports no aim, from starting a new hold.
    if (weapons->CurrentArchetype() == Weapons::WeaponArchetype::Ranged && !weapons->CheckCurrentWeaponAmmoExist())
        ChangeWeaponType(Weapons::WeaponArchetype::Melee, [this] {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        });
    // This just records the victim; the blow or shot follows separately.
    if (attackState.CanAttack) weapons->Attack(enemyTarget.get());
}

void SmartHumanoidController::ProceedMove() {
    const Engine::SceneObject* rootObject = rootTransform.get();
    SmartHumanoidAnimationController* animation = AnimationController.get();
    if (!isInited || !rootObject || (animation && animation->CantMove())) return;
    const Engine::Transform& root = rootObject->transform();
    const Vector3 rootPosition = root.position();
    const Vector3 up(0.f, TargetHeightOffset, 0.f);
    Vector3 move(0.f);
    Vector3 side(0.f);
    Vector3 lookPoint = rootPosition + root.forward() + up;

    if (moveToDestination) {
        if (!path.corners.empty()) {
            move = SmoothVelocityVector(Engine::Math::Normalized(SmartTargets::SteeringTarget(path, rootPosition) - rootPosition));
            // Sidesteps are left out while attacking, so the heading then stays on the path.
            if (!attackEnemy) move = CalculateMoveVectorWithObstaclesAvoid(move, true, EvadeTime);
            // In side, y is the forward input and x the sideways one.
            side.y = moveSpeed;
            lookPoint = rootPosition + move + up;
        }
    } else {
        if (Engine::NavMeshAgent* agent = Agent.get(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
            agent->Stop();
        lookPoint = enemyTargetPosition + up;
        if (enemyTarget) {
            move = Engine::Math::Normalized(enemyTargetPosition - rootPosition);
            moveSpeed = StandingMoveSpeed;
        }
    }
    if (strafeTimer > 0.f) {
        // A sideways step to the right, still facing the enemy, to get a friend out of the line of fire.
        side = Vector3(1.f, 0.f, 0.f);
        move = Engine::Math::Normalized(enemyTargetPosition - rootPosition);
        strafeTimer -= Engine::Time::deltaTime();
    }
    // The forward input is eased, the sideways one is not. From 0 towards 1 with 0.02 s frames it
    // goes 0.04, then 0.0784. A strafe sets y to 0, so forward input fades out meanwhile.
    smoothedSpeed = Engine::Math::Lerp(smoothedSpeed, side.y, LerpMult * Engine::Time::deltaTime());

    input.CamMove = move * moveSpeed;
    input.InputMove = Vector3(side.x, smoothedSpeed, side.z);
    input.LookPos = lookPoint;
    input.SmoothAimRotation = true;
    input.AimTurn = true;
    input.AttackState = currentAttackState;
    if (animation) animation->Move(input);
    DropSensorStatus();
}

// Filters x and z and drops the height, so a corner up a slope does not tilt or shorten the
// heading.
Vector3 SmartHumanoidController::SmoothVelocityVector(const Vector3& v) {
    velocityFilter->AddSample(Engine::Vector2(v.x, v.z));
    const Engine::Vector2 filtered = velocityFilter->GetValue();
    return Engine::Math::Normalized(Vector3(filtered.x, 0.f, filtered.y));
}

// Works in two steps: a sidestep in progress replaces the wanted heading with the stashed one,
// then a blocked front bends the result and restarts the timer. Heading (0,0,1) with right (1,0,0)
// becomes about (0.71,0,0.71).
Vector3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vector3 current, bool resetEvade,
                                                                      float evadeTime) {
    if (evadeTimer > 0.f) {
        if (Engine::Math::SqrMagnitude(stashedMoveVector) == 0.f)
            stashedMoveVector = current;
        else
            current = stashedMoveVector;
        if (resetEvade) {
            evadeTimer -= Engine::Time::deltaTime();
            // Forgotten on expiry, so a later sidestep does not start from an old heading.
            if (evadeTimer <= 0.f) stashedMoveVector = Vector3(0.f);
        }
    }
    if (frontBlocked) {
        const Engine::SceneObject* rootObject = rootTransform.get();
        const Vector3 right = Engine::Math::Normalized(rootObject ? rootObject->transform().right() : transform().right());
        // Left is tested first, so with both sides blocked the NPC goes right, as it does with
        // both free.
        if (leftBlocked)
            current = current + right;
        else if (rightBlocked)
            current = current - right;
        else
            current = current + right;
        current = Engine::Math::Normalized(current);
        evadeTimer = evadeTime;
        // The next frame starts from this heading, so a front that stays blocked turns the NPC
        // further: (0.71,0,0.71) becomes about (0.92,0,0.38).
        stashedMoveVector = current;
    }
    return current;
}

} // namespace Game
