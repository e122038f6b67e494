/*
 * Carries the plane's body side: the controller reports engine power through SetEnginePower, and
 * the physics step turns that one value into propeller speed and engine sound. Drive takes the
 * plane's gun controller and GetOut returns it. Obstacle handling depends on whether the player is
 * a transformer.
 */
#include "vehicles/air/DrivableAircraft.h"

#include <cmath>
#include <limits>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "vehicles/air/AircraftGunController.h"
#include "vehicles/air/CraftEngineSound.h"
#include "vehicles/air/PooledCraftGuns.h"

namespace Game::Vehicle {

void DrivableAircraft::OnCreate() {
    DrivableVehicle::OnCreate();
    // A negative number means not yet known; a layer already set is kept.
    if (waterLayerNumber < 0) waterLayerNumber = Engine::Layers::NameToLayer(WaterLayerName);
    if (Engine::AudioSource* engine = EngineSound.get()) engine->Stop();
}

bool DrivableAircraft::IsGrounded() const {
    // Without a steering wheel the plane counts as off the ground, which also lets its guns fire.
    const Engine::WheelCollider* wheel = steerWheel.get();
    return wheel && wheel->isGrounded();
}

void DrivableAircraft::SetEnginePower(float value) {
    enginePower = value;
    // Each call adds one turn about z: a maxPropellerSpeed of 40 at power 0.5 turns it by 20.
    if (Engine::SceneObject* p = propeller.get())
        p->transform().Rotate(Engine::Vector3(0.f, 0.f, maxPropellerSpeed * value));
}

void DrivableAircraft::PilotLoss() {
    if (Engine::Rigidbody* body = MainRigidbody()) body->drag = 0.f;
}

bool DrivableAircraft::PlayerIsTransformer() const {
    const PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    const Game::Player* hero = interactions ? interactions->Player() : nullptr;
    return hero && hero->IsTransformer;
}

bool DrivableAircraft::AddObstacle() {
    // A transformer gets no new obstacle, but one that already exists still goes through the base
    // call.
    if (!obstacle && PlayerIsTransformer()) return false;
    return DrivableVehicle::AddObstacle();
}

void DrivableAircraft::RemoveObstacle() {
    if (!PlayerIsTransformer()) DrivableVehicle::RemoveObstacle();
}

void DrivableAircraft::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    TakeCraftGuns(*this, GunController, gunControllerLocal, driver,
                  "the gun controller template has no AircraftGunController");
}

void DrivableAircraft::GetOut() {
    DrivableVehicle::GetOut();
    ReturnCraftGuns(gunControllerLocal);
}

void DrivableAircraft::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    PropellerControll();
    SoundControl();
}

void DrivableAircraft::PropellerControll() {
    Engine::SceneObject* p = propeller.get();
    if (!p) return;
    const float target = enginePower * maxPropellerSpeed;
    // Exact comparison works because the last step below assigns the target itself.
    if (target == propellerSpeed) return;
    const float step = Engine::Time::fixedDeltaTime();
    // No spin-up time means the propeller is at once at its speed.
    const float maxDelta = propellerTimeToFullSpeed > 0.f && step > 0.f
                               ? maxPropellerSpeed / propellerTimeToFullSpeed / step
                               : std::numeric_limits<float>::infinity();
    const float gap = target - propellerSpeed;
    // Snaps to the target once it is within reach, so it cannot overshoot; copysign makes the same
    // step serve slowing down.
    propellerSpeed = std::fabs(gap) <= maxDelta ? target : propellerSpeed + std::copysign(maxDelta, gap);
    p->transform().Rotate(Engine::Vector3(0.f, 0.f, propellerSpeed));
}

void DrivableAircraft::SoundControl() {
    Engine::AudioSource* engine = EngineSound.get();
    // Power serves as both level and pitch, so the idle 0.05 keeps the loop playing low, and the
    // zero set when the pilot leaves stops it.
    if (engine) RunCraftEngineSound(*engine, enginePower, enginePower);
}

} // namespace Game::Vehicle
