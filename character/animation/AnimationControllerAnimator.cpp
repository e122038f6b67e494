// Talking to the animator: parameter writes, root motion, look-at and the melee smash.
#include <cmath>

#include "character/animation/AnimationController.h"
#include "character/interaction/TargetManager.h"
#include "combat/Explosion.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"

namespace Game {

using Engine::Vector3;
namespace Math = Engine::Math;

// Feeds the character's state into the animator and turns the animator's motion back into movement
// of the body. UpdateAnimator writes the parameters and, from the melee state, chooses between a
// plain strike and a smash. That choice also sets useIKLook, which OnAnimatorIK reads before it
// bends the pose towards lookPos. OnAnimatorMove measures its turn from the same lookPos, so a
// look target picked up in the IK pass steers later turns too. In super flight it hands rotation
// and velocity to SuperFlyMovement instead of taking them from the root motion.
void AnimationController::UpdateAnimator() {
    Engine::Animator* a = MainAnimator.get();
    if (!a || !a->isInitialized()) return;
    const float dt = Engine::Time::deltaTime();
    const bool swimming = Swimming();
    const AttackState& attack = input.AttackState;

    a->SetBool(FlyingHash, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    a->applyRootMotion = AnimOnGround || IsSuperFlying || swimming;
    a->SetBool(NearWallHash, hasWall());
    a->SetBool(GlidingHash, IsGliding());
    a->SetBool(UseSuperheroLandingsHash, useSuperheroLandings);
    a->SetBool(StrafeHash, attack.Aim);
    a->SetFloat(StrafeDirHash, strafeAmount);
    a->SetFloat(ForwardHash, forwardAmount, kDampTime, dt);
    a->SetBool(IsOnWaterHash, swimming);
    a->SetBool(SprintHash, input.sprint);
    a->SetBool(IsFlyingHash, IsSuperFlying);
    if (player && player->IsTransformer) {
        // This replaces the IsOnWater value written above, so it has to come after that write. A
        // drowning transformer uses the grounded animation at underwater speed, and the other
        // branch restores the default speed.
        if (player->IsDrowning) {
            a->SetBool(IsOnWaterHash, false);
            a->SetFloat(GroundedSpeedMultiplierHash, advancedSettings.UnderWaterSpeedMult);
        } else {
            a->SetFloat(GroundedSpeedMultiplierHash, advancedSettings.DefaultSpeedMult);
        }
    }
    // Any strafe counts as moving, but forward input must pass kMovingForward in either direction,
    // so a small remainder near zero still reads as standing.
    a->SetBool(IsMovingHash,
               strafeAmount != 0.f || forwardAmount < -kMovingForward || forwardAmount > kMovingForward);
    // While aiming the stance keeps the turn and crouch it had when aiming began.
    if (!attack.Aim) {
        a->SetFloat(TurnHash, static_cast<float>(turnAnimMult) * turnAmount, kDampTime, dt);
        a->SetBool(CrouchHash, animState == AnimState::Crouch);
    }
    // Setting one trigger clears its opposite, so a leftover reset cannot follow a death. If both
    // inputs arrive in one frame, die wins because it is handled last.
    if (input.reset) {
        a->SetTrigger(ResetHash);
        a->ResetTrigger(DieHash);
    }
    if (input.die) {
        a->SetTrigger(DieHash);
        a->ResetTrigger(ResetHash);
    }
    a->SetBool(OnGroundHash, AnimOnGround);
    if (!AnimOnGround && !swimming) a->SetFloat(JumpHash, velocity.y);
    // CheckForObstacles arms this flag together with the matching hash. Clearing it here makes the
    // climb trigger fire once per climb.
    if (climbTrigger) {
        a->SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    // normalizedTime keeps counting whole loops, so the next step removes them: 3.7 becomes 0.7.
    // Using floor also keeps a negative sum in range, as -0.25 becomes 0.75.
    const float cycle =
        a->GetCurrentAnimatorStateInfo(BaseLayer).normalizedTime + advancedSettings.runCycleLegOffset;
    const float t = cycle - std::floor(cycle);
    if (AnimOnGround) a->SetFloat(JumpLegHash, t >= half ? -forwardAmount : forwardAmount);
    if (animSpeedMultiplier >= 1.f && input.camMove != Vector3(0.f))
        a->speed = (!AnimOnGround || IsSuperFlying) ? 1.f : animSpeedMultiplier;

    // Both values start from their defaults on each update, and the smash branch below is the one
    // place here that changes them.
    useIKLook = true;
    a->SetBool("DoSmash", false);
    TargetManager* targets = TargetManager::Instance();
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        // After a plain strike, one update clears DoMelee and the crosshair returns on the next.
        // After a smash meleePerformed may already be false, and then the crosshair returns at
        // once.
        if (meleePerformed) {
            a->SetBool(DoMeleeHash, false);
            meleePerformed = false;
        } else if (targets) {
            targets->HideCrosshair = false;
        }
    } else {
        // Without a smash prefab the plain strike is used and the probe is not run. With one, the
        // smash plays when no player or robot stands in front.
        if (!SmashPrefab || HasRobotInFront()) {
            meleePerformed = true;
            a->SetBool(DoMeleeHash, true);
            a->SetFloat(MeleeWeaponAttackSpeedHash, meleeWeaponAttackSpeedMultipler);
            a->SetInt(MeleeHash, static_cast<int>(attack.MeleeAttackState));
            a->SetInt(MeleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
        } else {
            useIKLook = false;
            a->SetBool(DoMeleeHash, false);
            a->SetBool("DoSmash", true);
        }
        if (targets) targets->HideCrosshair = true;
    }
    a->SetBool(RangedWeaponShootHash, attack.RangedAttackState == RangedAttackState::Shoot);
    a->SetInt(RangedWeaponTypeHash, static_cast<int>(attack.RangedWeaponType));
    a->SetBool(RangedWeaponRechargeHash, attack.RangedAttackState == RangedAttackState::Recharge);
}

void AnimationController::OnAnimatorMove() {
    if (isGetinOutState) return;
    Engine::Animator* a = MainAnimator.get();
    if (!a) return;
    Engine::Transform& t = transform();
    const float dt = Engine::Time::deltaTime();
    // In the body's own space x is sideways and z is ahead, so the angles below are the turn still
    // needed, not a world heading.
    const Vector3 lookDelta = t.InverseTransformDirection(lookPos - t.position());

    switch (animState) {
    case AnimState::MoveAim: {
        // A point at x 1, z 1 gives 45 degrees. With smoothing on, a share of that angle is turned
        // per frame, otherwise all of it at once.
        float yaw = std::atan2(lookDelta.x, lookDelta.z) * Math::Rad2Deg;
        if (input.smoothAimRotation) yaw *= dt * kSmoothAimRate;
        t.SetRotation(Math::AngleAxis(yaw, Math::Up) * t.rotation());
        break;
    }
    case AnimState::Obstacle:
        ObstacleClimbMotion();
        break;
    case AnimState::WallClimb:
        WallClimbMotion();
        break;
    default:
        break;
    }

    if (IsSuperFlying) {
        SuperFlyMovement(lookDelta);
    } else if (!sliding) {
        t.SetRotation(a->rootRotation());
        // The time check prevents a division by zero while the clock stands still.
        if ((AnimOnGround || Swimming()) && dt > 0.f)
            if (Engine::Rigidbody* rb = rbody.get()) {
                // Root motion is a distance per frame and the body needs a speed: 0.05 units in
                // 0.02 seconds, with a multiplier of 1, gives 2.5 units per second.
                const Vector3 d = a->deltaPosition() * moveSpeedMultiplier / dt;
                rb->SetVelocity(Vector3(d.x, 0.f, d.z));
            }
    }

    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::OnAnimatorIK(int) {
    Engine::Animator* a = MainAnimator.get();
    if (!a || !useIKLook) return;
    const AttackState& attack = input.AttackState;
    const LookAtWeights* w = &advancedSettings.IdlelookAtWeights;
    Engine::Vector2 offset(0.f, 0.f);
    if (attack.Aim || attack.CanAttack) {
        w = IsSuperFlying ? &advancedSettings.FlyAimlookAtWeights : &advancedSettings.AimlookAtWeights;
        if (const Weapons::IWeaponHolder* weapons = HeroWeapons()) offset = weapons->CurrentAimOffset();
    }
    a->SetLookAtWeight(w->weight, w->bodyWeight, w->headWeight, w->eyesWeight, w->clampWeight);
    // With no target, lookPos keeps the value it already had.
    if (Engine::SceneObject* target = lookTarget.get()) lookPos = target->transform().position();
    const Engine::Transform& t = transform();
    const float d = Math::Distance(lookPos, t.position());
    // Scaling by distance keeps the aim offset at the same angle: an offset of 0.1 shifts the
    // point by 1 unit at 10 units away and by 2 at 20.
    a->SetLookAtPosition(lookPos + t.right() * offset.x * d + Math::Up * offset.y * d);
}

bool AnimationController::HasRobotInFront() const {
    const Engine::Transform& t = transform();
    float lift = 0.f;
    // The length of the offset vector serves as the height of the ray. Without a HitEntity the ray
    // starts at the body's own position.
    if (const HitEntity* body = GetComponent<HitEntity>())
        lift = Math::Magnitude(body->NPCShootVectorOffset());
    const TargetManager* targets = TargetManager::Instance();
    const uint32_t mask = targets ? targets->ShootingLayerMask : Engine::Physics::kAll;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(t.position() + Math::Up * lift, t.forward(), hit, kRobotProbeLength, mask))
        return false;
    if (!hit.collider) return false;
    const Engine::SceneObject& other = hit.collider->gameObject();
    return other.CompareTag("Player") || other.CompareTag("Robot");
}

// Places a pooled explosion at SmashOffset, measured along the body's own axes so it turns with
// the character. An offset of 0, 0, 2 lands two units in front.
void AnimationController::Smash() {
    Engine::SceneObject* prefab = SmashPrefab.get();
    if (!prefab) return;
    const Engine::Transform& t = transform();
    const Vector3 at =
        t.position() + t.right() * SmashOffset.x + t.up() * SmashOffset.y + t.forward() * SmashOffset.z;
    Engine::SceneObject* instance = PoolManager::Instance().GetFromPool(*prefab, at, t.rotation());
    if (!instance) return;
    if (Weapons::Explosion* blast = instance->GetComponent<Weapons::Explosion>())
        blast->Init(GetComponent<Human>(), {&gameObject()});
}

} // namespace Game
