/*
 * Keeps the helicopter's body alive between and during flights. The rotor speed stored here is the
 * shared state: the flight controller raises it while attached, and the physics step lowers it
 * once no controller is left, then turns the blades, the rotor sound and the drag from it. Drive
 * and GetOut take and return the gun controller around a ride.
 */
#include "vehicles/air/DrivableHelicopter.h"

#include <optional>

#include "character/player/Player.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "vehicles/air/CraftEngineSound.h"
#include "vehicles/air/HelicopterController.h"
#include "vehicles/air/HelicopterGunController.h"
#include "vehicles/air/PooledCraftGuns.h"

namespace Game::Vehicle {

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    // The layer number is static, so the lookup by name is done once and later helicopters reuse
    // it.
    if (waterLayerNumber < 0) waterLayerNumber = Engine::Layers::NameToLayer(WaterLayerName);
    if (Engine::AudioSource* rotor = GetComponentInChildren<Engine::AudioSource>(true)) {
        bladesAudioSource = rotor;
        rotor->Stop();
    }
    // Reading the limit from the prefab makes it known before a flight controller is attached.
    // Without a prefab it stays 0, and the drag and pitch ratios are skipped.
    if (Engine::SceneObject* t = VehicleControllerPrefab.get())
        if (const auto* flight = t->GetComponent<HelicopterController>()) maxBladeRotateSpeed = flight->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0.f;
}

bool DrivableHelicopter::IsGrounded() const {
    const auto* flight = dynamic_cast<const HelicopterController*>(Controller());
    // A missing controller, or one of another type, answers true, so a parked craft never blocks
    // an exit.
    return !flight || flight->IsGrounded();
}

void DrivableHelicopter::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    // The water check pauses while flown; it keeps its last answer until the body is next enabled.
    StopAllRoutines();
    TakeCraftGuns(*this, GunController, gunControllerLocal, driver,
                  "the gun controller template has no HelicopterGunController");
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnCraftGuns(gunControllerLocal);
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // The extra obstacles follow the base's answer and stay as they were when it added nothing.
    if (added)
        if (Engine::SceneObject* extra = AdditionalObstacles.get()) extra->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (Engine::SceneObject* extra = AdditionalObstacles.get(); extra && extra->activeSelf()) extra->SetActive(false);
}

void DrivableHelicopter::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    Blades();
    BladesSound();
    // Drag grows in proportion to rotor speed: 10 of 20 with a RigidbodyMaxDrag of 1 gives 0.5.
    // The test on the maximum avoids a division by zero.
    if (Engine::Rigidbody* body = MainRigidbody(); body && maxBladeRotateSpeed > 0.f)
        body->drag = bladesRotateSpeed / maxBladeRotateSpeed * RigidbodyMaxDrag;
}

void DrivableHelicopter::Blades() {
    if (bladesRotateSpeed <= 0.f) return;
    // Loses one unit per second, so rotors left at 10 take about ten seconds to stop.
    if (!Controller()) bladesRotateSpeed -= Engine::Time::deltaTime();
    if (Engine::SceneObject* big = BigBlade.get()) big->transform().Rotate(Engine::Vector3(0.f, bladesRotateSpeed, 0.f));
    if (Engine::SceneObject* small = SmallBlade.get())
        small->transform().Rotate(Engine::Vector3(bladesRotateSpeed, 0.f, 0.f));
}

void DrivableHelicopter::BladesSound() {
    Engine::AudioSource* rotor = bladesAudioSource.get();
    if (!rotor) return;
    // Stays empty when there is no maximum to divide by or the ratio is negative; otherwise 5 of
    // 20 gives 0.25.
    std::optional<float> pitch;
    if (maxBladeRotateSpeed > 0.f && bladesRotateSpeed / maxBladeRotateSpeed >= 0.f)
        pitch = bladesRotateSpeed / maxBladeRotateSpeed;
    RunCraftEngineSound(*rotor, bladesRotateSpeed, pitch);
}

} // namespace Game::Vehicle
