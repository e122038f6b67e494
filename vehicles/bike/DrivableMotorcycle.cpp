/*
 * Takes a motorcycle body through set-up, riding, crashes and the loss of its rider. The wheel
 * list built in OnCreate serves braking, teardown and the switch between simulated and real
 * wheels: Init asks for simulated ones, riding or a collision for real ones. A roll flag, set on
 * Drive and cleared when a rider is lost, is applied in the physics step. An NPC rider can be lost
 * through a damage event, a crash contact or a direct throw, and each of these ends in LetGo.
 */
#include "vehicles/bike/DrivableMotorcycle.h"

#include "character/body/WaterSensor.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/bike/BikeTrigger.h"
#include "vehicles/bike/MotorcycleController.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

void DrivableMotorcycle::OnCreate() {
    DrivableVehicle::OnCreate();
    wheels.clear();
    for (SimpleWheelController* w : gameObject().GetComponentsInChildren<SimpleWheelController>(true))
        wheels.emplace_back(w);
}

void DrivableMotorcycle::Init() {
    // The base Init is not called from here, so this body does the set-up steps it needs itself.
    initialized = true;
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    ChangeColor(m_Renderers);
    // Lets the roll go before the body returns to the pool, so its next use does not start with it
    // frozen.
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(
            &gameObject(), PoolEvent(this, [this](Engine::SceneObject&) { ConstraintsSetup(false); }));
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.get());
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Game::WaterSensor>(true);
    if (Game::WaterSensor* sensor = WaterSensor.get()) sensor->Init();
    SwitchWheelState(false);
}

void DrivableMotorcycle::DeInit() {
    // The damage subscription is dropped before the wheels and the base are taken down, so rider
    // damage no longer reaches an object in teardown.
    riderDamage = {};
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->DeInit();
    DrivableVehicle::DeInit();
}

bool DrivableMotorcycle::IsAbleToEnter() {
    const Game::WaterSensor* sensor = WaterSensor.get();
    // Refused only when both hold: the body is marked deep in water and its sensor reports water.
    // Without a sensor, entering is allowed.
    return !(DeepInWater && sensor && sensor->InWater());
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    rollFrozen = isIn;
}

void DrivableMotorcycle::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    if (Engine::Rigidbody* body = MainRigidbody(); body && rollFrozen) HoldRoll(*body);
}

void DrivableMotorcycle::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    SwitchWheelState(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.get());
    ConstraintsSetup(true);
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.get()) {
        trigger->gameObject().SetActive(true);
        trigger->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.get()) trigger->gameObject().SetActive(false);
}

// Rolls this transform while pitch and yaw follow the root. With steer 20 the target roll is -10
// degrees, and in a 0.02 s frame it covers 0.3 of the remaining way.
void DrivableMotorcycle::SteerStabilization(float steer) {
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 e = transform().eulerAngles();
    const Engine::Transform& root = transform().root();
    const Engine::Vector3 r = root.eulerAngles();
    transform().SetEulerAngles(Engine::Vector3(r.x, r.y, Math::LerpAngle(e.z, -0.5f * steer, 15.f * dt)));
}

void DrivableMotorcycle::StopVehicle() {
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) {
            wheel->SetMotorTorque(0.f);
            wheel->SetBrakeTorque(StoppedBrakeTorque);
        }
    // The brake only slows the wheels; clearing the velocity stops the body at once. Its spin is
    // not touched here.
    if (Engine::Rigidbody* body = MainRigidbody()) body->SetVelocity(Engine::Vector3(0.f));
}

void DrivableMotorcycle::ReleaseBrakes() {
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(0.f);
}

Engine::Vector3 DrivableMotorcycle::GetExitPosition(bool toLeft) {
    Engine::Transform* point = EnterFromPosition(toLeft ? 0 : 1);
    return point ? point->position() : transform().position();
}

// Casts a ray to each side from half the model's height, ignoring triggers. True means both sides
// are blocked, and the offset then leads up along the body's own axis, replacing what a single
// side had set. With neither side blocked it stays zero.
bool DrivableMotorcycle::IsDoorBlockedOffset(std::uint32_t blockedLayerMask, const Engine::Vector3& driver,
                                             Engine::Vector3& offset, bool /*horizontalCheckOnly*/) {
    offset = Engine::Vector3(0.f);
    const Engine::Transform& t = transform();
    const Engine::Vector3 origin = t.position() + t.up() * (ModelMaxHeight() * 0.5f);
    using QTI = Engine::QueryTriggerInteraction;
    const bool left = Engine::Physics::Raycast(origin, -t.right(), ExitLeftMinDistance, blockedLayerMask, QTI::Ignore);
    const bool right = Engine::Physics::Raycast(origin, t.right(), ExitRightMinDistance, blockedLayerMask, QTI::Ignore);
    if (left)
        if (Engine::Transform* p = EnterFromPosition(0)) offset = p->position() - driver;
    if (right)
        if (Engine::Transform* p = EnterFromPosition(1)) offset = p->position() - driver;
    if (left && right) {
        offset = t.up() * ExitUpMinDistance;
        return true;
    }
    return false;
}

void DrivableMotorcycle::SwitchWheelState(bool useWheelCollider) {
    VehicleStatus* status = GetVehicleStatus();
    // A height factor of exactly 1 turns the switching off. The first wheel speaks for the whole
    // list, so the wheels have to be switched together.
    if (!status || status->CoverWheelsHeightFactor == 1.f || wheels.empty()) return;
    SimpleWheelController* first = wheels.front().get();
    if (!first || first->IsReal() == useWheelCollider) return;
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SwitchWheelType(useWheelCollider);
    status->ChangeColliderSize(!useWheelCollider);
}

void DrivableMotorcycle::OnCollisionSpecific(const Engine::Collision& /*collision*/) {
    SwitchWheelState(true);
}

void DrivableMotorcycle::SetDummyDriver(Game::Vehicle::DummyDriver* driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (!driver) return;
    if (HitEntity* seat = driver->DriverStatus.get())
        riderDamage = seat->DamageEvent.Subscribe(
            [this](float damage, HitEntity* owner) { OnDriverStatusDamageEvent(damage, owner); }, this);
    if (!PoolManager::InstanceExists()) return;
    // Before the dummy goes back to the pool its damage link is cut. The roll is let go only if no
    // controller is attached, since a ride in progress still needs it held.
    PoolManager::Instance().AddBeforeReturnEvent(&driver->gameObject(),
                                                 PoolEvent(this, [this](Engine::SceneObject&) {
                                                     riderDamage = {};
                                                     if (!Controller()) ConstraintsSetup(false);
                                                 }));
}

bool DrivableMotorcycle::DropDummyRider(HitEntity* disturber, const Engine::Vector3& direction) {
    Game::Vehicle::DummyDriver* rider = DummyDriver.get();
    if (!rider || !rider->HaveDriver()) return false;
    const float waterHeight = WaterHeight();
    rider->DropRagdoll(disturber, direction, !rider->DriverDead, DeepInWater, waterHeight);
    LetGo();
    return true;
}

void DrivableMotorcycle::LetGo() {
    ConstraintsSetup(false);
    CalculateInertiaTensor();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, HitEntity* owner) {
    Game::Vehicle::DummyDriver* rider = DummyDriver.get();
    // Damage without an owner has no direction to push from, so it does not unseat the rider.
    if (!rider || !owner) return;
    // Points from the damage's owner towards the rider, with length damage times 0.003: 100 damage
    // gives 0.3.
    const Engine::Vector3 away =
        -Math::Normalized(owner->transform().position() - rider->transform().position()) * damage *
        DamageForDropMultipler;
    if (!rider->HaveDriver()) return;
    rider->DropRagdoll(owner, away, !rider->DriverDead, false, 0.f);
    LetGo();
}

bool DrivableMotorcycle::ThrowOffRider(HitEntity* disturber, const Engine::Vector3& direction) {
    Game::Vehicle::DummyDriver* rider = DummyDriver.get();
    if (!rider || !rider->HaveDriver()) return false;
    rider->DropRagdoll(disturber, direction, false, false, 0.f);
    LetGo();
    return true;
}

void DrivableMotorcycle::OnContactEnter(const Engine::Collision& collision) {
    DrivableVehicle::OnContactEnter(collision);
    if (collision.contacts.empty()) return;
    SimpleWheelController* first = wheels.empty() ? nullptr : wheels.front().get();
    // A simulated wheel touched by a character is turned real here, before the speed check below
    // can end the method.
    if (first && first->IsSimulateWheel() && collision.gameObject && IsCharacterLayer(collision.gameObject->layer()))
        SwitchWheelState(true);
    const Engine::Vector3 normal = collision.contacts.front().normal;
    // Only the speed along the normal counts: 8 m/s at 60 degrees from the normal gives 4, which
    // keeps an NPC seated.
    const float s = Math::Dot(collision.relativeVelocity, normal);
    if (auto* ridden = dynamic_cast<MotorcycleController*>(Controller())) ridden->DropFromSpeed(s);
    if (s <= SpeedForDrop) return;
    // Stays null when the other object has no VehicleStatus, such as a wall; the rider is dropped
    // all the same.
    HitEntity* disturber = nullptr;
    if (collision.gameObject)
        if (VehicleStatus* other = collision.gameObject->GetComponent<VehicleStatus>())
            disturber = other->GetVehicleDriver();
    DropDummyRider(disturber, normal);
}

} // namespace Game::Vehicle
