// The hero's physics step: controls in, state and camera configuration chosen, one input record out to
// the animation controller.
#include <stdexcept>

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/interaction/TargetManager.h"
#include "character/player/Player.h"
#include "combat/VisualEffectsService.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "ui/controls/ControlsPanelManager.h"

namespace Game {

// Without an input manager the button reads as released, so callers need no check of their own.
bool Player::InputButton(InputType type) const {
    const InputManager* input = inputManager.get();
    return input && input->GetInput<bool>(type, false);
}

// Takes one snapshot of the controls, so the state choice and the animation record of a step work
// from the same values. With no manager the whole snapshot is cleared: otherwise a stick or sprint
// held in the last good step would stay held.
void Player::ReadInputs() {
    const InputManager* input = inputManager.get();
    if (!input) {
        inputs = Inputs{};
        return;
    }
    inputs.crouch = input->GetInput<bool>(InputType::Crouch, false);
    inputs.moveInput = input->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2(0.f));
    inputs.sprint = input->GetInput<bool>(InputType::Sprint, false);
    inputs.reset = input->GetInput<bool>(InputType::Reset, false);
    inputs.jump = input->GetInput<bool>(InputType::Jump, false);
    inputs.shootRope = input->GetInput<bool>(InputType::ShootRope, false);
    inputs.fly = input->GetInput<bool>(InputType::Fly, false);
}

// Plays on the water's surface, not at his body: flying at height 12 over water at height 3 puts
// the effect at his x and z with height 3. Without a sensor his own height stands in. It runs
// before the Remote return of OnPhysicsStep, so remote heroes have it too.
void Player::UpdateSwimEffect() {
    Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance();
    if (!effects) return;
    AnimationController* anim = animController.get();
    const SurfaceSensor* sensor = anim ? anim->SurfaceSensor.get() : nullptr;
    const bool aboveWaterFlying = sensor && sensor->AboveWater() && defMoveState == MoveState::Fly;
    if (IsInWater || aboveWaterFlying) {
        const Engine::Vector3 p = transform().position();
        const float surface = sensor ? sensor->CurrWaterSurfaceHeight() : p.y;
        effects->PlayEffect(SwimEffect, transform(), Engine::Vector3(p.x, surface, p.z),
                            Engine::Math::ProjectOnPlane(transform().forward(), Engine::Math::Up));
    } else {
        effects->StopEffect(SwimEffect, transform());
    }
}

void Player::OnPhysicsStep() {
    Human::OnPhysicsStep();
    AnimationController* anim = animController.get();
    const float dt = Engine::Time::deltaTime();
    // The damage is scaled by the length of the step, so it adds up at the same pace for any step
    // rate: a setting of 10 with a step of 0.02 s costs 0.2 per step.
    if (anim && ToHighToFly())
        OnHit(DamageType::Instant, nullptr, anim->OverHighDamagePerTic * dt, Engine::Vector3(0.f),
              Engine::Vector3(0.f), 0.f, false);
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    ControllDangerIndicator();
    UpdateSwimEffect();
    // Everything below depends on the local controls and camera, so a remote hero stops here with
    // only his condition and effects updated.
    if (Remote) return;

    CameraManager* cameras = CameraManager::Instance();
    // Fetched anew each step, because SetCameraConfigMode writes to this mode; when it is null,
    // those calls do nothing.
    mode = cameras ? cameras->GetCurrentCameraMode() : nullptr;
    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    // Needs the inputs just read, and must come before the clamp below, since it is what fills
    // `move`.
    MoveToCarFunction(inputs.moveInput);
    // The walk's end seats him: his body is the vehicle's now.
    if (!enabled()) return;
    Footsteps();

    // Only too long a vector is cut: a full diagonal (1, 1) of length 1.41 comes down to 1, while
    // a half push of 0.5 keeps its slower pace.
    if (Engine::Math::Magnitude(move) > 1.f) move = Engine::Math::Normalized(move);
    // The button reverses the default: with WalkByDefault set, released means slow and held means
    // full speed; without it, the other way round.
    if (InputButton(InputType::Walk) != WalkByDefault) move *= WalkSpeedFactor;

    // Asked again on each step while he is dead. A std::out_of_range from SetMode is logged and
    // swallowed, so the reset check and the animation record below are still reached.
    if (Dead && cameras) {
        try {
            cameras->SetMode(CameraModes::Type::Dead, false);
        } catch (const std::out_of_range& e) {
            Engine::Log::Error(e.what(), gameObject().name());
        }
    }
    if (inputs.reset) {
        if (cameras) cameras->ResetCameraMode();
        Resurrect();
    }

    const bool attack = InputButton(InputType::Fire) && !Dead && anim &&
                        anim->CanShootInCurrentState();
    // Ranged aiming needs firm ground or flight, and gives way to a rope shot.
    const bool aimRanged = InputButton(InputType::Aim) && !Dead && !inputs.shootRope &&
                           ((anim && anim->AnimOnGround) || defMoveState == MoveState::Fly) &&
                           GetWeaponType() == Weapons::WeaponArchetype::Ranged;

    // The crosshair is moved only while there is a target and he isn't firing; its colour follows
    // the same condition.
    if (TargetManager* targets = TargetManager::Instance(); targets && targets->UseAutoAim) {
        targets->MoveCrosshair = !attack && targets->AutoAimTarget;
        targets->ColorCrosshair = targets->MoveCrosshair;
    }

    const AttackState& updated = UpdateAttackState(attack);
    if (updated.CanAttack) Attack();

    // Kept for comparison, so that the camera configuration and the sprint shake change only when
    // the state does, not on every step.
    const MoveState previous = state;
    SelectState(aimRanged, attackState);
    UpdateControlsPanel(previous);
    // Comes before ApplyStateCamera: when walls and state change in the same step, the state's
    // configuration is set last and wins.
    UpdateNearWallsCamera();
    if (state != previous) {
        ApplyStateCamera(state, attackState);
        if (previous == MoveState::Sprint) StopSprintShake();
    }
    // Taken from the chosen state, not from the button: with sprint and aim both held the state is
    // Sprint, so the record says he isn't aiming.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    lookPos = transform().position() + LookVector() * LookDistance;

    // Affects what the animation is told, not the camera: the configuration for this step was
    // already chosen from the attack state above.
    if (MoveToCar || InVehicle() || IsSwiming) {
        attackState.MeleeAttackState = MeleeAttackState::None;
        attackState.RangedAttackState = RangedAttackState::None;
        attackState.Aim = false;
        attackState.CanAttack = false;
    }

    if (!anim) return;
    AnimationController::Input record;
    record.camMove = move;
    record.inputMove = Engine::Vector3(inputs.moveInput.x, inputs.moveInput.y, 0.f);
    record.lookPos = lookPos;
    record.crouch = state == MoveState::Crouch;
    record.jump = inputs.jump && !MoveToCar;
    record.die = Dead;
    record.reset = inputs.reset;
    record.smoothAimRotation = false;
    record.aimTurn = false;
    record.sprint = inputs.sprint && !MoveToCar;
    record.shootRope = inputs.shootRope;
    // Read from defMoveState rather than `state`, so flight stays on through FlyAim and FlySprint.
    record.fly = defMoveState == MoveState::Fly;
    record.AttackState = attackState;
    anim->Move(record);
}

// The first match wins: sprint, aim, crouch, flight toggle, then the resting mode. defMoveState is
// that resting mode, `state` what this step shows. A toggle changes only defMoveState and sets the
// pending flag, which shuts out sprint, aim and crouch until a step reaches the last branch and
// `state` takes the new mode, for instance when the fly button is released.
void Player::SelectState(bool aimRanged, const AttackState& attack) {
    AnimationController* anim = animController.get();
    const bool pending = needToSwitchDefMoveState;
    if (inputs.sprint && !inputs.fly && !pending) {
        if (defMoveState == MoveState::Fly)
            state = MoveState::FlySprint;
        else
            state = anim && anim->AnimOnGround ? MoveState::Sprint : MoveState::Default;
    } else if ((aimRanged || attack.Aim) && !pending) {
        state = defMoveState == MoveState::Fly ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && !pending) {
        state = MoveState::Crouch;
    } else if (anim && anim->UseSuperFly && inputs.fly && anim->CanStartSuperFly()) {
        const double now = Engine::Time::time();
        // Keeps a held button from toggling on every step: with a timeout of 0.5, a press that
        // toggles at 10.0 can't toggle again until after 10.5.
        if (now - moveStateSwitchTime > FlyToggleTimeout) {
            if (defMoveState == MoveState::Fly)
                ResetMoveState();
            else
                defMoveState = MoveState::Fly;
            needToSwitchDefMoveState = true;
            moveStateSwitchTime = now;
        }
    } else {
        state = defMoveState;
        needToSwitchDefMoveState = false;
    }
}

// Aim, sprint and crouch leave the panel as it is, so going from Fly to FlyAim keeps the flight
// buttons.
void Player::UpdateControlsPanel(MoveState previous) {
    if (previous != MoveState::Fly && state == MoveState::Fly)
        ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, FlightSubPanel);
    else if (previous != MoveState::Default && state == MoveState::Default)
        ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, OnFootSubPanel);
}

// nearWalls remembers the last answer, so a configuration is set only when walls come near or fall
// away. The way back depends on `state`, which SelectState has already updated.
void Player::UpdateNearWallsCamera() {
    const AnimationController* anim = animController.get();
    const bool walls = anim && anim->FlyNearWalls();
    if (walls && !nearWalls) {
        SetCameraConfigMode("SuperFlyNearWalls");
        nearWalls = true;
    } else if (!walls && nearWalls) {
        SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
        nearWalls = false;
    }
}

void Player::SetCameraConfigMode(const std::string& name) {
    if (CameraMode* current = mode.get()) current->SetCameraConfigMode(name);
}

void Player::ApplyStateCamera(MoveState newState, const AttackState& attack) {
    switch (newState) {
    case MoveState::Default:
        SetCameraConfigMode("Default");
        break;
    case MoveState::Aim:
    case MoveState::FlyAim:
        // OnPhysicsStep calls this on a change of state, so the choice between ranged and melee
        // framing is made as the aim begins and isn't repeated while it lasts.
        SetCameraConfigMode(attack.RangedAttackState != RangedAttackState::None ? "Aim" : "MeleeAim");
        break;
    case MoveState::Crouch:
        SetCameraConfigMode("Crouch");
        break;
    case MoveState::Sprint:
        SetCameraConfigMode("Sprint");
        if (EffectManager* effects = EffectManager::Instance()) {
            SprintShake* shake = effects->Create<SprintShake>();
            // Looped, since a sprint has no set length; StopSprintShake is called on the step that
            // leaves Sprint.
            shake->Loop = true;
            shake->Play();
        }
        break;
    case MoveState::Fly:
        SetCameraConfigMode("SuperFly");
        break;
    case MoveState::FlySprint:
        SetCameraConfigMode("SuperFlySprint");
        break;
    }
}

void Player::StopSprintShake() {
    if (EffectManager* effects = EffectManager::Instance()) effects->Create<SprintShake>()->Stop();
}

} // namespace Game
