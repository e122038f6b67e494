#include "app/HeroReport.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/debug/DebugReport.h"
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollWakeUper.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/SuperKick.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponController.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "npc/NpcReport.h"
#include "vehicles/CarController.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/air/AirReport.h"

namespace Vantage {
namespace {

using Json = nlohmann::json;

Json ToJson(const Engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

const char* MoveStateName(Game::Player::MoveState s) {
    static const char* const names[] = {"Default", "Aim", "Crouch", "Sprint", "Fly", "FlySprint", "FlyAim"};
    const auto i = static_cast<unsigned>(s);
    return i < std::size(names) ? names[i] : "?";
}

const char* AnimStateName(Game::AnimState s) {
    static const char* const names[] = {"Move",     "MoveAim",   "Crouch",          "Death", "Obstacle",
                                        "Jump",     "WallClimb", "GetInOutVehicle", "Fly",   "FlyAim"};
    const auto i = static_cast<unsigned>(s);
    return i < std::size(names) ? names[i] : "?";
}

// The hero controller's state on the base layer, by the names the game asks about.
const char* AnimatorStateName(const Engine::Animator& animator) {
    static const char* const names[] = {"Grounded", "Airborne", "Land",     "Gliding",     "Swimming",  "Crouching",
                                        "Strafe",   "Death",    "ClimbLow", "ClimbMedium", "WallClimb", "RopeFly",
                                        "RopeDrag", "Fail",     "Flying",   "SuperKick"};
    const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    for (const char* name : names)
        if (state.IsName(name)) return name;
    return "";
}

Json PowersOf(const Game::AnimationController& anim) {
    Json p;
    p["hasWall"] = anim.hasWall();
    p["superFlying"] = anim.GetSuperFlyingState();
    p["ropeActive"] = anim.RopeIsActive();
    const RopeNamespace::Rope* rope = anim.rope.get();
    p["ropeShown"] = rope && rope->RopeEnabled();
    p["climb"] = anim.climbTriggerHash == Engine::Animator::StringToHash("ClimbMedium") ? "ClimbMedium"
                 : anim.climbTriggerHash == Engine::Animator::StringToHash("ClimbLow")  ? "ClimbLow"
                                                                                         : "";
    if (const Engine::Animator* animator = anim.MainAnimator.get()) p["animatorState"] = AnimatorStateName(*animator);
    return p;
}

// The hero's kick: what holds it back, what it aims at and where the body it last pushed has got to.
Json KickOf(const Game::SuperKick& kick) {
    Json k;
    k["enabled"] = kick.enabled();
    k["ready"] = kick.KickConditions();
    k["conditions"] = {{"target", kick.isAbleToKick},
                       {"grounded", kick.isGrounded},
                       {"stamina", kick.isEnoughStamina},
                       {"close", kick.isEnoughClose}};
    k["inKick"] = Game::SuperKick::isInKickState;
    k["cooldown"] = kick.kickTimer;
    const Engine::SceneObject* target = kick.lastTarget.get();
    k["target"] = target ? Json(target->name()) : Json(nullptr);
    k["multiplier"] = kick.currentMultipler;
    const Engine::Rigidbody* pushed = kick.LastPushed();
    k["pushed"] = pushed ? ToJson(pushed->position()) : Json(nullptr);
    return k;
}

// The weapon in the hero's hand and, for a gun, its cartridge and reserve.
Json WeaponOf(const Game::WeaponController& weapons) {
    const Game::Weapons::Weapon* weapon = weapons.CurrentWeapon.get();
    if (!weapon) return nullptr;
    Json w;
    w["name"] = weapon->Name;
    w["slot"] = weapons.CurrentSlotIndex();
    if (const auto* gun = dynamic_cast<const Game::Weapons::RangedWeapon*>(weapon)) {
        w["cartridge"] = gun->AmmoInCartridgeCount();
        w["reserve"] = gun->Reserve();
        w["recharging"] = gun->IsRecharging;
    }
    return w;
}

// Every active damageable thing but the hero, by object name: what a shooting run checks.
Json TargetsOf(const Engine::Scene& scene, const Game::HitEntity* hero) {
    Json targets = Json::object();
    for (const Game::HitEntity* e : scene.FindObjectsOfType<Game::HitEntity>()) {
        if (e == hero) continue;
        Json t;
        t["health"] = e->Health.Current;
        t["dead"] = e->Dead;
        t["lastDamage"] = e->LastDamage;
        targets[e->gameObject().name()] = t;
    }
    return targets;
}

// The hero's relation to vehicles and the vehicle he last took: where it is, how fast it goes, how hurt it
// is and whether he drives it; and which of the get-in and get-out buttons show.
Json VehicleSectionOf(const Game::Player* hero) {
    Game::PlayerInteractionsManager* interactions = Game::PlayerInteractionsManager::Instance();
    if (!interactions) return nullptr;
    auto shown = [](const Engine::Ref<Engine::SceneObject>& button) {
        const Engine::SceneObject* b = button.get();
        return b && b->activeInHierarchy();
    };
    Json v;
    v["inVehicle"] = interactions->inVehicle;
    v["seated"] = interactions->sitInVehicle;
    v["walking"] = hero && hero->MoveToCar;
    v["getInShown"] = shown(interactions->GetInVehicleButton);
    v["getOutShown"] = shown(interactions->GetOutVehicleButton);
    const Engine::Transform* parent = hero ? hero->transform().parent() : nullptr;
    v["heroParent"] = parent ? Json(parent->gameObject().name()) : Json(nullptr);
    v["driverSeat"] = hero && hero->InitiatedDriverStatus.get() != nullptr;
    Engine::SceneObject* last = interactions->LastDrivableVehicle.get();
    auto* body = last ? last->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr;
    if (!body) {
        v["last"] = nullptr;
        return v;
    }
    Json car;
    car["name"] = last->name();
    car["position"] = ToJson(last->transform().position());
    car["forward"] = ToJson(last->transform().forward());
    const Engine::Rigidbody* rb = body->MainRigidbody();
    car["speed"] = rb ? Engine::Math::Magnitude(rb->velocity()) : 0.f;
    car["speedKmh"] = body->Speed();
    car["driven"] = body->HasController();
    if (const Game::Vehicle::VehicleStatus* status = body->GetVehicleStatus()) {
        car["health"] = status->Health.Current;
        car["maxHealth"] = status->Health.Max;
        car["burned"] = status->Burned();
    }
    if (const auto* car_controller = dynamic_cast<const Game::Vehicle::CarController*>(body->Controller()))
        car["gear"] = car_controller->CurrentGear();
    v["last"] = car;
    return v;
}

} // namespace

bool WriteHeroReport(const std::string& path) {
    Json report;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    report["scene"] = runtime ? runtime->scenes().activeSceneName() : "";
    Game::Player* hero = nullptr;
    if (Game::PlayerManager* players = Game::PlayerManager::Instance()) hero = players->Player.get();
    if (hero) {
        const Engine::Transform& t = hero->transform();
        Json h;
        h["position"] = ToJson(t.position());
        h["forward"] = ToJson(t.forward());
        h["moveState"] = MoveStateName(hero->state);
        h["health"] = hero->Health.Current;
        h["stamina"] = hero->stats.stamina.Current;
        h["dead"] = hero->Dead;
        // An inactive hero lies as a ragdoll.
        h["active"] = hero->gameObject().activeInHierarchy();
        h["swimming"] = hero->IsSwiming;
        if (auto* anim = hero->GetComponent<Game::AnimationController>()) {
            h["animState"] = AnimStateName(anim->CurAnimState());
            h["onGround"] = anim->AnimOnGround;
            h["powers"] = PowersOf(*anim);
        }
        if (auto* kick = hero->GetComponentInChildren<Game::SuperKick>(true)) h["kick"] = KickOf(*kick);
        if (auto* weapons = hero->GetComponent<Game::WeaponController>()) h["weapon"] = WeaponOf(*weapons);
        // The ragdoll he lies as, and how far its getting up has come.
        if (Engine::SceneObject* ragdoll = hero->CurrentRagdoll()) {
            Json rd;
            if (Engine::Transform* hips = hero->GetRagdollHips()) rd["hips"] = ToJson(hips->position());
            auto* wakeUper = ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true);
            static const char* const states[] = {"Animated", "Ragdolled", "BlendToAnim"};
            rd["state"] = wakeUper ? Json(states[static_cast<int>(wakeUper->CurrentState)]) : Json(nullptr);
            h["ragdoll"] = rd;
        } else {
            h["ragdoll"] = nullptr;
        }
        report["hero"] = h;
    } else {
        report["hero"] = nullptr;
    }
    Game::CameraManager* rig = Game::CameraManager::Instance();
    Engine::Camera* camera = rig ? rig->RigCamera.get() : nullptr;
    if (camera) {
        const Engine::Transform& c = camera->transform();
        const Engine::Vector3 f = c.forward();
        Json cam;
        cam["position"] = ToJson(c.position());
        cam["forward"] = ToJson(f);
        // Yaw of the view, degrees, 0 looking along +z.
        cam["heading"] = std::atan2(f.x, f.z) * 57.29578f;
        if (hero) cam["distance"] = Engine::Math::Distance(c.position(), hero->transform().position());
        if (Game::CameraMode* mode = rig->GetCurrentCameraMode()) cam["mode"] = Game::CameraModes::ToString(mode->Type());
        report["camera"] = cam;
    } else {
        report["camera"] = nullptr;
    }
    report["vehicle"] = VehicleSectionOf(hero);
    if (runtime) report["targets"] = TargetsOf(runtime->scene(), hero);
    if (runtime) report["air"] = Game::Vehicle::AirReport(runtime->scene());
    const Json npcs = Game::NpcReport();
    for (const auto& [key, value] : npcs.items()) report[key] = value;
    if (runtime) report.update(PropsAndCheatsReport(runtime->scene()));
    std::ofstream out(path);
    out << report.dump(2) << '\n';
    // A full disk only shows when the buffer goes out.
    out.close();
    if (!out) {
        Engine::Log::Error("cannot write the report to '" + path + "'");
        return false;
    }
    return true;
}

} // namespace Vantage
