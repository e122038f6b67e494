/*
 * Carries the part of a drive that all controllers share, from taking over a vehicle to letting it
 * go. Init fills the references to the body, the hero and the pooled model data; the physics step
 * works from them, and DeInit clears the vehicle's and returns the model data. The drowning flag
 * links one step to the next, so the engine is switched back on once, on leaving deep water.
 * Derived controllers change the behaviour through the virtual calls made along the way.
 */
#include "vehicles/VehicleController.h"

#include <stdexcept>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/body/WaterSensor.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/Controls.h"
#include "ui/hud/DangerIndicator.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleSound.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

void VehicleController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    if (!drivableVehicle) return;
    if (Game::Vehicle::VehicleSpecific* model = drivableVehicle->VehicleSpecificPrefab.get();
        model && PoolManager::InstanceExists()) {
        Engine::SceneObject* copy = PoolManager::Instance().GetFromPool(model->gameObject());
        copy->transform().SetParent(&transform(), false);
        // The copy sits exactly at the controller's origin, whatever local pose it arrived with.
        copy->transform().SetLocalPosition(Engine::Vector3(0.f));
        copy->transform().SetLocalRotation(Engine::Math::Identity());
        VehicleSpecific = copy->GetComponent<Game::Vehicle::VehicleSpecific>();
    }
    MainRigidbody = drivableVehicle->MainRigidbody();
    // Has to be read before ApplyCenterOfMass below, which works on the vehicle's centre of mass;
    // later the original value could be gone.
    if (Engine::Rigidbody* body = MainRigidbody.get()) primordialCenterOfMass = body->centerOfMass;
    DrivableVehicle = drivableVehicle;
    // Asks the virtual getter, not the field, so a derived controller can decide which controls
    // appear.
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    drivableVehicle->ApplyCenterOfMass(drivableVehicle->VehiclePoints.CenterOfMass.get());
    Engine::AudioSource* engine = EngineAudioSource.get();
    VehicleSound* sounds = drivableVehicle->SoundsPrefab.get();
    if (engine && sounds && !sounds->EngineSounds.empty() && sounds->EngineSounds.front()) {
        engine->clip = sounds->EngineSounds.front();
        engine->Play();
    }
    IsInitialized = true;
}

void VehicleController::SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras || !drivableVehicle) return;
    // The target is set before the mode, so the camera already has the car to follow if SetMode
    // throws.
    cameras->SetCameraTarget(&drivableVehicle->gameObject());
    try {
        if (CameraMode* mode = cameras->SetMode(CameraModeType, false)) mode->SetCameraConfigMode(ConfigName);
    } catch (const std::out_of_range& e) {
        // A rig without a driving mode keeps its current mode following the car.
        if (!missingCameraModeLogged) {
            // The flag is static: one warning covers all controllers for the whole run, not one
            // per drive.
            missingCameraModeLogged = true;
            Engine::Log::Warning(e.what(), gameObject().name());
        }
    }
}

void VehicleController::OnPhysicsStep() {
    BaseStep();
}

void VehicleController::BaseStep() {
    Game::Player* hero = player.get();
    if (hero) {
        hero->stats.stamina.DoFixedUpdate();
        hero->Health.DoFixedUpdate();
    }
    CheckDrowning();
}

void VehicleController::CheckDrowning() {
    Game::Player* hero = player.get();
    Game::Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    if (!body) return;
    Game::WaterSensor* sensor = body->WaterSensor.get();
    DangerIndicator* indicator = hero ? DangerIndicator::Instance() : nullptr;
    // Touching water is not enough: a car in the shallows takes the other branch and keeps its
    // engine.
    if (sensor && sensor->InWater() && body->DeepInWater) {
        // Repeats on every step spent in deep water, so an override has to bear being called again
        // and again.
        Drowning();
        drowning = true;
        if (indicator) indicator->Activate(kDrowningMessage);
    } else {
        // Only the water's own switch-off ends here: a burning engine stays off.
        if (drowning) {
            drowning = false;
            VehicleStatus* status = body->GetVehicleStatus();
            // A vehicle without a status component cannot count as burned, so its engine comes
            // back too.
            if (!status || !status->Burned()) EnableEngine();
        }
        if (indicator) indicator->Deactivate();
    }
}

void VehicleController::DeInit(Callback callbackAfterDeInit) {
    IsInitialized = false;
    drowning = false;
    if (Engine::AudioSource* engine = EngineAudioSource.get()) {
        engine->Stop();
        engine->clip.reset();
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    // Only a copy still hanging here is ours: one already taken back (the car blew up) may serve another.
    if (Game::Vehicle::VehicleSpecific* model = VehicleSpecific.get())
        if (model->transform().IsChildOf(transform()) && PoolManager::InstanceExists())
            PoolManager::Instance().ReturnToPool(&model->gameObject());
    VehicleSpecific = nullptr;
    // Comes last because the callback may give this controller back to the pool; by then nothing
    // of the old vehicle may be left on it. DeInit without arguments passes an empty callback,
    // which is skipped.
    if (callbackAfterDeInit) callbackAfterDeInit();
}

} // namespace Game::Vehicle
