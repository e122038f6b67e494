/*
 * Ties the shared craft guns to one helicopter for a ride: Init collects the mounts and takes the
 * guns, the physics step updates the gauge and shoots, and DeInit releases them.
 */
#include "vehicles/air/HelicopterGunController.h"

#include "combat/RangeWeaponProjectile.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterControlPanel.h"
#include "vehicles/air/HelicopterController.h"

namespace Game::Vehicle {

void HelicopterGunController::Init(DrivableHelicopter* helicopter, HitEntity* driver) {
    if (!helicopter) return;
    // The mounts belong to the craft, so every ride takes them afresh.
    launcherPoints.clear();
    for (const auto& p : helicopter->RocketsPoints)
        if (p) launcherPoints.push_back(p);
    currentHelicopter = helicopter;
    // Needs the flight controller to be attached already; if it is null, the physics step does
    // nothing.
    helicopterController = dynamic_cast<HelicopterController*>(helicopter->Controller());
    TakeGuns(*helicopter, driver, helicopter->MinigunPoint.get(), true);
}

void HelicopterGunController::DeInit() {
    ReleaseGuns();
    currentHelicopter = nullptr;
    helicopterController = nullptr;
}

void HelicopterGunController::OnPhysicsStep() {
    HelicopterController* flight = helicopterController.get();
    // No shooting during boarding, on the ground or after control has ended.
    if (!flight || !flight->InitializedGetter() || flight->IsGrounded()) return;
    SetShootIndicator();
    Shooting();
}

void HelicopterGunController::SetShootIndicator() {
    // Looked up again on each step while empty, so the panel may register after the ride began.
    if (!shootIndicator)
        if (HelicopterControlPanel* panel = HelicopterControlPanel::Registered()) shootIndicator = panel->ReloadIndicator;
    Engine::Image* image = shootIndicator.get();
    Weapons::RangeWeaponProjectile* launcher = Launcher();
    if (image && launcher) image->fillAmount = launcher->GetRechargeStatus();
}

} // namespace Game::Vehicle
