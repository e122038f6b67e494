/*
 * Builds a JSON snapshot of the helicopters and aircraft in a scene without changing them. Each
 * vehicle becomes one entry keyed by its object's name, with a shared part for position, direction
 * and guns and a part for its kind. Missing guns or weapons show as null, so a reader can tell
 * them from an empty magazine.
 */
#include "vehicles/air/AirReport.h"

#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "engine/scene/Scene.h"
#include "vehicles/air/AircraftController.h"
#include "vehicles/air/AircraftGunController.h"
#include "vehicles/air/DrivableAircraft.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterController.h"
#include "vehicles/air/HelicopterGunController.h"

namespace Game::Vehicle {

namespace {

nlohmann::json Vec(const Engine::Vector3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// A template because helicopter and aircraft guns are separate types; it needs just Minigun,
// Launcher and CurrentLauncherPointIndex from either.
template <class Guns> nlohmann::json GunsOf(const Guns& guns) {
    nlohmann::json g;
    const Weapons::RangedWeapon* minigun = guns.Minigun();
    const Weapons::RangeWeaponProjectile* launcher = guns.Launcher();
    // Null means there is no minigun, while 0 means one with an empty cartridge.
    g["minigunCartridge"] = minigun ? nlohmann::json(minigun->AmmoInCartridgeCount()) : nlohmann::json(nullptr);
    g["minigunCapacity"] = minigun ? nlohmann::json(minigun->AmmoCartridgeCapacity) : nlohmann::json(nullptr);
    g["launcherCartridge"] = launcher ? nlohmann::json(launcher->AmmoInCartridgeCount()) : nlohmann::json(nullptr);
    g["launcherCapacity"] = launcher ? nlohmann::json(launcher->AmmoCartridgeCapacity) : nlohmann::json(nullptr);
    g["launcherMount"] = guns.CurrentLauncherPointIndex();
    return g;
}

} // namespace

nlohmann::json AirReport(const Engine::Scene& scene) {
    // Starts as an object so that a scene without flying vehicles reports {} and not null.
    nlohmann::json air = nlohmann::json::object();
    for (DrivableHelicopter* heli : scene.FindObjectsOfType<DrivableHelicopter>()) {
        nlohmann::json h;
        h["position"] = Vec(heli->transform().position());
        h["forward"] = Vec(heli->transform().forward());
        h["blades"] = heli->CurrentBladesRotateSpeed();
        h["grounded"] = heli->IsGrounded();
        // The cast gives null both for no controller and for one of another type; "flown" and the
        // two flags after it are then false.
        const auto* flight = dynamic_cast<const HelicopterController*>(heli->Controller());
        h["flown"] = flight != nullptr;
        h["initialized"] = flight && flight->IsInitialized;
        h["avaibleToFly"] = flight && flight->AvaibleToFly();
        h["guns"] = heli->Guns() ? GunsOf(*heli->Guns()) : nlohmann::json(nullptr);
        // The name is the key, and aircraft share the same object, so a repeated name replaces the
        // earlier entry.
        air[heli->gameObject().name()] = h;
    }
    for (DrivableAircraft* plane : scene.FindObjectsOfType<DrivableAircraft>()) {
        nlohmann::json p;
        p["position"] = Vec(plane->transform().position());
        p["forward"] = Vec(plane->transform().forward());
        const Engine::Rigidbody* body = plane->MainRigidbody();
        // Speed is the length of the velocity vector, or 0 without a rigidbody: (3, 0, 4) gives 5.
        p["speed"] = body ? Engine::Math::Magnitude(body->velocity()) : 0.f;
        p["grounded"] = plane->IsGrounded();
        p["enginePower"] = plane->EnginePower();
        const Game::Vehicle::VehicleController* flight = plane->Controller();
        // Any controller counts as flown here, whereas a helicopter needs a HelicopterController.
        p["flown"] = flight != nullptr;
        p["initialized"] = flight && flight->IsInitialized;
        const auto* newer = dynamic_cast<const AircraftController*>(flight);
        // Only an AircraftController supplies thrust; with another controller, or none, the entry
        // reads 0.
        p["thrust"] = newer ? newer->Thrust() : 0.f;
        p["guns"] = plane->Guns() ? GunsOf(*plane->Guns()) : nlohmann::json(nullptr);
        air[plane->gameObject().name()] = p;
    }
    return air;
}

} // namespace Game::Vehicle
