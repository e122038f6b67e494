// Obstacle climbing and wall climbing.
#include "camera/utils/SmoothDamp.h"
#include "character/animation/AnimationController.h"
#include "character/animation/ObstacleHelper.h"
#include "character/powers/Rope.h"
#include "character/powers/Tweener.h"
#include "engine/time/Clock.h"

namespace Game {

using Engine::Vector3;
namespace Math = Engine::Math;

// Takes the character over low and medium obstacles and along walls. An obstacle climb starts in
// CheckForObstacles, waits for ClimbStart, is moved by ObstacleClimbMotion and finishes in
// ClimbEnd. A wall climb begins when CheckClimbSensors finds a wall in the air; FaceWall then
// turns the body to it, and WallClimbMotion drives the velocity. Both paths share animState, which
// decides which motion OnAnimatorMove runs.
void AnimationController::CheckForObstacles() {
    if (!input.jump || ropeIsActive || !AnimOnGround) return;
    if (animState != AnimState::Move && animState != AnimState::MoveAim && animState != AnimState::GetInOutVehicle)
        return;
    const Engine::Transform& t = transform();
    obstacle = ObstacleHelper::FindObstacle(t.position(), t.forward(), kObstacleReach, kObstacleReach,
                                            ObstaclesLayerMask);
    if (obstacle.Type != ObstacleType::ObstacleLow && obstacle.Type != ObstacleType::ObstacleMedium) return;
    // The state changes now but the body must not move yet, so ObstacleClimbMotion stays idle
    // until ClimbStart raises this flag.
    startClimbEvent = false;
    animState = AnimState::Obstacle;
    climbTrigger = true;
    if (obstacle.Type == ObstacleType::ObstacleLow) {
        climbVelocity = advancedSettings.climbVelocityLow;
        climbTriggerHash = ClimbLowHash;
    } else {
        climbVelocity = advancedSettings.climbVelocityMedium;
        climbTriggerHash = ClimbMediumHash;
    }
    // Facing the obstacle: only its heading counts.
    const float yaw = Math::EulerAngles(Math::LookRotation(-obstacle.WallNormal)).y;
    if (Tweener* tweener = Tweener::Instance())
        tweener->RotateTo(gameObject(), Math::Euler(0.f, yaw, 0.f), kFaceObstacleTime);
}

// Gravity and the capsule would hold the body back on its way over the edge. ClimbEnd has to
// follow, since it is what turns both on again.
void AnimationController::ClimbStart() {
    startClimbEvent = true;
    SetGravity(false);
    if (Engine::CapsuleCollider* c = capsule.get()) c->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    SetGravity(true);
    if (Engine::CapsuleCollider* c = capsule.get()) c->SetEnabled(true);
}

void AnimationController::ObstacleClimbMotion() {
    if (!startClimbEvent) return;
    Engine::Transform& t = transform();
    const float dt = Engine::Time::deltaTime();
    t.SetPosition(Smooth::Damp(t.position(), obstacle.WallPoint + Math::Up * kClimbTopLift, obstacleVelocity,
                               dt * climbVelocity, dt));
}

// Sensors are read in the air only; on the ground the wall flag is simply cleared. The state is
// tested afterwards because the sensor check may have just entered WallClimb.
void AnimationController::WallClimbCheck() {
    if (AnimOnGround)
        SetHasWall(false);
    else
        CheckClimbSensors();
    if (animState != AnimState::WallClimb) return;
    // The jump needs a direction, and WallNormal stays zero until FaceWall has seen a climbable
    // contact.
    if (input.jump && WallNormal != Vector3(0.f)) {
        JumpOffTheWall();
        return;
    }
    if (AnimOnGround || !hasWall()) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    if (ClimbingSensors* sensors = climbingSensors.get()) {
        bool wall = false, toTop = false;
        sensors->CheckWall(wall, toTop);
        SetHasWall(wall);
    }
    const Engine::Rigidbody* rb = rbody.get();
    // A jump still rising beside a wall switches to fists and leaves before the wall can be
    // grabbed.
    if (input.jump && hasWall() && rb && rb->velocity().y > 0.f) {
        if (Weapons::IWeaponHolder* weapons = HeroWeapons()) weapons->ActivateFists();
        return;
    }
    if (!hasWall() || AnimOnGround || tweening || input.jump || ropeState == RopeShootState::FlyStarting) return;
    // Taking the wall ends any rope stage; a rope left active would keep gravity off after the wall.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    animState = AnimState::WallClimb;
    SetGravity(false);
    // Upward input is cut before it is copied into forwardAmount, so the climb animation stops
    // under a ceiling while climbing down still works.
    if (HaveCeilingAboveHead() && input.inputMove.y > 0.f) input.inputMove.y = 0.f;
    forwardAmount = input.inputMove.y;
    strafeAmount = input.inputMove.x;
    if (RopeNamespace::Rope* r = rope.get(); r && r->RopeEnabled()) r->Disable();
}

// The sensors are disabled before the push so that they do not take hold of the same wall again
// straight away.
void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    if (ClimbingSensors* sensors = climbingSensors.get()) sensors->DisableSensorsForJumpOffTheWall();
    AddImpulse(WallNormal * JumpOffTheWallForce);
}

// For a unit normal the value is 0 on an upright wall and 1 on a floor. The absolute value treats
// a ceiling like a floor.
bool AnimationController::IsClimbAngle(const Vector3& normal) const {
    return std::fabs(Math::Dot(Math::Up, normal)) < climbDotParameter;
}

void AnimationController::FaceWall(const Engine::Collision& collision) {
    if (animState != AnimState::WallClimb) return;
    WallNormal = Vector3(0.f);
    reverseTurn = false;
    for (const Engine::ContactPoint& contact : collision.contacts) {
        // Two faces more than about 37 degrees apart: an inside corner.
        if (!reverseTurn && WallNormal != Vector3(0.f) && Math::Dot(WallNormal, contact.normal) < kCornerDot)
            reverseTurn = true;
        // Summing the normals gives a shared facing: 1, 0, 0 and 0, 0, 1 normalise to about 0.71,
        // 0, 0.71, so the body faces the middle of the corner.
        if (IsClimbAngle(contact.normal)) WallNormal += contact.normal;
    }
    // Contacts that are not climbable, or that cancel out, leave no direction to face, so the
    // rotation is kept.
    if (WallNormal == Vector3(0.f) || !hasWall()) return;
    WallNormal = Math::Normalized(WallNormal);
    transform().SetRotation(Math::LookRotation(-WallNormal, Math::Up));
}

void AnimationController::WallClimbMotion() {
    Engine::Rigidbody* rb = rbody.get();
    const Engine::Animator* a = MainAnimator.get();
    if (!rb || !a) return;
    const Engine::Quaternion r = rb->rotation();
    // In body space, sideways and vertical animation speed can be kept while the speed towards the
    // wall is replaced.
    Vector3 v = Math::Inverse(r) * a->velocity();
    if (v.y > 0.f && HaveCeilingAboveHead()) v.y = 0.f;
    // Pressed into the wall, except in an inside corner where that would push through the other face.
    rb->SetVelocity(r * Vector3(v.x, v.y, reverseTurn ? 0.f : ClimbingForwardSpeed));
}

} // namespace Game
