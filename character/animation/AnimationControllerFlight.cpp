// Super flight: take-off and landing, the flight set-up of the body, steering from the camera and the
// stick, sliding along walls, and the fly buttons' cool-down.
#include <cmath>

#include "character/animation/AnimationController.h"
#include "character/interaction/PlayerInteractionsService.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

using Engine::Vector3;
namespace Math = Engine::Math;

namespace {
// Runs super flight from take-off to landing. ManageSuperFlying compares the player's flying state
// with IsSuperFlying and calls the start or stop routine when they differ. Between the two,
// OnAnimatorMove calls SuperFlyMovement, which steers from the camera, the stick and
// collisionNormal. FlightWallContact supplies that normal, and the stop routine clears it. The fly
// buttons share one cool-down start time, which the start and stop routines renew through
// SwitchButtonsState.
float Now() { return static_cast<float>(Engine::Time::time()); }
} // namespace

// In a vehicle, or on the way to a car, it leaves early and the flight state stays as it is.
// Otherwise start and stop run once per change, because both update IsSuperFlying.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) return;
    const Game::Player* hero = player.get();
    if (hero && hero->MoveToCar) return;
    if (const IPlayerInteractions* interactions = IPlayerInteractions::Instance(); interactions && interactions->InVehicle())
        return;
    if (hero && hero->IsFlying()) {
        SetGliding(false);
        if (!IsSuperFlying) StartSuperFlying();
    } else if (IsSuperFlying) {
        StopSuperFlying();
    }
}

void AnimationController::StartSuperFlying() {
    if (Engine::Rigidbody* rb = rbody.get()) rb->drag = kFlightDrag;
    if (Human* body = GetComponent<Human>()) {
        // These raises must be matched on landing, so StopSuperFlying tests the same two flags.
        if (RDCollInvulOnFly) body->SetRDCollInvul(true);
        if (RDExpInvulOnFly) body->SetRDExpInvul(true);
    }
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = true;
    StartSuperFlyEvent.Raise();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    if (Human* body = GetComponent<Human>()) {
        if (RDCollInvulOnFly) body->SetRDCollInvul(false);
        if (RDExpInvulOnFly) body->SetRDExpInvul(false);
    }
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = false;
    StopSuperFlyEvent.Raise();
    Engine::Transform& t = transform();
    // Sprinting can leave the body pitched, so landing keeps the heading and drops pitch and roll.
    t.SetRotation(Math::Euler(0.f, t.eulerAngles().y, 0.f));
    SetCapsuleToVertical();
}

// Flips each button and returns the new start time, which the caller must store. With a start of
// 10 and a cool-down of 2, a call at 11 changes nothing and returns 10, while one at 12.5 flips
// them and returns 12.5.
float AnimationController::SwitchButtonsState(const std::vector<Engine::Ref<Engine::SceneObject>>& buttons,
                                              float CDstartTime, float CD) {
    const float now = Now();
    if (now < CDstartTime + CD) return CDstartTime;
    for (const Engine::Ref<Engine::SceneObject>& button : buttons)
        if (Engine::SceneObject* b = button.get()) b->SetActive(!b->activeSelf());
    return now;
}

// Brings hidden buttons back once the cool-down is over. The first button stands for the whole
// list: while it is active, or if it is gone, nothing happens.
void AnimationController::AutoResetButtonsState(const std::vector<Engine::Ref<Engine::SceneObject>>& buttons,
                                                float CDstartTime, float CD) {
    if (buttons.empty()) return;
    const Engine::SceneObject* first = buttons.front().get();
    if (!first || first->activeSelf() || Now() < CDstartTime + CD) return;
    for (const Engine::Ref<Engine::SceneObject>& button : buttons)
        if (Engine::SceneObject* b = button.get()) b->SetActive(true);
}

void AnimationController::AutoResetButtonsState() {
    AutoResetButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
}

// With the normal at zero the wall test would fail at once. The extra flag makes the next
// SuperFlyMovement count as near a wall for one more frame.
void AnimationController::ResetCollisionNormal() {
    collisionNormal = Vector3(0.f);
    resetNearWalls = true;
}

void AnimationController::ResetDrag() {
    if (Engine::Rigidbody* rb = rbody.get()) rb->drag = defaultDrag;
}

// Direction 1 is the upright axis. A capsule already upright returns early and keeps its current
// centre.
void AnimationController::SetCapsuleToVertical() {
    Engine::CapsuleCollider* c = capsule.get();
    if (!c || c->direction == 1) return;
    c->direction = 1;
    c->center = Vector3(0.f, 1.f, 0.f);
}

// Lays the capsule along the body's forward axis for sprinting and lowers its centre from 1 to
// 0.55. SetCapsuleToVertical undoes both.
void AnimationController::SetCapsuleToHorizontal() {
    Engine::CapsuleCollider* c = capsule.get();
    if (!c) return;
    c->direction = 2;
    c->center = Vector3(0.f, 0.55f, 0.f);
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    // Repeating the same status must not reach the body, or the counter would be raised or lowered
    // twice for one change.
    if (status == RDCollInvulOnFly) return;
    RDCollInvulOnFly = status;
    // In flight the counter follows the flag both ways, so the landing lowers only what the flight raised
    // and never an immunity held by another source.
    if (IsSuperFlying)
        if (Human* body = GetComponent<Human>()) body->SetRDCollInvul(status);
}

// Follows the same rule as the collision immunity: outside flight only the flag changes, and the
// next take-off applies it.
void AnimationController::SetExplosionInvulStatus(bool status) {
    if (status == RDExpInvulOnFly) return;
    RDExpInvulOnFly = status;
    if (IsSuperFlying)
        if (Human* body = GetComponent<Human>()) body->SetRDExpInvul(status);
}

// Speeds are worked out from the defaults, not from their current values, so repeated calls do not
// pile up the multiplier. Strafing and flying backwards share one value.
void AnimationController::UpdatePlayerStats() {
    const Game::Player* hero = player.get();
    if (!hero) return;
    meleeWeaponAttackSpeedMultipler = hero->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float m = hero->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * m;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlyDefaultSpeed * m * half;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * m;
}

// Without a surface sensor, only standing on the ground counts as near.
bool AnimationController::NearSurfaceInFlight() const {
    const Game::SurfaceSensor* sensor = SurfaceSensor.get();
    return AnimOnGround || (sensor && (sensor->AboveWater() || sensor->InWater()));
}

// Works in three steps: find the wanted angles, adjust the direction for nearby surfaces and
// walls, then set rotation, capsule and velocity. Sprinting pitches the whole body along its path;
// normal flight keeps it upright and turns the heading.
void AnimationController::SuperFlyMovement(const Vector3& lookDelta) {
    Engine::Transform& t = transform();
    const float dt = Engine::Time::deltaTime();
    Engine::Quaternion yawTurn = Math::Identity(), pitchTurn = Math::Identity();
    const Engine::Quaternion r0 = t.rotation();
    const Engine::SceneObject* camNode = cameraTransform.get();
    const Vector3 f = camNode ? camNode->transform().forward() : t.forward();
    const Vector3 camRight = camNode ? camNode->transform().right() : t.right();
    SetGravity(false);

    flyNearWalls = collisionNormal != Vector3(0.f);
    if (resetNearWalls) {
        flyNearWalls = true;
        resetNearWalls = false;
    }

    const float scale = input.smoothAimRotation ? dt * kSmoothAimRate : 1.f;
    const Engine::Vector2 stick(input.inputMove.x, input.inputMove.y);
    const bool steering = std::fabs(stick.y) >= kFlyStickDeadZone || std::fabs(stick.x) >= kFlyStickDeadZone;
    // Sprint changes pitch only. Without it, yaw follows the look point while the stick is pushed
    // or the character aims, so an idle flyer can look around without turning.
    if (input.sprint) {
        const float p = std::atan2(lookDelta.y, lookDelta.z) * Math::Rad2Deg * scale;
        // A look point above gives a positive angle, and the minus sign turns that into nose up.
        pitchTurn = Math::AngleAxis(-p, Math::Right);
    } else if (steering || input.AttackState.Aim) {
        const float y = std::atan2(lookDelta.x, lookDelta.z) * Math::Rad2Deg * scale;
        yawTurn = Math::AngleAxis(y, Math::Up);
    }
    Vector3 e = Math::EulerAngles(r0 * yawTurn * pitchTurn);

    float fy = f.y;
    const bool nearSurface = NearSurfaceInFlight();
    if (nearSurface) {
        e.x = std::min(e.x, MaxAngleNearTheGround);
        // Pushing forward while looking down does not fly into the ground or the water.
        if (f.y < 0.f && stick.y > 0.f) fy = 0.f;
    }
    if (const Game::SurfaceSensor* sensor = SurfaceSensor.get(); sensor && sensor->InWater()) {
        const Vector3 p = t.position();
        // Height eases towards the water surface while x and z stay put. At 0.02 seconds per
        // frame, 4 percent of the gap closes each time.
        t.SetPosition(Math::Lerp(p, Vector3(p.x, sensor->CurrWaterSurfaceHeight(), p.z), 2.f * dt));
    }

    Vector3 d(f.x, fy, f.z);
    Engine::Quaternion goal;
    if (flyNearWalls) {
        // Sliding drops the part of the direction that points into the wall. Flying along 0, 0, 1
        // against a normal of 0.6, 0, -0.8 leaves 0.48, 0, 0.36, which normalises to 0.8, 0, 0.6.
        turnAnimMult = -1;
        // Flying into a wall slides along it.
        if (Math::Dot(d, collisionNormal) < 0.f && stick.y > 0.f)
            d = Math::Normalized(Math::ProjectOnPlane(d, collisionNormal));
        // Sprinting beside a wall keeps the current rotation, so the body does not swing into the
        // surface it slides along.
        goal = r0;
    } else {
        turnAnimMult = 1;
        goal = Math::Euler(e.x, e.y, 0.f);
    }

    float speed = 0.f, strafeSpeed = 0.f;
    if (input.sprint) {
        speed = SuperFlySprintSpeed;
        t.SetRotation(goal);
        SetCapsuleToHorizontal();
    } else {
        strafeSpeed = SuperFlyStrafeSpeed;
        speed = stick.y < 0.f ? SuperFlyBackwardsSpeed : SuperFlySpeed;
        // This uses the yaw angle directly, not goal, so turning goes on beside a wall and any
        // pitch left from a sprint levels out.
        t.SetRotation(Math::Lerp(t.rotation(), Math::Euler(0.f, e.y, 0.f), dt * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }

    // Without stick input the body drifts on, slowed only by its drag.
    if (!steering) return;
    // Near a surface, sprint follows the adjusted direction; elsewhere it follows the nose, so the
    // rotation above has to be set first.
    Vector3 v;
    if (input.sprint)
        v = (nearSurface ? d : t.forward()) * forwardAmount * speed;
    else
        v = d * forwardAmount * speed + camRight * strafeAmount * strafeSpeed;
    if (Engine::Rigidbody* rb = rbody.get()) rb->SetVelocity(v);
}

// Records the wall that SuperFlyMovement slides along, for the two listed object layers. The end
// of a contact clears the normal, and normal steering returns.
void AnimationController::FlightWallContact(const Engine::Collision& collision, bool begins) {
    if (!IsSuperFlying || !collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    if (layer != SimpleObjectsLH && layer != ComplexObjectsLH) return;
    if (!begins) {
        collisionNormal = Vector3(0.f);
        return;
    }
    collisionNormal = Math::Normalized(collision.impulse);
    // A contact whose push is not known yet still tells which way the wall faces.
    if (collisionNormal == Vector3(0.f) && !collision.contacts.empty())
        collisionNormal = Math::Normalized(collision.contacts.front().normal);
}

} // namespace Game
