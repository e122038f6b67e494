/*
 * Changes a robot into a pooled car and back, for the hero and for NPC robots. Transform checks
 * the cooldown and the free space, then starts ToCar or ToRobot, which show a separate model
 * during the change. In car form the robot is a child of the car with its solid colliders off, and
 * hits on the car are written back to its health; LeaveCar undoes this for both ToRobot and
 * ResetToRobotForm. The flag transformating marks a running change and blocks a second one. Init
 * has to find the robot's parts before a change can work.
 */
#include "vehicles/transformer/Transformer.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/effects/Effects.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/HitEntity.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "ui/controls/Controls.h"
#include "vehicles/DontGoThroughThings.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/transformer/DrivableCarForTransformer.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

void PlayAt(const Engine::Vector3& where, TypeOfSound sound) {
    if (PointSoundManager* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(where, sound);
}

} // namespace

// Without a Robot reference the component's own object is taken as the robot, so callers get a
// valid object either way.
Engine::SceneObject& Transformer::RobotObject() const {
    Engine::SceneObject* robot = Robot.get();
    return robot ? *robot : gameObject();
}

DrivableVehicle* Transformer::Car() const { return car.get(); }

// The box's authored size is taken here, once: a later Init (a revived hero, a robot coming out of a car)
// finds the box shrunk to nothing or half grown.
void Transformer::OnCreate() {
    if (Engine::BoxCollider* box = transformationCollider.get(); box && !captured) {
        trColSize = box->size;
        trColCenter = box->center;
        captured = true;
    }
}

void Transformer::OnStart() {
    // Has no effect if ToRobot has already run Init on this robot, so a change under way keeps its
    // form.
    Init(TransformerForm::Robot);
}

void Transformer::OnDestroy() {
    // The subscription sits on the car's status, a separate object that can outlive this one.
    carDamage.Unsubscribe();
}

void Transformer::FindRobotParts() {
    Engine::SceneObject& robot = RobotObject();
    // When this component lives on an object apart from the robot, that object is attached at the
    // robot's origin so that it moves along with it, box included.
    if (&robot != &gameObject() && transform().parent() != &robot.transform()) {
        transform().SetParent(&robot.transform(), false);
        transform().SetLocalPosition(Engine::Vector3(0.f));
        transform().SetLocalRotation(Engine::Math::Identity());
    }
    mainAnimator = robot.GetComponent<Engine::Animator>();
    Engine::SceneObject* model = transformationModel.get();
    transformAnimator = model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    mainController = robot.GetComponent<AnimationController>();
    baseNpc = robot.GetComponent<BaseNPC>();
    owner = robot.GetComponent<HitEntity>();
    dontGoThroughThings = robot.GetComponent<DontGoThroughThings>();
    rb = robot.GetComponent<Engine::Rigidbody>();
    robotColliders.clear();
    // Only solid colliders are collected, so SetRobotColliders leaves the robot's triggers working
    // in car form.
    for (Engine::Collider* c : robot.GetComponents<Engine::Collider>())
        if (!c->isTrigger) robotColliders.emplace_back(c);
}

void Transformer::Init(TransformerForm form) {
    // Repeated calls are ignored until DeInit clears the flag.
    if (inited) return;
    if (DebugLog) Engine::Log::Info(kInitLine, gameObject().name());
    // Must come before ShowBox below, which shrinks the box to zero and would lose the authored
    // size.
    if (!captured) OnCreate();
    if (Engine::SceneObject* model = robotModel.get()) model->SetActive(true);
    currentForm = form;
    FindRobotParts();
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(false);
    ShowBox(false, 0.f);
    inited = true;
}

void Transformer::SetTransformationModel(Engine::SceneObject* model) {
    transformationModel = model;
    transformAnimator = model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

// Stops a change at whatever point it has reached. It does not give back a car that is in use;
// ResetToRobotForm does that.
void Transformer::DeInit() {
    // A routine left waiting would resume later and alter a robot that has already been put away.
    if (routine) StopRoutine(routine);
    routine = {};
    // A controller that goes back to the pool held would come out of it held.
    if (transformating) SetNpcControllerEnabled(true);
    transformating = false;
    ShowBox(false, 0.f);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(false);
    inited = false;
}

void Transformer::ShowBox(bool shown, float blend) {
    Engine::BoxCollider* box = transformationCollider.get();
    if (!box) return;
    // Size and centre are scaled together, so the box grows out of its object's origin: a length
    // of 4 centred at height 1 is 2 long at height 0.5 when blend is 0.5. At 1 it has its authored
    // shape.
    box->size = trColSize * blend;
    box->center = trColCenter * blend;
    box->gameObject().SetActive(shown);
}

// ToCar and ToRobot pass speeds of opposite sign, so the two changes run the animation in opposite
// directions.
void Transformer::SetAnimators(float speed, bool playing) {
    if (Engine::Animator* a = transformAnimator.get()) {
        a->SetFloat(kSpeedParameter, speed);
        a->SetBool(kTransformatingParameter, playing);
    }
}

void Transformer::SetRobotColliders(bool on) {
    for (const auto& c : robotColliders)
        if (Engine::Collider* collider = c.get()) collider->SetEnabled(on);
}

void Transformer::SetNpcControllerEnabled(bool on) {
    // The hero has no NPC controller to hold; his control passes through SeatHero and LeaveCar.
    if (isPlayer) return;
    if (BaseNPC* npc = baseNpc.get())
        if (BaseControllerNPC* controller = npc->CurrentController()) controller->SetEnabled(on);
}

void Transformer::AttackAfterChange(HitEntity& target) {
    BaseNPC* npc = baseNpc.get();
    if (!npc) return;
    npc->LastDesturber = &target;
    npc->PrepareToFight();
    if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*npc);
}

// Turns carOffset from the frame's own axes into a world offset. ToCar adds it to place the car
// and LeaveCar subtracts it to place the robot, so the two must keep using the same conversion or
// the robot would shift with each change.
Engine::Vector3 Transformer::OffsetIn(const Engine::Transform& frame) const {
    return frame.right() * carOffset.x + frame.up() * carOffset.y + frame.forward() * carOffset.z;
}

void Transformer::OnFrame() {
    if (isPlayer && inited && !transformating && Controls::GetButtonDown(TransformButton)) Transform();
    // Root motion is off during a change, so the robot's own animation cannot move it meanwhile.
    if (Engine::Animator* a = mainAnimator.get()) a->applyRootMotion = !transformating;
}

void Transformer::OnPhysicsStep() {
    // Falls by 2 a second, so after Effects sets it to 1 it drops below 0 in half a second. It
    // stops falling once it reaches -1.
    if (hitTimer > -1.f) hitTimer -= 2.f * Engine::Time::deltaTime();
    // The box grows only on the way to the car, because currentForm stays Robot until ToCar has
    // finished its wait and is Car throughout the wait in ToRobot. The last test also prevents a
    // division by zero below.
    if (!transformating || currentForm != TransformerForm::Robot || timeToTransformation <= 0.f) return;
    Engine::BoxCollider* box = transformationCollider.get();
    // The box is inactive during the first wait of ToCar, when transformationStartTime still
    // belongs to an earlier change.
    if (!box || !box->gameObject().activeSelf()) return;
    const float elapsed = static_cast<float>(Engine::Time::time()) - transformationStartTime;
    // With a change of 2 seconds, 0.5 seconds in gives 0.25, a quarter of the full size.
    const float blend = std::clamp(elapsed / timeToTransformation, 0.f, 1.f);
    box->size = trColSize * blend;
    box->center = trColCenter * blend;
}

// Each attempt that gets past the first check restarts the cooldown, even one refused for lack of
// space. A given existingCar skips the space check and is the car the robot comes out of; target
// is whom an NPC attacks afterwards.
void Transformer::Transform(DrivableVehicle* existingCar, HitEntity* target) {
    const float now = static_cast<float>(Engine::Time::time());
    if (transformating || now - transformationTryTime < transformationTryCD) return;
    transformationTryTime = now;
    if (currentForm == TransformerForm::Car && (existingCar || EnoughSpaceForRobot()))
        routine = StartRoutine(ToRobot(existingCar, target));
    else if (currentForm == TransformerForm::Robot && EnoughSpaceForCar())
        routine = StartRoutine(ToCar());
    // Relies on StartRoutine running the routine up to its first wait at once, since the routine
    // itself sets transformating. If it is still false here, no change began, and the attempt
    // counts as refused and plays the fail sound.
    if (transformating) ++started;
    else ++refused;
    PlayAt(RobotObject().transform().position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() {
    if (currentForm == TransformerForm::Car) return true;
    Engine::BoxCollider* box = transformationCollider.get();
    if (!box) return true;
    const Engine::Transform& robot = RobotObject().transform();
    // Uses the stored centre, because the box itself is shrunk to nothing while the robot walks.
    const Engine::Vector3 c = box->transform().position() + trColCenter;
    // Both lines of the check have this length and cross at the centre, one along the robot and
    // one across it. A stored depth of 5 at scale 1 reaches 2.5 each way; a depth below 1 counts
    // as 1. Without a box the check passes.
    const float length = box->transform().localScale().z * std::max(1.f, trColSize.z);
    const Engine::Vector3 along = robot.forward() * length;
    const Engine::Vector3 across = robot.right() * length;
    return !Engine::Physics::Linecast(c - along * 0.5f, c + along * 0.5f, SpaceCheckMask) &&
           !Engine::Physics::Linecast(c - across * 0.5f, c + across * 0.5f, SpaceCheckMask);
}

bool Transformer::EnoughSpaceForRobot() {
    if (currentForm == TransformerForm::Robot) return true;
    // In car form the robot's parent is the car, so this is the car's transform.
    const Engine::Transform* parent = RobotObject().transform().parent();
    if (!parent) return true;
    // The start is the place where LeaveCar will put the robot, raised by RobotSpaceLift; the ray
    // then looks upwards for anything in its way.
    const Engine::Vector3 from = parent->position() - OffsetIn(*parent) + Engine::Math::Up * RobotSpaceLift;
    return !Engine::Physics::Raycast(from, Engine::Math::Up, RobotSpaceRay, SpaceCheckMask);
}

Engine::Routine Transformer::ToCar() {
    transformating = true;
    Engine::SceneObject& robot = RobotObject();
    if (isPlayer) {
        if (AnimationController* animation = mainController.get()) animation->useIKLook = false;
        if (CameraManager* rig = CameraManager::Instance())
            if (CameraMode* mode = rig->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
        if (EffectManager* effects = EffectManager::Instance()) effects->Create<SprintShake>()->Stop();
    }
    // The robot holds its own model for this time before the transforming model replaces it.
    co_await Engine::WaitSeconds{timeToTPose};

    if (Engine::Animator* a = mainAnimator.get()) a->SetEnabled(false);
    // Taken at the moment the box is shown, because OnPhysicsStep measures the growth of the box
    // from here.
    transformationStartTime = static_cast<float>(Engine::Time::time());
    ShowBox(true, 0.f);
    // With DynamicTransformation the body keeps moving during the change; otherwise it stops here
    // and the car will start at rest.
    if (Engine::Rigidbody* body = rb.get(); body && !DynamicTransformation) {
        body->SetVelocity(Engine::Vector3(0.f));
        body->isKinematic = true;
    }
    if (Engine::SceneObject* model = robotModel.get()) model->SetActive(false);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(true);
    SetAnimators(-animationDirection, true);
    co_await Engine::WaitSeconds{timeToTransformation};

    SetAnimators(-animationDirection, false);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(false);
    ShowBox(false, 0.f);
    // Set before a car has been obtained, so that ResetToRobotForm does not return early if the
    // pool or the prefab fails below.
    currentForm = TransformerForm::Car;
    Engine::Vector3 velocity(0.f);
    if (Engine::Rigidbody* body = rb.get()) {
        // Read before it is cleared on the next line, to be handed to the car at the end.
        velocity = body->velocity();
        body->SetVelocity(Engine::Vector3(0.f));
        body->isKinematic = true;
    }
    if (isPlayer)
        if (AnimationController* animation = mainController.get()) animation->ExitAnimEnd();

    Engine::SceneObject* prefab = carPrefab.get();
    Engine::SceneObject* taken = nullptr;
    if (prefab && PoolManager::InstanceExists()) {
        const Engine::Transform& at = robot.transform();
        taken = PoolManager::Instance().GetFromPool(*prefab, at.position() + OffsetIn(at), at.rotation());
    }
    DrivableVehicle* body = taken ? taken->GetComponent<DrivableVehicle>() : nullptr;
    if (!body) {
        Engine::Log::Error("Transformer: carPrefab names no drivable car", gameObject().name());
        // Brings back the robot's model, animator and physics. It does not touch transformating,
        // which is cleared here so that a later attempt is possible.
        ResetToRobotForm();
        transformating = false;
        co_return;
    }
    car = body;
    ShareHealthWith(*body);
    // The robot is about to sit inside the car, where its solid colliders would push against the
    // car's.
    SetRobotColliders(false);
    robot.transform().SetParent(&body->transform(), false);
    // The robot goes to the car's origin; carOffset has already been used in placing the car.
    robot.transform().SetLocalPosition(Engine::Vector3(0.f));
    robot.transform().SetLocalRotation(Engine::Math::Identity());
    if (isPlayer) {
        SeatHero(*body);
        if (EffectManager* effects = EffectManager::Instance()) effects->StopAll();
    }
    transformating = false;
    if (Engine::Rigidbody* carBody = body->MainRigidbody()) carBody->SetVelocity(velocity);
    if (isPlayer) {
        if (AnimationController* animation = mainController.get()) {
            animation->ExitAnimStart();
            animation->ResetFallVelocity();
        }
    } else {
        // The NPC's controller stays off for the whole time in car form, and ToRobot or
        // ResetToRobotForm turns it on again.
        SetNpcControllerEnabled(false);
    }
}

// The car's status works on a copy of the robot's health; every hit on the car is written back, so the
// robot leaves the car as hurt as the car was.
void Transformer::ShareHealthWith(DrivableVehicle& body) {
    VehicleStatus* status = body.GetVehicleStatus();
    HitEntity* robot = owner.get();
    if (!status || !robot) return;
    // Must come before the next line, which overwrites the car's health; TakeOwnHealth could
    // otherwise not restore it.
    if (auto* form = dynamic_cast<DrivableCarForTransformer*>(&body)) form->KeepOwnHealth();
    status->Health = robot->Health;
    status->Defence = robot->Defence;
    status->Faction = robot->Faction;
    // The handler holds Refs and checks both, so a hit that arrives after the robot or the status
    // is gone does nothing.
    Engine::Ref<HitEntity> robotRef(robot);
    Engine::Ref<VehicleStatus> statusRef(status);
    carDamage = status->DamageEvent.Subscribe(
        [robotRef, statusRef](float, HitEntity*) {
            HitEntity* r = robotRef.get();
            VehicleStatus* s = statusRef.get();
            if (r && s) r->Health.Set(s->Health.Current);
        },
        this);
}

void Transformer::SeatHero(DrivableVehicle& body) {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    auto* hero = dynamic_cast<Player*>(owner.get());
    if (!interactions || !hero) return;
    // DrivableCarForTransformer::Driver compares this entry with its own object to find the hero,
    // and without it water would not hurt him in this car.
    interactions->LastDrivableVehicle = &body.gameObject();
    interactions->inVehicle = true;
    interactions->sitInVehicle = true;
    body.Drive(hero);
}

// Separates the robot from its car, sets it down and returns the car to the pool. It also works
// without a car, as when ToCar fails to get one, and then just frees the robot and turns its
// colliders on.
void Transformer::LeaveCar(bool withAnimation) {
    Engine::SceneObject& robot = RobotObject();
    DrivableVehicle* body = car.get();
    if (isPlayer) {
        if (withAnimation)
            if (AnimationController* animation = mainController.get()) animation->ExitAnimStart();
        if (DontGoThroughThings* guard = dontGoThroughThings.get()) guard->SetPrevPostion(robot.transform().position());
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) {
            interactions->inVehicle = false;
            interactions->sitInVehicle = false;
            interactions->ResetLastDrivableVehicle();
        }
        if (body) body->GetOut();
    }
    // Has to happen before the car returns to the pool, or the robot would go with it as its
    // child.
    robot.transform().SetParent(nullptr, true);
    SetRobotColliders(true);
    if (body) {
        const Engine::Transform& at = body->transform();
        robot.transform().SetPosition(at.position() - OffsetIn(at));
        // The robot should stand upright whatever the car's tilt, so only the level part of the
        // car's forward direction counts. If the car stands on its nose or tail that part is
        // nearly zero, and its up direction, then roughly level, is used instead. If both vanish
        // the robot gets the identity rotation.
        Engine::Vector3 facing = Engine::Math::ProjectOnPlane(at.forward(), Engine::Math::Up);
        if (Engine::Math::Magnitude(facing) < 1e-4f) facing = Engine::Math::ProjectOnPlane(at.up(), Engine::Math::Up);
        robot.transform().SetRotation(Engine::Math::Magnitude(facing) < 1e-4f
                                          ? Engine::Math::Identity()
                                          : Engine::Math::LookRotation(Engine::Math::Normalized(facing)));
    }
    // The pool may give the same car to someone else, and hits on it must no longer reach this
    // robot.
    carDamage.Unsubscribe();
    if (body) {
        // Takes the last health value while the status still holds the robot's; the next step puts
        // the car's own health back there.
        if (HitEntity* r = owner.get())
            if (VehicleStatus* status = body->GetVehicleStatus()) r->Health.Set(status->Health.Current);
        if (auto* form = dynamic_cast<DrivableCarForTransformer*>(body)) form->TakeOwnHealth();
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&body->gameObject());
    }
    car = nullptr;
}

// The arguments are Refs because the routine outlives the call: the target may be gone by the time
// the wait ends.
Engine::Routine Transformer::ToRobot(Engine::Ref<DrivableVehicle> existingCar, Engine::Ref<HitEntity> target) {
    transformating = true;
    if (DrivableVehicle* given = existingCar.get()) {
        // Finds the robot's parts, which a robot just coming out of a given car may not have yet.
        // The form is then set to Car, since the change starts from there.
        Init(TransformerForm::Robot);
        currentForm = TransformerForm::Car;
        car = given;
    }
    if (Engine::Rigidbody* body = rb.get(); body && !DynamicTransformation) body->isKinematic = true;
    Engine::Vector3 velocity(0.f);
    // Read now, because LeaveCar sends the car back to the pool and clears the reference.
    if (DrivableVehicle* body = car.get())
        if (Engine::Rigidbody* carBody = body->MainRigidbody()) velocity = carBody->velocity();
    if (isPlayer) {
        if (AnimationController* animation = mainController.get()) animation->useIKLook = false;
    } else {
        SetNpcControllerEnabled(false);
    }
    if (Engine::SceneObject* model = robotModel.get()) model->SetActive(false);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(true);
    SetAnimators(animationDirection, true);
    // Called before the wait, so the transforming model plays its change outside, at the spot
    // where the robot will stand.
    LeaveCar(true);
    // The hero carries on with the car's speed and slides; in the other cases the body becomes
    // movable again only after the wait.
    if (DynamicTransformation && isPlayer)
        if (Engine::Rigidbody* body = rb.get()) {
            body->isKinematic = false;
            body->SetVelocity(velocity);
            if (AnimationController* animation = mainController.get()) animation->StartSliding();
        }
    if (DebugLog) Engine::Log::Info(kRobotStartLine, gameObject().name());
    co_await Engine::WaitSeconds{timeToTransformation};

    if (DebugLog) Engine::Log::Info(kRobotEndLine, gameObject().name());
    SetAnimators(animationDirection, false);
    if (Engine::SceneObject* model = robotModel.get()) model->SetActive(true);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(false);
    if (Engine::Animator* a = mainAnimator.get()) a->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (Engine::Rigidbody* body = rb.get()) body->isKinematic = false;
    if (isPlayer) {
        if (AnimationController* animation = mainController.get()) {
            animation->useIKLook = true;
            animation->ExitAnimEnd();
        }
    } else {
        SetNpcControllerEnabled(true);
        // Looked up again after the wait; if the target is gone, the NPC just gets its controller
        // back.
        if (HitEntity* victim = target.get()) AttackAfterChange(*victim);
    }
    transformating = false;
}

// Returns to the robot at once, without animation or wait. It does nothing for a robot in robot
// form with no car, so it can be called without checking first.
void Transformer::ResetToRobotForm() {
    if (currentForm != TransformerForm::Car && !car) return;
    LeaveCar(false);
    if (Engine::SceneObject* model = robotModel.get()) model->SetActive(true);
    if (Engine::SceneObject* model = transformationModel.get()) model->SetActive(false);
    if (Engine::Animator* a = mainAnimator.get()) a->SetEnabled(true);
    if (Engine::Rigidbody* body = rb.get()) body->isKinematic = false;
    currentForm = TransformerForm::Robot;
    if (isPlayer) {
        if (AnimationController* animation = mainController.get()) animation->ExitAnimEnd();
    } else {
        SetNpcControllerEnabled(true);
    }
}

void Transformer::Effects(const Engine::Collision& contact) {
    if (contact.contacts.empty() || !contact.collider) return;
    const int layer = contact.collider->gameObject().layer();
    if (layer == DrivableVehicle::terrainLayerNumber) return;
    // Only the speed along the contact normal counts, so a scrape is weaker than a head-on hit: a
    // relative velocity of (3, 0, 4) against a normal of (0, 0, 1) gives 4.
    const float s = std::abs(Engine::Math::Dot(contact.relativeVelocity, contact.contacts.front().normal));
    const Engine::Vector3 at = contact.contacts.front().point;
    if (DrivableVehicle::IsCharacterLayer(layer)) {
        if (s > relativeSpeedForHitSmallDynamic) PlayAt(at, TypeOfSound::CarHitHuman);
        return;
    }
    if (layer != DrivableVehicle::smallDynamicLayerNumber || s <= relativeSpeedForHitSmallDynamic) return;
    // An object without a rigidbody gets one of two crash sounds, by impact speed. A body lighter
    // than LightBodyMass plays its sound only once hitTimer has run below 0, so repeated contacts
    // do not stack it; a heavier one makes no sound here.
    const Engine::Rigidbody* other = contact.rigidbody;
    if (!other) {
        PlayAt(at, s >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
    } else if (other->mass < LightBodyMass && hitTimer < 0.f) {
        PlayAt(at, TypeOfSound::CarHitHuman);
        hitTimer = 1.f;
    }
}

} // namespace Game::Vehicle
