/*
 * Sets the body up and runs its movement for each physics step. Set-up collects the components,
 * the animator, the layers and the parameter hashes that the later steps read. Move then stores
 * the input, settles animState, loads the body's velocity into a shared field, lets the steps
 * change it one after another and writes it back last. The contact hooks hand collisions to the
 * wall, rope and flight code, and the small queries answer from the flags kept along the way.
 */
#include "character/animation/AnimationController.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/player/PlayerManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace Game {

void AnimationController::OnCreate() {
    // The body's sensors read the surface sensor before the player initializer runs.
    if (!SurfaceSensor) SurfaceSensor = GetComponentInChildren<Game::SurfaceSensor>(true);
}

// ComponentInitialize has to come first: it may pick a child's animator, and SetUpAnimator then
// decides whether the body's own one replaces it.
void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    // Without a camera manager or a rig camera, cameraTransform keeps the value it had.
    if (CameraManager* cameras = CameraManager::Instance())
        if (Engine::Camera* cam = cameras->RigCamera.get()) cameraTransform = &cam->gameObject();
    SimpleObjectsLH = Engine::Layers::NameToLayer("SimpleStaticObject");
    ComplexObjectsLH = Engine::Layers::NameToLayer("ComplexStaticObject");
    SmallDynamicLH = Engine::Layers::NameToLayer("SmallDynamic");
}

void AnimationController::ComponentInitialize() {
    rbody = GetComponent<Engine::Rigidbody>();
    // The drag at this moment becomes the normal one, so set-up must run while the body has its
    // ordinary drag.
    if (rbody) defaultDrag = rbody->drag;
    coll = GetComponent<Engine::Collider>();
    weaponController = nullptr;
    // Takes the first component that implements the weapon interface; a second one is ignored.
    for (const auto& c : gameObject().components())
        if (dynamic_cast<Weapons::IWeaponHolder*>(c.get())) {
            weaponController = c.get();
            break;
        }
    player = GetComponentInParent<Game::Player>();
    if (!SurfaceSensor) SurfaceSensor = GetComponentInChildren<Game::SurfaceSensor>(true);
    // Being the player means having a Player on this object or above it, and Move skips wall
    // climbing, rope and flight for other bodies.
    isPlayer = static_cast<bool>(player);
    if (!MainAnimator) MainAnimator = GetComponentInChildren<Engine::Animator>(true);
    capsule = dynamic_cast<Engine::CapsuleCollider*>(coll.get());
    if (Engine::CapsuleCollider* c = capsule.get()) {
        originalHeight = c->height;
        // Puts the foot of the capsule at the object's origin: a height of 1.8 gives a centre at
        // 0.9, so it spans 0 to 1.8.
        c->center = Engine::Math::Up * originalHeight * half;
    } else {
        // With another kind of collider, capsule stays null and originalHeight keeps its old
        // value.
        Engine::Log::Error(kCapsuleError, gameObject().name());
    }
    // A strict "nearer than", as std::sort requires; sorting with it puts the nearest hit first.
    rayHitComparer = [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        return a.distance < b.distance;
    };
    GenerateAnimatorHashes();
    climbingSensors = GetComponentInChildren<Game::ClimbingSensors>(true);
}

// The body's own animator wins over a child's. It takes over the avatar of the first child that
// has one, and that child's animator is destroyed so that two do not drive the same model.
void AnimationController::SetUpAnimator() {
    Engine::Animator* own = GetComponent<Engine::Animator>();
    // Without an animator of its own the body keeps the model's; folding it away would leave none.
    if (!own) {
        UpdatePlayerStats();
        return;
    }
    MainAnimator = own;
    for (Engine::Animator* a : gameObject().GetComponentsInChildren<Engine::Animator>(true)) {
        // Children without an avatar are passed over and keep their animators.
        if (a == own || !a->avatar()) continue;
        own->SetAvatar(a->avatar());
        scene().Destroy(a);
        break;
    }
    UpdatePlayerStats();
}

// The strings must match the names in the animator's set-up. Each field is named after its string
// with "Hash" added, and holds 0 until this has run.
void AnimationController::GenerateAnimatorHashes() {
    auto h = [](const char* name) { return Engine::Animator::StringToHash(name); };
    ForwardHash = h("Forward");
    TurnHash = h("Turn");
    CrouchHash = h("Crouch");
    OnGroundHash = h("OnGround");
    JumpHash = h("Jump");
    JumpLegHash = h("JumpLeg");
    StrafeHash = h("Strafe");
    StrafeDirHash = h("StrafeDir");
    SprintHash = h("Sprint");
    ResetHash = h("Reset");
    DieHash = h("Die");
    ClimbLowHash = h("ClimbLow");
    ClimbMediumHash = h("ClimbMedium");
    ClimbHighHash = h("ClimbHigh");
    DoMeleeHash = h("DoMelee");
    MeleeHash = h("Melee");
    RangedWeaponTypeHash = h("RangedWeaponType");
    RangedWeaponShootHash = h("RangedWeaponShoot");
    RangedWeaponRechargeHash = h("RangedWeaponRecharge");
    GetInHash = h("GetIn");
    GetOutHash = h("GetOut");
    JumpOutHash = h("JumpOut");
    ForceGetHash = h("ForceGet");
    MeleeWeaponTypeHash = h("MeleeWeaponType");
    IsMovingHash = h("IsMoving");
    MeleeWeaponAttackSpeedHash = h("MeleeWeaponAttackSpeed");
    StartInCarHash = h("StartInCar");
    DeadInCarHash = h("DeadInCar");
    VehicleTypeHash = h("VehicleType");
    CharacterLeftFromVehicleHash = h("CharacterLeftFromVehicle");
    NearWallHash = h("NearWall");
    IsOnWaterHash = h("IsOnWater");
    ShootRopeFlyHash = h("ShootRopeFly");
    ShootRopeDragHash = h("ShootRopeDrag");
    UseSuperheroLandingsHash = h("UseSuperheroLandings");
    FlyingHash = h("Flying");
    RopeFailHash = h("RopeFail");
    GlidingHash = h("Gliding");
    IsFlyingHash = h("IsFlying");
    GroundedSpeedMultiplierHash = h("GroundedSpeedMultiplier");
}

// Runs with the engine's physics step, apart from Move, so the step count and the end of a slide
// go on even when nobody calls Move.
void AnimationController::OnPhysicsStep() {
    FUCounts += 1.f;
    if (UseSuperFly) AutoResetButtonsState();
    CheckEndSliding();
}

// The order of the steps matters, as they pass their results on through the fields. Without an
// animator nothing happens, and the new input is not stored either.
void AnimationController::Move(const Input& newInput) {
    if (!MainAnimator) return;
    input = newInput;
    // Comes before UpdateAnimState, which reads IsSuperFlying, so a change of flight shows in the
    // state within the same step.
    if (isPlayer) ManageSuperFlying();
    UpdateAnimState();
    if (!IsSuperFlying) CheckForObstacles();
    lookPos = input.lookPos;
    // From here on the steps work on this copy. A value set straight on the rigid body is
    // overwritten at the end of Move, and without a body the copy starts at zero.
    velocity = rbody ? rbody->velocity() : Engine::Vector3(0.f);

    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    // Has to run before the branch below, which uses AnimOnGround to choose between ground and
    // air.
    AnimOnGroundCheck();
    SetFriction();

    // Swimming counts as ground. A grounded body that should not stick keeps the velocity it has,
    // and a flying player gets neither treatment.
    if (AnimOnGround || Swimming()) {
        if (ShouldStickToTheGround() && !PlayerSuperFlying()) HandleGroundedVelocities();
    } else if (!PlayerSuperFlying()) {
        HandleAirborneVelocities();
    }

    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying) WallClimbCheck();
        const bool ropeAllowed = useRope || (IsSuperFlying && UseRopeWhileFlying);
        const bool flySprint = animState == AnimState::Fly && input.sprint;
        // A flying player needs UseRopeWhileFlying or useRope, and still gets no rope while
        // sprinting in the Fly state. Walking to a car blocks the rope as well.
        if (ropeAllowed && !flySprint && !(player && player->MoveToCar)) HandleRopeStage();
    }

    UpdateAnimator();
    if (Engine::Rigidbody* rb = rbody.get()) rb->SetVelocity(velocity);
}

// First brings the default state in line with IsSuperFlying, then picks the state for this step.
// The order lets a player in Move who has just taken off reach Fly at once.
void AnimationController::UpdateAnimState() {
    if (defAnimState == AnimState::Fly && !IsSuperFlying)
        defAnimState = AnimState::Move;
    else if (defAnimState == AnimState::Move && IsSuperFlying)
        defAnimState = AnimState::Fly;

    switch (animState) {
    case AnimState::Move:
    case AnimState::MoveAim:
    case AnimState::Crouch:
    case AnimState::Fly:
    case AnimState::FlyAim: {
        const bool flying = animState == AnimState::Fly || animState == AnimState::FlyAim;
        // The order is the priority: dying beats crouching, crouching beats aiming. In flight the
        // crouch key is passed over, so Fly with crouch and aim held gives FlyAim.
        if (input.die)
            animState = AnimState::Death;
        else if (input.crouch && !flying)
            animState = AnimState::Crouch;
        else if (input.AttackState.Aim)
            animState = flying ? AnimState::FlyAim : AnimState::MoveAim;
        else
            animState = defAnimState;
        break;
    }
    case AnimState::Death:
        // Death is left only on a reset request, and the default state above has been refreshed by
        // then.
        if (input.reset) animState = defAnimState;
        break;
    case AnimState::Jump:
        // A jump can turn into flight here; this switch ends it in no other way.
        if (IsSuperFlying) animState = AnimState::Fly;
        break;
    // These states are never left here; the code that runs the climb or the vehicle change has to
    // set animState.
    case AnimState::Obstacle:
    case AnimState::WallClimb:
    case AnimState::GetInOutVehicle:
        break;
    }
}

// Puts the body back to standing on the ground and runs one Move, so that the animator and the
// rigid body get the new values. Input that is not cleared here, such as movement and sprint,
// takes part in that step.
void AnimationController::Reset() {
    // The animator plays no recorded playback here, so there is nothing to stop.
    input.AttackState.Aim = false;
    input.crouch = false;
    input.die = false;
    input.jump = false;
    input.shootRope = false;
    AnimOnGround = true;
    // This may still be Fly; UpdateAnimState, called within Move, turns the default back to Move
    // once it finds IsSuperFlying false.
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = turnAmount = strafeAmount = 0.f;
    velocity = Engine::Vector3(0.f);
    prevFallVelocity = Engine::Vector3(0.f);
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    // Leaves flight without its stop: drag, immunities and events stay as they are.
    IsSuperFlying = false;
    RopeFlyCancel();
    Move(input);
}

bool AnimationController::Swimming() const {
    // False for a body without a Player, whatever water it stands in.
    return player && player->IsSwiming;
}

// The weapons of the hero known to PlayerManager, who need not be this body. Null when there is no
// manager or no hero.
Weapons::IWeaponHolder* AnimationController::HeroWeapons() const {
    if (PlayerManager* players = PlayerManager::Instance())
        if (Game::Player* hero = players->Player.get()) return hero->WeaponController();
    return nullptr;
}

// Switches the camera's configuration only when the value changes, so calling it in each step is
// cheap. If no camera mode exists at that moment, the flag changes all the same and the camera is
// not told later.
void AnimationController::SetHasWall(bool value) {
    if (value == _hasWall) return;
    _hasWall = value;
    if (CameraManager* cameras = CameraManager::Instance())
        if (CameraMode* mode = cameras->GetCurrentCameraMode())
            mode->SetCameraConfigMode(value ? "WallClimb" : "Default");
}

bool AnimationController::CanShootInCurrentState() const {
    // Rope and wall climbing rule out shooting even if the body also counts as grounded.
    if (ropeIsActive || animState == AnimState::WallClimb) return false;
    return IsSuperFlying || Swimming() || AnimOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    if (IsSuperFlying || useSuperheroLandings || useRope) return false;
    return AnimOnGround && isGetinOutState;
}

// Rope and gliding switch the check off; super flight does so only with RDCollInvulOnFly set.
bool AnimationController::NeedCollisionCheckInCurrentState() const {
    if (ropeIsActive || _gliding) return false;
    return !(IsSuperFlying && RDCollInvulOnFly);
}

// A unit vector from the body to the rope's hit point, worked out afresh on each call, so it
// follows the body's movement.
Engine::Vector3 AnimationController::targetDirection() const {
    if (!rbody) return Engine::Vector3(0.f);
    return Engine::Math::Normalized(target.point - rbody->position());
}

float AnimationController::targetDistance() const {
    if (!rbody) return 0.f;
    return Engine::Math::Distance(target.point, rbody->position());
}

// Both get the contact; each has to decide for itself whether its mode is running.
void AnimationController::OnContactEnter(const Engine::Collision& collision) {
    RopeWallContact(collision);
    FlightWallContact(collision, true);
}

void AnimationController::OnContactStay(const Engine::Collision& collision) {
    FaceWall(collision);
}

void AnimationController::OnContactExit(const Engine::Collision& collision) {
    FlightWallContact(collision, false);
}

} // namespace Game
