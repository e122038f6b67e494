// Ground locomotion, jumping, falling, gliding, sliding and swimming.
#include <array>
#include <cmath>
#include <stdexcept>

#include "camera/CameraManager.h"
#include "character/animation/AnimationController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Clock.h"

namespace Game {

using Engine::Vector3;
namespace Math = Engine::Math;

// Scales input.camMove and input.inputMove in place when not sprinting, so a second call on the
// same input would scale them twice. The result is then split into forward, turn and strafe
// amounts. A scaled camMove of length 1 pointing to the hero's right is (1, 0, 0) locally, which
// gives forwardAmount 0 and turnAmount atan2(1, 0), about 1.57 radians.
void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const Vector3 local = transform().InverseTransformDirection(input.camMove);
    // In these modes sideways input strafes instead of turning, so the amounts come from inputMove
    // and do not depend on where the hero faces.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        turnAmount = 0.f;
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
    } else {
        forwardAmount = local.z;
        turnAmount = std::atan2(local.x, local.z);
        strafeAmount = local.x;
    }
}

// Adds to turnAmount, so it has to run after ConvertMoveInput, which overwrites that value. It
// acts only when the hero is nearly standing, and angles up to autoTurnThresholdAngle are ignored
// so that small camera movements do not rotate him.
void AnimationController::TurnTowardsCameraForward() {
    if (std::fabs(forwardAmount) >= kStandingForward) return;
    const Vector3 local = transform().InverseTransformDirection(lookPos - transform().position());
    const float a = std::atan2(local.x, local.z) * Math::Rad2Deg;
    if (std::fabs(a) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += a * advancedSettings.autoTurnSpeed * kAutoTurnScale;
}

void AnimationController::ApplyExtraTurnRotation() {
    if (animState != AnimState::Move && animState != AnimState::Crouch && animState != AnimState::Fly) return;
    // The clamp makes walking backwards turn at the stationary speed. With speeds of 180 and 360,
    // a forwardAmount of 0.5 gives 270, while -1 gives 180.
    const float speed = Math::Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed,
                                   Math::Clamp01(forwardAmount));
    transform().Rotate(Vector3(0.f, turnAmount * speed * Engine::Time::deltaTime(), 0.f));
}

// Picks a height factor from the state and eases the capsule towards it over several calls.
// Crouching counts only on the ground, so a crouching hero in the air goes back to full height.
void AnimationController::ScaleCapsule() {
    Engine::CapsuleCollider* c = capsule.get();
    if (!c) return;
    float factor = 1.f;
    if (animState == AnimState::WallClimb)
        factor = advancedSettings.WallClimbHeightFactor;
    else if (animState == AnimState::Fly || animState == AnimState::FlyAim)
        factor = advancedSettings.FlyHeightFactor;
    else if (animState == AnimState::Crouch && AnimOnGround)
        factor = advancedSettings.crouchHeightFactor;
    const float dt = Engine::Time::deltaTime();
    const float height = originalHeight * factor;
    if (std::fabs(c->height - height) > kCapsuleHeightTolerance)
        c->height = Math::MoveTowards(c->height, height, kCapsuleHeightSpeed * dt);
    // Half the target height keeps the capsule's bottom at the hero's origin once both moves have
    // finished: a height of 2 ends with the centre at 1, a height of 1.2 with it at 0.6.
    const Vector3 center = Math::Up * height * half;
    if (c->center != center) c->center = Math::MoveTowards(c->center, center, kCapsuleCenterSpeed * dt);
}

void AnimationController::AnimOnGroundCheck() {
    if (animState == AnimState::Obstacle) return;
    const bool swimming = Swimming();
    if (swimming && !ropeIsActive) {
        SetGravity(false);
        animState = AnimState::Move;
    }
    const bool wasOnGround = AnimOnGround;
    bool groundTest = false;
    // A hero who rises fast skips the ground test, because the sensor may still see the ground he
    // has just left and would land him at once. AnimOnGround then keeps its value, which
    // HandleGroundedVelocities cleared at take-off.
    if (velocity.y < jumpPower * kRiseNoLandFactor) {
        AnimOnGround = false;
        if (!IsSuperFlying && !swimming) SetGravity(true);
        groundTest = true;
    } else if (IsSuperFlying) {
        AnimOnGround = false;
        groundTest = true;
    }

    if (groundTest) {
        AnimOnGround = SurfaceSensor && SurfaceSensor->AboveGround();
        if (AnimOnGround) {
            if (ShouldStickToTheGround() && !IsSuperFlying) {
                Engine::Transform& t = transform();
                const Vector3 pos = t.position();
                const float groundHeight = SurfaceSensor->CurrGroundSurfaceHeight();
                const Vector3 target(pos.x, groundHeight, pos.z);
                const Vector3 forward = t.forward();
                // No snapping while the hero moves up or has ground-layer geometry close in front
                // of him.
                if (velocity.y <= 0.f && !Engine::Physics::Raycast(pos, forward, kStickProbeLength,
                                                                   advancedSettings.GroundLayerMask)) {
                    float s = std::max(Math::Dot(velocity, forward), kStickMinSpeed);
                    // The sticky effect counts twice for a large gap, as the minimum speed and as
                    // the multiplier below. With an effect of 4 the step is at least 4 * 4 *
                    // deltaTime, and MoveTowards stops it at the target height.
                    if (std::fabs(groundHeight - pos.y) > kStickHeightGap)
                        s = std::max(s, advancedSettings.groundStickyEffect);
                    t.SetPosition(Math::MoveTowards(
                        pos, target, s * Engine::Time::deltaTime() * advancedSettings.groundStickyEffect));
                    t.SetRotation(Math::Euler(0.f, t.eulerAngles().y, 0.f));
                }
                SetGliding(false);
                SetGravity(false);
            }
            // ShouldStickToTheGround refuses the Jump state, so the landing check itself only
            // leaves Jump. Snapping and switching gravity off can follow from the next check on.
            if (animState == AnimState::Jump) animState = defAnimState;
        }
    }

    // Refreshed on every airborne check, so the jump delay in CanJump runs from the landing and
    // not from the take-off.
    if (!AnimOnGround) lastAirTime = static_cast<float>(Engine::Time::time());

    // Runs before the sampling below, so the callback gets a fall velocity recorded before this
    // landing, in the hero's local space.
    if (!wasOnGround && AnimOnGround && !IsSuperFlying && OnFallImpactCallback) {
        OnFallImpactCallback(prevFallVelocity);
        velocity.x = 0.f;
        velocity.z = 0.f;
    }

    if (FUCounts >= kFallSampleSteps) {
        prevFallVelocity = transform().InverseTransformVector(velocity);
        FUCounts = 0.f;
    }
}

void AnimationController::SetFriction() {
    Engine::Collider* c = coll.get();
    if (!c) return;
    // High friction holds a standing hero in place, for example on a slope. Once he moves or
    // leaves the ground friction is removed, so that he does not catch on surfaces.
    if (AnimOnGround && !IsSuperFlying && input.camMove == Vector3(0.f)) {
        c->material = advancedSettings.highFrictionMaterial;
    } else {
        c->material = advancedSettings.zeroFrictionMaterial;
        if (Engine::Rigidbody* rb = rbody.get())
            rb->constraints |= Engine::kFreezeRotationX | Engine::kFreezeRotationZ;
    }
}

bool AnimationController::ShouldStickToTheGround() const {
    if (animState == AnimState::Jump || animState == AnimState::WallClimb || animState == AnimState::Fly ||
        animState == AnimState::FlyAim)
        return false;
    return !ropeIsActive && !Swimming();
}

// All conditions must hold together: the base layer is in "Grounded", more than
// jumpRepeatDelayTime has passed since the last airborne check, there is no ceiling, and the state
// allows a jump. Without an animator he cannot jump.
bool AnimationController::CanJump() const {
    const Engine::Animator* a = MainAnimator.get();
    if (!a || !a->GetCurrentAnimatorStateInfo(BaseLayer).IsName("Grounded")) return false;
    if (Engine::Time::time() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    if (HaveCeilingAboveHead()) return false;
    return animState == AnimState::Move || animState == AnimState::Jump ||
           animState == AnimState::WallClimb || animState == AnimState::GetInOutVehicle;
}

bool AnimationController::HaveCeilingAboveHead() const {
    const Engine::CapsuleCollider* c = capsule.get();
    if (!c) return false;
    const Vector3 up = transform().up();
    const Vector3 origin = c->bounds().max() - up * kCeilingProbeDrop;
    const bool ceiling =
        Engine::Physics::Raycast(origin, up, kCeilingProbeLength, advancedSettings.GroundLayerMask);
    // Red when the ceiling stops the jump.
    if (DebugLog)
        Engine::DebugDraw::Of(scene()).Ray(origin, up * kCeilingProbeLength,
                                           ceiling ? Engine::Color::Red() : Engine::Color::Green());
    return ceiling;
}

void AnimationController::HandleGroundedVelocities() {
    // Sliding keeps its velocity here; CheckEndSliding slows it down and ends it.
    if (!sliding) {
        velocity.y = 0.f;
        if (input.camMove == Vector3(0.f)) velocity.x = velocity.z = 0.f;
    }
    if (input.jump && CanJump()) {
        JumpEvent.Raise();
        AnimOnGround = false;
        animState = AnimState::Jump;
        // Replaces the velocity completely, so run-up speed does not carry over and the horizontal
        // part comes from the input alone.
        velocity = Vector3(input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed);
    }
    if (Engine::SceneObject* model = CharacterModel.get())
        model->transform().SetLocalRotation(Math::Identity());
}

void AnimationController::HandleAirborneVelocities() {
    Engine::Rigidbody* rb = rbody.get();
    const bool gravityOn = !ropeIsActive && animState != AnimState::WallClimb;
    SetGravity(gravityOn);
    const float dt = Engine::Time::deltaTime();
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        const Vector3 airMove(input.camMove.x * airSpeed, velocity.y, input.camMove.z * airSpeed);
        velocity = Math::Lerp(velocity, airMove, dt * airControl);
    }
    if (gravityOn && rb) {
        Human* body = GetComponent<Human>();
        const Engine::Rigidbody* main = body ? body->MainRigidbody() : nullptr;
        const float mass = main ? main->mass : rb->mass;
        const Vector3 g = Engine::Physics::gravity();
        // The engine already applies normal gravity, so only the difference is added. A multiplier
        // of 2 adds one more g * mass, and a multiplier of 1 adds nothing.
        rb->AddForce((g * gravityMultiplier - g) * mass);
    }
    if (!isPlayer) return;
    const Vector3 bodyForward = rb ? rb->rotation() * Math::Forward : transform().forward();
    velocity += bodyForward * kAirForwardDrift;
    const float fallSpeed = rb ? -rb->velocity().y : -velocity.y;
    // Leaving Jump once the fall is fast enough also selects fallGravityMultiplier on the next
    // call when useGravityMults is set.
    if (fallSpeed > jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    // Comes after SetGliding and the changes above, so the cap applies to the final vertical
    // velocity of this method.
    if (velocity.y < -MaxFallSpeed) velocity.y = -MaxFallSpeed;
}

// The camera and the flags change only on the transition, but the horizontal velocity is rebuilt
// on each call with true. velocity.y is left alone, so the hero keeps sinking while he glides.
void AnimationController::SetGliding(bool on) {
    if (on) {
        if (!_gliding) {
            if (CameraManager* cameras = CameraManager::Instance()) {
                // A rig without a flight camera keeps its view; the glide itself must go on, or the rest of
                // this step (fall cap, parameters, velocity) would be lost to the error.
                try {
                    cameras->SetMode(CameraModes::Type::Fly, false);
                } catch (const std::out_of_range& e) {
                    Engine::Log::Warning(e.what(), gameObject().name());
                }
            }
            flyCameraEnabled = true;
            _gliding = true;
        }
        const Vector3 rbForward = rbody ? rbody->rotation() * Math::Forward : transform().forward();
        const Vector3 flat = Math::Normalized(Vector3(rbForward.x, 0.f, rbForward.z));
        velocity.x = velocity.z = 0.f;
        velocity += flat * superheroAirSpeed + Vector3(input.camMove.x * superheroFastAirSpeed, 0.f,
                                                       input.camMove.z * superheroFastAirSpeed);
    } else if (_gliding) {
        if (CameraManager* cameras = CameraManager::Instance()) cameras->ResetCameraMode();
        flyCameraEnabled = false;
        _gliding = false;
    }
}

bool AnimationController::EnoughHeightForGlide() const {
    // The height matters only for starting a glide. Testing it again would end the glide as soon
    // as the ground came within MinHeightForGlide.
    if (_gliding) return true;
    std::array<Engine::RaycastHit, kGlideProbeHits> hits;
    const int count = Engine::Physics::RaycastNonAlloc(transform().position() + Math::Up * kGlideProbeLift,
                                                       Math::Down, hits.data(), kGlideProbeHits,
                                                       MinHeightForGlide, advancedSettings.GroundLayerMask);
    for (int i = 0; i < count; ++i)
        if (hits[i].collider && !hits[i].collider->isTrigger) return false;
    return true;
}

// Damps the body's velocity on each call, so the speed shrinks by a constant factor until it is no
// longer above MinVelocityForSliding. A missing body ends the slide at once, since nothing could
// slow down.
void AnimationController::CheckEndSliding() {
    if (!sliding) return;
    Engine::Rigidbody* rb = rbody.get();
    if (!rb) {
        sliding = false;
        return;
    }
    const Vector3 v = rb->velocity() * kSlideDamping;
    rb->SetVelocity(v);
    sliding = Math::Magnitude(v) > static_cast<float>(MinVelocityForSliding);
}

} // namespace Game
