/*
 * Runs a car body's wheels, ground check, roll torque and door animations. The wheels are either
 * real or simulated: Init asks for simulated ones, while driving or a relevant collision asks for
 * real ones, and the ground check follows the mode in use. For a door animation a detailed model
 * is borrowed from the pool in place of the simple one. Every return of that model is meant to
 * pass through OnBorrowedReturned, which clears the reference and the entry lock.
 */
#include "vehicles/DrivableCar.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/VehicleController.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    if (terrainLayerNumber >= 0) terrainLayerMask = 1u << terrainLayerNumber;
    wheels.clear();
    for (SimpleWheelController* w : gameObject().GetComponentsInChildren<SimpleWheelController>(true))
        wheels.emplace_back(w);
    if (wheels.empty()) Engine::Log::Error(kNoWheelsError, gameObject().name());
}

void DrivableCar::Init() {
    DrivableVehicle::Init();
    SwitchWheelState(false);
}

void DrivableCar::DeInit() {
    // The borrowed model hangs under the car's body, so it goes back to the pool before the car
    // itself is shut down.
    ReturnBorrowedSpecific();
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->DeInit();
    DrivableVehicle::DeInit();
}

void DrivableCar::ReturnBorrowedSpecific() {
    if (VehicleSpecific* borrowed = vehicleSpecific.get(); borrowed && PoolManager::InstanceExists())
        PoolManager::Instance().ReturnToPool(&borrowed->gameObject());
}

bool DrivableCar::IsAbleToEnter() {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::Drive(Player* driver) {
    ReturnBorrowedSpecific();
    SwitchWheelState(true);
    DrivableVehicle::Drive(driver);
}

void DrivableCar::StopVehicle() {
    // This torque holds the car until ReleaseBrakes sets it to zero.
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(StoppedBrakeTorque);
}

void DrivableCar::SwitchWheelState(bool useWheelCollider) {
    VehicleStatus* status = GetVehicleStatus();
    if (!status || status->CoverWheelsHeightFactor == 1.f || wheels.empty()) return;
    SimpleWheelController* first = wheels.front().get();
    // The first wheel stands for all of them. Stopping here when the mode already matches also
    // keeps the body collider from being resized again.
    if (!first || first->IsReal() == useWheelCollider) return;
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SwitchWheelType(useWheelCollider);
    status->ChangeColliderSize(!useWheelCollider);
}

void DrivableCar::OnContactEnter(const Engine::Collision& collision) {
    DrivableVehicle::OnContactEnter(collision);
    SimpleWheelController* first = wheels.empty() ? nullptr : wheels.front().get();
    // A character touching a car on simulated wheels brings the real ones back.
    if (first && first->IsSimulateWheel() && collision.gameObject &&
        IsCharacterLayer(collision.gameObject->layer()))
        SwitchWheelState(true);
}

void DrivableCar::OnCollisionSpecific(const Engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer() != terrainLayerNumber) SwitchWheelState(true);
}

// Sums each wheel's suspension extension times its sideways lever arm and turns the sum into a
// torque about the forward axis. Equal extension on both sides cancels out. With arms of 0.8 and
// extensions of 0.5 on the left and 0.25 on the right, the sum is 0.4 - 0.2 = 0.2, so a force of
// 1000 gives a torque of 200.
void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    Engine::Rigidbody* body = MainRigidbody();
    if (!body) return;
    const Engine::SceneObject* point = VehiclePoints.CenterOfMass.get();
    const Engine::Vector3 c = point ? point->transform().position() : body->position();
    const Engine::Vector3 right = transform().right();
    float sum = 0.f;
    for (const auto& w : wheels) {
        SimpleWheelController* wheel = w.get();
        if (!wheel) continue;
        const float travel = wheel->SuspensionDistance();
        // A wheel without travel would cause a division by zero below.
        if (travel <= 0.f) continue;
        Engine::Vector3 pose;
        Engine::Quaternion rotation;
        wheel->GetWorldPose(pose, rotation);
        const Engine::Vector3 at = wheel->transform().position();
        const float e = Engine::Math::Distance(pose, at) / travel;
        // Positive for wheels left of the centre of mass, negative for those right of it.
        const float a = Engine::Math::Dot(c - at, right);
        sum += e * a;
    }
    if (sum != 0.f) body->AddTorque(transform().forward() * (sum * force));
}

void DrivableCar::CheckLocationOnGround() {
    if (wheels.empty()) return;
    SimpleWheelController* first = wheels.front().get();
    if (!first) return;
    if (first->IsSimulateWheel()) {
        // Simulated wheels without a dummy driver skip the ray, and the car simply counts as
        // grounded.
        if (!DummyDriver) {
            OnGround = true;
            return;
        }
        const float length = clearanceHeight < 0.f ? FirstClearanceRay : clearanceHeight;
        Engine::RaycastHit hit;
        OnGround = Engine::Physics::Raycast(transform().position(), -transform().up(), hit, length,
                                            terrainLayerMask, Engine::QueryTriggerInteraction::Ignore);
        // The first hit fixes the ray length for later checks: a hit at 0.6 gives 0.7. Until then
        // the length stays negative and the 2-unit ray is used.
        if (OnGround && clearanceHeight < 0.f) clearanceHeight = hit.distance + ClearanceMargin;
        return;
    }
    OnGround = false;
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get(); wheel && wheel->IsGrounded()) {
            OnGround = true;
            return;
        }
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    // Only an undriven car with no model already borrowed may start a door animation.
    if (Controller() || vehicleSpecific || !VehicleSpecificPrefab || !PoolManager::InstanceExists()) return;
    Engine::SceneObject* copy = PoolManager::Instance().GetFromPool(VehicleSpecificPrefab->gameObject());
    vehicleSpecific = copy->GetComponent<VehicleSpecific>();
    whileDoorOpenLock = true;
    // Registered before the animation starts, so that an early return, as from Drive or DeInit,
    // also restores the state.
    PoolManager::Instance().AddBeforeReturnEvent(copy, PoolEvent(this, &DrivableCar::OnBorrowedReturned));
    if (Engine::SceneObject* simple = SimpleModel.get()) simple->SetActive(false);
    Engine::Rigidbody* body = MainRigidbody();
    Engine::Transform& parent = body ? body->transform() : transform();
    copy->transform().SetParent(&parent, false);
    copy->transform().SetLocalPosition(Engine::Vector3(0.f));
    copy->transform().SetLocalRotation(Engine::Math::Identity());
    float seconds = PlainDoorAnimationTime;
    if (auto* car = dynamic_cast<CarSpecific*>(vehicleSpecific.get())) {
        seconds = car->GetOutAnimationTime;
        if (Engine::Animator* animator = car->CarAnimator.get()) {
            animator->SetBool(CarSpecific::EnterInCarAnimatorBool, isGettingIn);
            animator->SetTrigger(door == VehicleDoor::LeftDoor ? CarSpecific::LeftDoorOpenTrigger
                                                               : CarSpecific::RightDoorOpenTrigger);
        }
    }
    StartRoutine(DoorAnimation(seconds, copy));
}

// Unlocks entry halfway and returns the model at the end: with 3 seconds, at 1.5 and 3.
Engine::Routine DrivableCar::DoorAnimation(float seconds, Engine::Ref<Engine::SceneObject> borrowed) {
    co_await Engine::WaitSeconds{seconds * 0.5f};
    auto stillBorrowed = [&] {
        // During a wait the model may have gone back and another been borrowed, so the routine
        // acts only while its own copy is the current one.
        return borrowed && vehicleSpecific && &vehicleSpecific->gameObject() == borrowed.get();
    };
    if (stillBorrowed()) whileDoorOpenLock = false;
    co_await Engine::WaitSeconds{seconds * 0.5f};
    if (stillBorrowed() && PoolManager::InstanceExists())
        PoolManager::Instance().ReturnToPool(borrowed.get());
}

void DrivableCar::OnBorrowedReturned(Engine::SceneObject& /*returned*/) {
    vehicleSpecific = nullptr;
    whileDoorOpenLock = false;
    // With a controller present the simple model stays hidden.
    if (!Controller())
        if (Engine::SceneObject* simple = SimpleModel.get()) simple->SetActive(true);
}

void DrivableCar::ReleaseBrakes() {
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(0.f);
}

} // namespace Game::Vehicle
