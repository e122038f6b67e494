/*
 * Gathers the state of the running game into one JSON document and writes it to a file.
 * WriteHeroReport finds the hero through the player manager and then calls one helper for each
 * section, passing the scene and the hero where they are needed. The helpers read from managers
 * and scene objects and return a JSON value, using null or a left-out key for what is not there.
 * The hero may be null throughout, and sections that search the scene are added only while a
 * runtime exists. Sections from the NPC and the props and cheats reports are merged in last, at
 * the top level.
 */
#include "app/HeroReport.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/debug/DebugReport.h"
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollWakeUper.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/SuperKick.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponController.h"
#include "combat/WeaponManager.h"
#include "combat/combos/ComboManager.h"
#include "combat/special/MinigunRangedWeapon.h"
#include "core/sectors/SectorManager.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "npc/BaseNPC.h"
#include "npc/NpcReport.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/widgets/TouchWidgetsSwitch.h"
#include "vehicles/Autopilot.h"
#include "vehicles/CarController.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PoliceSiren.h"
#include "vehicles/RadioManager.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/air/AirReport.h"
#include "vehicles/mech/MechReport.h"
#include "vehicles/tank/DrivableTank.h"
#include "vehicles/transformer/Transformer.h"
#include "vehicles/transformer/TransformerAutopilot.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"

namespace Vantage {
namespace {

using Json = nlohmann::json;

// The order x, y, z is the only label the numbers have, so readers of the report pick components
// by index.
Json ToJson(const Engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

// The enum's number is the index into the table, so the names must stay in the enum's order: 4
// gives "Fly", and 7, past the end, gives "?".
const char* MoveStateName(Game::Player::MoveState s) {
    static const char* const names[] = {"Default", "Aim", "Crouch", "Sprint", "Fly", "FlySprint", "FlyAim"};
    // As unsigned, a negative value becomes a very large one, so the single comparison below
    // catches both ends of the range.
    const auto i = static_cast<unsigned>(s);
    return i < std::size(names) ? names[i] : "?";
}

// Works like MoveStateName, with its own table: 7 gives "GetInOutVehicle" and 10 is already past
// the end. A state added to the enum needs its name added at the same place here.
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
    // Layer 0 is the base layer. The state can only be asked whether it bears a given name, so the
    // table is tried from the front and the first match is returned.
    const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    for (const char* name : names)
        if (state.IsName(name)) return name;
    // A state whose name is not in the table is reported as empty, so a new state of the
    // controller shows up only once it is listed above.
    return "";
}

// Joins flags of the animation controller with the state of two objects it refers to, the rope and
// the animator, either of which may be absent.
Json PowersOf(const Game::AnimationController& anim) {
    Json p;
    p["hasWall"] = anim.hasWall();
    p["superFlying"] = anim.GetSuperFlyingState();
    p["ropeActive"] = anim.RopeIsActive();
    // The controller's idea of an active rope and the rope object being enabled are reported
    // apart, so a run can see when they disagree. Without a rope object ropeShown is false.
    const RopeNamespace::Rope* rope = anim.rope.get();
    p["ropeShown"] = rope && rope->RopeEnabled();
    // Only the hash of the climb trigger is kept, and a hash cannot be turned back into a name. It
    // is compared with the hashes of the two known triggers, and neither gives an empty string.
    p["climb"] = anim.climbTriggerHash == Engine::Animator::StringToHash("ClimbMedium") ? "ClimbMedium"
                 : anim.climbTriggerHash == Engine::Animator::StringToHash("ClimbLow")  ? "ClimbLow"
                                                                                         : "";
    // The key is left out without an animator, which differs from an empty string for a state that
    // is not in the table.
    if (const Engine::Animator* animator = anim.MainAnimator.get()) p["animatorState"] = AnimatorStateName(*animator);
    return p;
}

// The hero's kick: what holds it back, what it aims at and where the body it last pushed has got to.
Json KickOf(const Game::SuperKick& kick) {
    Json k;
    k["enabled"] = kick.enabled();
    k["ready"] = kick.KickConditions();
    // The single conditions are listed beside the overall answer, so a kick that is not ready
    // shows which of them failed.
    k["conditions"] = {{"target", kick.isAbleToKick},
                       {"grounded", kick.isGrounded},
                       {"stamina", kick.isEnoughStamina},
                       {"close", kick.isEnoughClose}};
    // This flag is static, so it is shared by all kicks and does not belong to the one passed in.
    k["inKick"] = Game::SuperKick::isInKickState;
    k["cooldown"] = kick.kickTimer;
    const Engine::SceneObject* target = kick.lastTarget.get();
    // Both branches are made Json because the conditional operator needs one common type; a bare
    // string and nullptr would not fit together.
    k["target"] = target ? Json(target->name()) : Json(nullptr);
    k["multiplier"] = kick.currentMultipler;
    // The position is read at the time of the report, so comparing two reports shows how far the
    // body has moved since.
    const Engine::Rigidbody* pushed = kick.LastPushed();
    k["pushed"] = pushed ? ToJson(pushed->position()) : Json(nullptr);
    return k;
}

// The weapon in the hero's hand and, for a gun, its cartridge and reserve; whether the chooser is open.
Json WeaponOf(const Game::WeaponController& weapons) {
    const Game::Weapons::Weapon* weapon = weapons.CurrentWeapon.get();
    // An unarmed hero makes the whole section null, so readers must test for that before they look
    // up a key.
    if (!weapon) return nullptr;
    Json w;
    w["name"] = weapon->Name;
    w["slot"] = weapons.CurrentSlotIndex();
    const Game::Weapons::WeaponManager* manager = Game::Weapons::WeaponManager::Instance();
    // A missing manager or panel counts as a closed chooser, and activeInHierarchy also turns
    // false when a parent of the panel is switched off.
    const Engine::SceneObject* chooser = manager ? manager->chooseWeaponPanel.get() : nullptr;
    w["chooserOpen"] = chooser && chooser->activeInHierarchy();
    // The cast yields null for a weapon that is not a RangedWeapon, so the ammunition keys exist
    // only for guns.
    if (const auto* gun = dynamic_cast<const Game::Weapons::RangedWeapon*>(weapon)) {
        w["cartridge"] = gun->AmmoInCartridgeCount();
        w["reserve"] = gun->Reserve();
        w["recharging"] = gun->IsRecharging;
    }
    return w;
}

// Every active damageable thing but the hero, by object name: what a shooting run checks.
Json TargetsOf(const Engine::Scene& scene, const Game::HitEntity* hero) {
    // Starts as an object so that a scene with no targets gives {} and not null, which is what an
    // untouched Json would print.
    Json targets = Json::object();
    for (const Game::HitEntity* e : scene.FindObjectsOfType<Game::HitEntity>()) {
        // Compares addresses. With no hero the pointer is null and nothing is skipped.
        if (e == hero) continue;
        Json t;
        t["health"] = e->Health.Current;
        t["dead"] = e->Dead;
        t["lastDamage"] = e->LastDamage;
        // The object name is the key, so of two targets with the same name only the later one
        // stays in the report.
        targets[e->gameObject().name()] = t;
    }
    return targets;
}

// Every transforming robot: its form, whether it is changing, its size, the box that grows into the car,
// and the car it rides as.
Json TransformersOf(const Engine::Scene& scene) {
    // Keyed by the robot's name, as in TargetsOf, and likewise an empty object when there are
    // none.
    Json all = Json::object();
    for (Game::Vehicle::Transformer* t : scene.FindObjectsOfType<Game::Vehicle::Transformer>()) {
        const Engine::SceneObject& robot = t->RobotObject();
        Json j;
        j["form"] = t->CurrentForm() == Game::Vehicle::TransformerForm::Car ? "Car" : "Robot";
        j["transforming"] = t->Transforming();
        j["started"] = t->Started();
        j["refused"] = t->Refused();
        j["position"] = ToJson(robot.transform().position());
        j["scale"] = ToJson(robot.transform().lossyScale());
        // A robot with any parent transform counts as inside the car; one standing free has none.
        j["insideCar"] = robot.transform().parent() != nullptr;
        j["boxSize"] = ToJson(t->AuthoredBoxSize());
        // The present size goes beside the authored one, so the growth can be read as their ratio:
        // 4 against an authored 2 is twice the size. The key is missing when the collider is gone.
        if (const auto* box = t->transformationCollider.get()) j["boxSizeNow"] = ToJson(box->size);
        if (const auto* model = t->robotModel.get()) j["robotShown"] = model->activeInHierarchy();
        if (const auto* health = robot.GetComponent<Game::HitEntity>()) j["health"] = health->Health.Current;
        // A robot without a car gets an explicit null, so the key can be relied on in both forms.
        if (Game::Vehicle::DrivableVehicle* car = t->Car()) {
            Json c;
            c["name"] = car->gameObject().name();
            c["position"] = ToJson(car->transform().position());
            c["driven"] = car->Controller() != nullptr;
            if (auto* status = car->GetVehicleStatus()) c["health"] = status->Health.Current;
            j["car"] = c;
        } else {
            j["car"] = nullptr;
        }
        all[robot.name()] = j;
    }
    return all;
}

// The hero's relation to vehicles and the vehicle he last took: where it is, how fast it goes, how hurt it
// is and whether he drives it; and which of the get-in and get-out buttons show.
Json VehicleSectionOf(const Game::Player* hero) {
    // Everything here hangs on the interactions manager, so without it the section is null, even
    // if a hero exists.
    Game::PlayerInteractionsManager* interactions = Game::PlayerInteractionsManager::Instance();
    if (!interactions) return nullptr;
    // A button counts as shown only if it exists and it and all its parents are active.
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
    // The parent's name tells what the hero is attached to at the moment; null means that he has
    // no parent or that there is no hero.
    const Engine::Transform* parent = hero ? hero->transform().parent() : nullptr;
    v["heroParent"] = parent ? Json(parent->gameObject().name()) : Json(nullptr);
    v["driverSeat"] = hero && hero->InitiatedDriverStatus.get() != nullptr;
    Engine::SceneObject* last = interactions->LastDrivableVehicle.get();
    // The manager stores a plain scene object. It counts as a vehicle only if it carries a
    // DrivableVehicle, and a null object is not asked.
    auto* body = last ? last->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr;
    if (!body) {
        // The flags gathered so far are still returned, so "last" being null does not mean that
        // the section is empty.
        v["last"] = nullptr;
        return v;
    }
    Json car;
    car["name"] = last->name();
    car["position"] = ToJson(last->transform().position());
    car["forward"] = ToJson(last->transform().forward());
    const Engine::Rigidbody* rb = body->MainRigidbody();
    // The length of the body's velocity, so it has no direction: (3, 0, 4) gives 5. It stands
    // beside the vehicle's own Speed(), and without a rigidbody it is 0.
    car["speed"] = rb ? Engine::Math::Magnitude(rb->velocity()) : 0.f;
    car["speedKmh"] = body->Speed();
    car["driven"] = body->HasController();
    if (const Game::Vehicle::VehicleStatus* status = body->GetVehicleStatus()) {
        car["health"] = status->Health.Current;
        car["maxHealth"] = status->Health.Max;
        car["burned"] = status->Burned();
    }
    // Only a CarController has a gear. With no controller the cast of a null pointer gives null
    // again, and the key is left out.
    if (const auto* car_controller = dynamic_cast<const Game::Vehicle::CarController*>(body->Controller()))
        car["gear"] = car_controller->CurrentGear();
    v["last"] = car;
    return v;
}

// The traffic around the hero: the live counts against the targets, and every spawned car and pedestrian.
Json TrafficOf() {
    // InstanceExists is asked first because Instance() hands back a reference, which cannot stand
    // for a missing manager.
    if (!Game::TrafficManager::InstanceExists()) return nullptr;
    const Game::TrafficManager& traffic = Game::TrafficManager::Instance();
    Json t;
    t["vehicles"] = traffic.CurrentVehicleCount();
    t["pedestrians"] = traffic.CurrentPedestrianCount();
    t["maxVehicles"] = traffic.MaxCountVehicles;
    t["maxPedestrians"] = traffic.MaxCountPedestrians;
    t["police"] = {{"cars", traffic.CurrentCopsVehicleCount()}, {"max", traffic.MaxCopsVehicle()}};
    // Left out when the scene has no sector manager, while the counts above are still reported.
    if (Game::SectorManager::InstanceExists()) t["nearDistance"] = Game::SectorManager::Instance().DynamicSectorSize();
    Json cars = Json::array();
    // An entry whose vehicle is gone yields null and is passed over, so the list can be shorter
    // than the manager's own.
    for (const auto& ref : traffic.SpawnedVehicles())
        if (const Game::Vehicle::DrivableVehicle* v = ref.get()) {
            Json c;
            c["name"] = v->gameObject().name();
            c["position"] = ToJson(v->transform().position());
            // The driver may sit on the vehicle or on a child object. A car without one is still
            // listed, with its name and position only.
            if (const auto* driver = v->GetComponentInChildren<Game::TrafficDriver>()) {
                c["speed"] = driver->Speed();
                c["blocked"] = driver->RoadBlocked();
                c["spawnedFrom"] = ToJson(driver->InitPoint());
            }
            cars.push_back(c);
        }
    t["cars"] = cars;
    Json people = Json::array();
    // The braces hold pairs that start with a string, which the JSON library turns into an object
    // with the keys name and position.
    for (const auto& ref : traffic.SpawnedNpcs())
        if (const Game::BaseNPC* npc = ref.get()) people.push_back({{"name", npc->gameObject().name()},
                                                                    {"position", ToJson(npc->transform().position())}});
    t["people"] = people;
    return t;
}

// The hostile robot cars that chase the hero and the robots they turned into: how near they are, what the
// robots do and whom they are after, and the traffic's count of transformers and its fighters' queue.
Json TransformerChaseOf(const Engine::Scene& scene, const Game::Player* hero) {
    Json chase;
    Json cars = Json::array();
    // Looks for the autopilots and not the cars, so a robot's car shows up here only while an
    // active autopilot belongs to it.
    for (const auto* pilot : scene.FindObjectsOfType<Game::Vehicle::TransformerAutopilot>()) {
        const Game::Vehicle::DrivableVehicle* car = pilot->Vehicle();
        if (!car) continue;
        Json c;
        c["position"] = ToJson(car->transform().position());
        // Left out without a hero, so a missing key must not be read as a distance of 0.
        if (hero) c["toHero"] = Engine::Math::Distance(car->transform().position(), hero->transform().position());
        c["working"] = pilot->IsWorking();
        c["speed"] = pilot->Speed();
        cars.push_back(c);
    }
    chase["cars"] = cars;
    Json robots = Json::array();
    for (const auto* t : scene.FindObjectsOfType<Game::Vehicle::Transformer>()) {
        const Game::BaseNPC* npc = t->Npc();
        // A transformer without an NPC is skipped here but still appears in TransformersOf, so the
        // two sections can differ in length.
        if (!npc) continue;
        const Engine::SceneObject& robot = t->RobotObject();
        Json r;
        r["form"] = t->CurrentForm() == Game::Vehicle::TransformerForm::Car ? "Car" : "Robot";
        r["transforming"] = t->Transforming();
        r["position"] = ToJson(robot.transform().position());
        if (hero) r["toHero"] = Engine::Math::Distance(robot.transform().position(), hero->transform().position());
        // The enum value is looked up in its name table, and "None" stays if the table has no
        // entry for it.
        std::string controller = "None";
        for (const auto& [value, name] : Engine::EnumNames<Game::NPCControllerType>::table)
            if (value == npc->CurrentControllerType()) controller = name;
        r["controller"] = controller;
        // Fake aiming is a kind of waiting, so it needs both a waiting controller and the right
        // waiting type; another controller or none gives false.
        const auto* waiting = dynamic_cast<const Game::WaitingHumanoidController*>(npc->CurrentController());
        r["fakeAiming"] = waiting && waiting->CurrentWaitingType() == Game::WaitingType::FakeAiming;
        // True only when the NPC's last disturber is this very hero, compared by address. Having
        // no hero gives false, even if the NPC has no disturber either.
        r["targetsHero"] = hero && npc->LastDesturber.get() == hero;
        if (const auto* status = robot.GetComponent<Game::HitEntity>()) {
            r["health"] = status->Health.Current;
            r["hostile"] = status->Faction == Game::Faction::Transformer;
        }
        robots.push_back(r);
    }
    chase["robots"] = robots;
    if (Game::TrafficManager::InstanceExists()) {
        chase["count"] = Game::TrafficManager::Instance().CurrentTransformersCount();
        chase["smartQueue"] = Game::TrafficManager::Instance().SmartQueueLength();
    } else {
        // Null tells a scene without traffic from one whose traffic has 0 transformers.
        chase["count"] = nullptr;
        chase["smartQueue"] = nullptr;
    }
    return chase;
}

// The police cars that chase the hero, their officers and sirens, his standing, and the car radio.
Json PoliceOf(const Engine::Scene& scene, const Game::Player* hero) {
    Json police;
    // Null marks a missing manager, since 0 could be a real standing.
    police["standing"] = Game::FactionsManager::InstanceExists()
                             ? Json(Game::FactionsManager::Instance().GetPlayerRelationsValue(Game::Faction::Police))
                             : Json(nullptr);
    Json cars = Json::array();
    for (const Game::Vehicle::Autopilot* pilot : scene.FindObjectsOfType<Game::Vehicle::Autopilot>()) {
        // The autopilot is expected on a direct child of the vehicle. One with no parent, or whose
        // parent is not a DrivableVehicle, is skipped below.
        const Engine::Transform* parent = pilot->transform().parent();
        const auto* car = parent ? parent->gameObject().GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr;
        // Robot cars chase on the same autopilot and have their own section.
        if (!car || dynamic_cast<const Game::Vehicle::TransformerAutopilot*>(pilot)) continue;
        Json c;
        c["name"] = car->gameObject().name();
        c["position"] = ToJson(car->transform().position());
        if (hero) c["toHero"] = Engine::Math::Distance(car->transform().position(), hero->transform().position());
        c["working"] = pilot->IsWorking();
        c["driverExit"] = pilot->DriverExit;
        // The drop point is read only after the driver has got out, so the key's presence also
        // tells that he did.
        if (pilot->DriverExit && hero)
            c["droppedToHero"] = Engine::Math::Distance(pilot->DropPoint, hero->transform().position());
        c["speed"] = pilot->Speed();
        const auto* siren = car->gameObject().GetComponent<Game::Vehicle::PoliceSiren>();
        // False covers both a siren that is off and a car that has none.
        c["siren"] = siren && siren->Working();
        if (const Game::HitEntity* officer = pilot->InstanceDriver()) {
            c["officer"] = ToJson(officer->transform().position());
            // An officer with no parent transform stands free in the scene; one still attached to
            // something is not on foot.
            c["officerOnFoot"] = officer->transform().parent() == nullptr;
        }
        cars.push_back(c);
    }
    police["cars"] = cars;
    // Stays null without a radio manager and becomes an object as soon as there is one, so a radio
    // that is off can be told from none at all.
    Json radio = nullptr;
    if (const Game::GlobalComponent::RadioManager* r = Game::GlobalComponent::RadioManager::Instance()) {
        radio = Json::object();
        radio["on"] = r->IsPlay();
        // The index is checked against the list's size before it is used: with 3 stations an index
        // of 3 gives null. A radio that is off names no station.
        radio["station"] = r->IsPlay() && r->CurrentRadioIndex() < static_cast<int>(r->Stations.size())
                               ? Json(r->Stations[static_cast<size_t>(r->CurrentRadioIndex())].Name)
                               : Json(nullptr);
        const Engine::AudioSource* source = r->Source();
        // Tested from left to right: a source must exist and be playing before its clip is asked
        // for a name. This can be null while a station is named above.
        radio["playing"] = source && source->isPlaying() && source->clip ? Json(source->clip->name()) : Json(nullptr);
    }
    police["radio"] = radio;
    return police;
}

// The kill combos with their meter and the buffs they run, the hero's speed multipliers the speed buff
// changes, and the spin of a minigun in his hands.
Json CombatExtrasOf(const Engine::Scene& scene, const Game::Player* hero) {
    Json c;
    // Without a combo manager these keys are missing, while the buffs below are still listed.
    if (const Game::ComboManager* combos = Game::ComboManager::Instance()) {
        c["overall"] = combos->OverallComboInfo().ComboMultiplier;
        c["weapon"] = combos->WeaponComboInfo().ComboMultiplier;
        c["weaponName"] = std::string(Game::WeaponNameOf(combos->WeaponComboInfo().WeaponNameInList));
        c["window"] = combos->MaxTimeInForce();
        c["timeLeft"] = combos->TimeLeft();
        // The text is read even while the meter is hidden, so it may be left over from an earlier
        // combo; "shown" tells which.
        const Engine::Text* text = combos->ComboMeterText.get();
        c["meter"] = {{"shown", combos->MeterShown()}, {"text", text ? text->text : ""}};
    }
    Json buffs = Json::object();
    for (const Game::BaseComboEffect* buff : scene.FindObjectsOfType<Game::BaseComboEffect>(true))
        buffs[buff->gameObject().name()] = {{"type", buff->type().name()}, {"active", buff->IsActive()}, {"stacks", buff->currStacks}};
    // Set after the loop, so a scene without combo effects still has an empty object here.
    c["buffs"] = buffs;
    if (hero) {
        if (const auto* anim = hero->GetComponent<Game::AnimationController>())
            c["speedMults"] = Json::array({anim->SpeedMults().x, anim->SpeedMults().y});
        const auto* weapons = hero->GetComponent<Game::WeaponController>();
        // Null both for a hero without a weapon controller and for empty hands, and each use below
        // allows for that.
        const Game::Weapons::Weapon* weapon = weapons ? weapons->CurrentWeapon.get() : nullptr;
        c["weaponDamage"] = weapon ? Json(weapon->Damage) : Json(nullptr);
        // Casting a null weapon gives null, so empty hands and other weapons alike leave the
        // minigun out.
        if (const auto* minigun = dynamic_cast<const Game::Weapons::MinigunRangedWeapon*>(weapon))
            c["minigun"] = {{"spin", minigun->currentRotateSpeed},
                            {"spinToShoot", minigun->RotateToShooting},
                            {"atSpeed", minigun->AtSpeed()},
                            {"cartridge", minigun->AmmoInCartridgeCount()},
                            {"capacity", minigun->AmmoCartridgeCapacity}};
    }
    return c;
}

// Every vehicle body by object name: its kind, where it is and how it stands, its speed, whether the
// player drives it, its health and, for a tank, where its turret points: what a riding run checks.
// The on-screen panel shown now, and whether its touch sticks and pads are drawn (after a touch).
Json ControlsOf() {
    Game::ControlsPanelManager* manager = Game::ControlsPanelManager::Instance();
    // One test covers a missing manager and a manager with no active panel; either makes the
    // section null.
    const Game::ControlPanel* active = manager ? manager->ActivePanel() : nullptr;
    if (!active) return nullptr;
    Json c;
    // Set first so that the key exists even if the panel's type has no entry in the name table.
    c["panel"] = nullptr;
    for (const auto& [kind, name] : Engine::EnumNames<Game::ControlsType>::table)
        if (kind == active->GetPanelType()) c["panel"] = name;
    // The manager cannot be null here, because an active panel could only have come from it.
    const auto* touch = manager->GetComponent<Game::TouchWidgetsSwitch>();
    c["touchWidgets"] = touch && touch->widgetsShown();
    return c;
}

// Walks the active vehicles and writes each under its object's name, so a later vehicle with the
// same name replaces an earlier one. Parked vehicles are included, with "driven" false.
Json RidesOf(const Engine::Scene& scene) {
    Json rides = Json::object();
    for (Game::Vehicle::DrivableVehicle* v : scene.FindObjectsOfType<Game::Vehicle::DrivableVehicle>()) {
        const Engine::Transform& t = v->transform();
        Json r;
        // The type is written as its number, so reordering the enum changes the meaning of
        // reports.
        r["kind"] = static_cast<int>(v->GetVehicleType());
        r["position"] = ToJson(t.position());
        // Shows a tilt or a roll: (0, 1, 0) stands upright and (0, -1, 0) lies on its roof.
        r["up"] = ToJson(t.up());
        r["forward"] = ToJson(t.forward());
        r["speedKmh"] = v->Speed();
        r["driven"] = v->Controller() != nullptr;
        const Game::Vehicle::VehicleStatus* status = v->GetVehicleStatus();
        r["health"] = status ? Json(status->Health.Current) : Json(nullptr);
        if (const auto* tank = dynamic_cast<const Game::Vehicle::DrivableTank*>(v))
            if (const Engine::SceneObject* tower = tank->Tower.get()) {
                // The turret's direction is brought into the hull's own axes, so turning the whole
                // tank leaves the angle as it was.
                const Engine::Vector3 f = t.InverseTransformDirection(tower->transform().forward());
                // Degrees from the hull's forward axis: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
                // Barrel elevation plays no part, since y is not used.
                r["turretYaw"] = std::atan2(f.x, f.z) * 57.29578f;
            }
        rides[v->gameObject().name()] = r;
    }
    return rides;
}

} // namespace

// Reads the state as it stands when called and returns false only if the file could not be
// written. A missing hero, camera or manager is no failure; it shows as null or a missing key.
bool WriteHeroReport(const std::string& path) {
    Json report;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    report["scene"] = runtime ? runtime->scenes().activeSceneName() : "";
    Game::Player* hero = nullptr;
    // Both steps can come up empty: a scene may have no player manager, or a manager without a
    // player.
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
        // The animation, kick and weapon parts are added only if the hero carries the component,
        // so their keys can be missing from a hero who is otherwise complete.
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
            // The hips are left out if they cannot be found, while the state is still reported.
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
    // The rig is tested first, so camera being set also means that rig is not null; the mode
    // lookup further down relies on that.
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
    // Needs no runtime check because it works through the interactions manager and the hero and
    // does not search the scene.
    report["vehicle"] = VehicleSectionOf(hero);
    // Without a runtime there is no scene to search, and the key is left out instead of being set
    // to null. The same holds for the other guarded sections below.
    if (runtime) report["targets"] = TargetsOf(runtime->scene(), hero);
    report["traffic"] = TrafficOf();
    if (runtime) report["air"] = Game::Vehicle::AirReport(runtime->scene());
    if (runtime) report["mech"] = Game::Mech::MechReport(runtime->scene());
    if (runtime) report["police"] = PoliceOf(runtime->scene(), hero);
    if (runtime) report["transformers"] = TransformersOf(runtime->scene());
    if (runtime) report["transformerChase"] = TransformerChaseOf(runtime->scene(), hero);
    if (runtime) report["combat"] = CombatExtrasOf(runtime->scene(), hero);
    if (runtime) report["rides"] = RidesOf(runtime->scene());
    report["controls"] = ControlsOf();
    const Json npcs = Game::NpcReport();
    // Each NPC section is lifted to the top level, where a key already in use would be replaced. A
    // new section name must therefore differ from those above, and the update that follows
    // replaces in the same way.
    for (const auto& [key, value] : npcs.items()) report[key] = value;
    if (runtime) report.update(PropsAndCheatsReport(runtime->scene()));
    // Opening the stream empties an existing file, so a report replaces the previous one at that
    // path.
    std::ofstream out(path);
    out << report.dump(2) << '\n';
    // A full disk only shows when the buffer goes out.
    out.close();
    // A failed open, write or close leaves the stream in a failed state, so this single test
    // covers all three.
    if (!out) {
        Engine::Log::Error("cannot write the report to '" + path + "'");
        return false;
    }
    return true;
}

} // namespace Vantage
