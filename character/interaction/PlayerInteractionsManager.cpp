// The interactions manager's own state: the singleton, the vehicle the get-in button offers, the buttons
// and their delayed switch, the navigation obstacles and the hero's position.
#include "character/interaction/PlayerInteractionsManager.h"

#include <algorithm>

#include "character/player/Player.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "quests/GameEventManager.h"

namespace Game {

// The pointer leads into this struct, so it is valid only as long as the struct is. Callers must
// handle both null and an empty path.
const std::string* SpritesForGetInButton::Of(VehicleType type) const {
    switch (type) {
    case VehicleType::Car: return &Car;
    case VehicleType::Motorbike: return &Motorbike;
    case VehicleType::Bicycle: return &Bicycle;
    case VehicleType::Tank: return &Tank;
    case VehicleType::Copter: return &Copter;
    case VehicleType::Boat: return &Boat;
    case VehicleType::Aircraft: return &Aircraft;
    case VehicleType::Mech: return &Mech;
    default: return nullptr;
    }
}

// The callback captures this, so the manager has to stay at one address while slowUpdateProc can
// run.
PlayerInteractionsManager::PlayerInteractionsManager() : slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

// Repeats the clean-up of OnDestroy, so the static pointers do not outlive an object that is
// destructed without that callback. The comparison with this keeps a second manager from
// unregistering the first.
PlayerInteractionsManager::~PlayerInteractionsManager() {
    if (instance_ == this) instance_ = nullptr;
    IPlayerInteractions::ClearInstance(this);
    IPlayerVehicleOffers::ClearInstance(this);
}

// A failed search is not remembered: without a runtime or a manager in the scene this returns
// null, and the next call looks again.
PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<PlayerInteractionsManager>();
    return instance_;
}

Vehicle::IDrivableVehicle* PlayerInteractionsManager::VehicleOf(Engine::SceneObject* object) {
    if (!object) return nullptr;
    // A component being destroyed can still be in the list, so it is skipped. The first remaining
    // one that implements the vehicle interface wins.
    for (const auto& c : object->components())
        if (!c->destroying())
            if (auto* vehicle = dynamic_cast<Vehicle::IDrivableVehicle*>(c.get())) return vehicle;
    return nullptr;
}

void PlayerInteractionsManager::OnCreate() {
    // The first manager created keeps each registration; a later one fills only the slots that are
    // still empty.
    if (!instance_) instance_ = this;
    if (!IPlayerInteractions::Instance()) IPlayerInteractions::SetInstance(this);
    if (!IPlayerVehicleOffers::Instance()) IPlayerVehicleOffers::SetInstance(this);
}

void PlayerInteractionsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    IPlayerInteractions::ClearInstance(this);
    IPlayerVehicleOffers::ClearInstance(this);
}

void PlayerInteractionsManager::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void PlayerInteractionsManager::OnFrame() { MovePlayerToVehicleFunction(); }

void PlayerInteractionsManager::OnAfterFrame() { TweakStep(); }

Game::Player* PlayerInteractionsManager::Player() const {
    PlayerManager* pm = PlayerManager::Instance();
    return pm ? pm->Player.get() : nullptr;
}

Engine::SceneObject* PlayerInteractionsManager::PlayerObject() const {
    Game::Player* hero = Player();
    return hero ? &hero->gameObject() : nullptr;
}

namespace {

Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.get();
    return o ? &o->transform() : nullptr;
}

Engine::Component* ComponentOf(Vehicle::IDrivableVehicle& vehicle) { return dynamic_cast<Engine::Component*>(&vehicle); }

Vehicle::IDrivableVehicle* VehicleOfRef(const Engine::Ref<Engine::Component>& ref) {
    return dynamic_cast<Vehicle::IDrivableVehicle*>(ref.get());
}

} // namespace

Engine::Transform* PlayerInteractionsManager::SkeletonOfCharacter() const { return TransformOf(skeletonOfCharacter); }
Engine::Transform* PlayerInteractionsManager::CharacterHips() const { return TransformOf(characterHips); }
Engine::Transform* PlayerInteractionsManager::SkeletonInVehicle() const { return TransformOf(skeletonInVehicle); }
Engine::Transform* PlayerInteractionsManager::DriverHips() const { return TransformOf(driverHips); }

bool PlayerInteractionsManager::InteractionsAllowed() const {
    if (GameEventManager::InstanceExists() && GameEventManager::Instance().MassacreTaskActive) return false;
    const PlayerManager* pm = PlayerManager::Instance();
    return !(pm && pm->WeaponIsRecharging());
}

bool PlayerInteractionsManager::LastDrivableVehicleHasRadio() const {
    const Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    return vehicle && vehicle->ModelHasRadio();
}

// --- the choice ----------------------------------------------------------------------------------------------

void PlayerInteractionsManager::SlowUpdate() {
    // While he is inside, the choice rests, so LastDrivableVehicle is not replaced by a vehicle he
    // passes.
    if (!inVehicle) ChooseNearestVehicle();
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    // A candidate that went away counts as out of reach.
    std::erase_if(nearestVehicles, [](const Engine::Ref<Engine::Component>& c) { return !VehicleOfRef(c); });
    // When interactions are merely not allowed, the candidates stay in the list, so the offer can
    // return without a new sensor report.
    if (nearestVehicles.empty() || !InteractionsAllowed()) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    auto distanceOf = [this](const Engine::Ref<Engine::Component>& c) {
        return DistanceToPlayer(c->transform().position());
    };
    // A lone candidate that can be entered is settled here: at 5.9 it is offered, at exactly 6 it
    // is dropped and the buttons are hidden. A lone one that cannot be entered goes on to the
    // general pass below.
    if (nearestVehicles.size() == 1 && VehicleOfRef(nearestVehicles.front())->IsAbleToEnter()) {
        if (distanceOf(nearestVehicles.front()) < distanceForDisableGetIn) {
            LastDrivableVehicle = &nearestVehicles.front()->gameObject();
            SwitchInOutVehicleButtons(true, false, false);
            return;
        }
        nearestVehicles.clear();
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const Game::Player* hero = Player();
    // Reached with several candidates or one that cannot be entered. While he is already on his
    // way to a vehicle, the general pass must not exchange it for another.
    if (hero && hero->MoveToCar) return;
    // The first candidate's distance stays the reference for the whole pass.
    const float reference = distanceOf(nearestVehicles.front());
    // Out-of-reach candidates are collected first and erased after the loop, because erasing
    // inside it would invalidate the iteration.
    std::vector<Engine::Component*> dropped;
    for (const auto& c : nearestVehicles) {
        const float d = distanceOf(c);
        if (d >= distanceForDisableGetIn) {
            dropped.push_back(c.get());
        } else if (d <= reference && VehicleOfRef(c)->IsAbleToEnter()) {
            LastDrivableVehicle = &c->gameObject();
            SwitchInOutVehicleButtons(true, false, false);
        }
    }
    std::erase_if(nearestVehicles, [&](const Engine::Ref<Engine::Component>& c) {
        return std::find(dropped.begin(), dropped.end(), c.get()) != dropped.end();
    });
}

// Keeps the candidates unique and in order of arrival, so repeated reports of one vehicle do not
// turn the single-candidate case into the general one. A vehicle that is not a component cannot be
// held by a Ref and is ignored.
void PlayerInteractionsManager::NewNearestVehicle(Vehicle::IDrivableVehicle& vehicle) {
    Engine::Component* c = ComponentOf(vehicle);
    if (!c) return;
    for (const auto& known : nearestVehicles)
        if (known.get() == c) return;
    nearestVehicles.emplace_back(c);
}

void PlayerInteractionsManager::AddObstacle(Vehicle::IDrivableVehicle& vehicle) {
    Engine::Component* c = ComponentOf(vehicle);
    // Only vehicles that report an obstacle as added are remembered, so RemoveObstacles calls back
    // just those.
    if (c && vehicle.AddObstacle()) vehiclesWithObstacles.emplace_back(c);
}

void PlayerInteractionsManager::ShowGetInMetroButton() {
    if (Engine::SceneObject* button = GetInMetroButton.get()) button->SetActive(true);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const auto& c : vehiclesWithObstacles)
        if (Vehicle::IDrivableVehicle* vehicle = VehicleOfRef(c)) vehicle->RemoveObstacle();
    // Emptied even if some vehicles are gone by now, so a second call has nothing left to remove.
    vehiclesWithObstacles.clear();
}

// --- the buttons ---------------------------------------------------------------------------------------------

void PlayerInteractionsManager::SetButton(Engine::SceneObject* button, bool show) {
    // The choice runs about ten times a second and often asks for the state a button already has;
    // SetActive is called only on a real change.
    if (button && button->activeSelf() != show) button->SetActive(show);
}

// Finishes one delayed switch. The get-in button takes the state requested last, not the one
// passed at the start: asked to show at 0 s and to hide at 2 s, it stays hidden when the first
// wait ends at 5 s. The get-out button uses the value it was started with, and its routine also
// ends the outFromCar period.
Engine::Routine PlayerInteractionsManager::ApplyButtonAfterWait(bool getIn, bool show) {
    co_await Engine::WaitSeconds{waitingTimeForVehicleButtons};
    if (getIn) {
        SetButton(GetInVehicleButton.get(), currentStateForGetInButton);
    } else {
        SetButton(GetOutVehicleButton.get(), show);
        outFromCar = false;
    }
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (const Game::Player* hero = Player(); hero && hero->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        Engine::Log::Warning(kMissingButtonsWarning, gameObject().name());
        return;
    }
    // Recorded before the delay is decided, because a routine already waiting reads this value
    // when it wakes.
    currentStateForGetInButton = vehicleIn;
    if (const Vehicle::IDrivableVehicle* vehicle = LastVehicle()) SwitchSpriteOnGetInButton(vehicle->GetVehicleType());
    // After an exit, outFromCar sends every request down the delayed route, even one with wait
    // false. An inactive manager switches at once instead of starting routines.
    if ((wait || outFromCar) && gameObject().activeInHierarchy()) {
        StartRoutine(ApplyButtonAfterWait(true, vehicleIn));
        StartRoutine(ApplyButtonAfterWait(false, vehicleOut));
        return;
    }
    SetButton(GetInVehicleButton.get(), vehicleIn);
    SetButton(GetOutVehicleButton.get(), vehicleOut);
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType vehicleType) {
    const std::string* sprite = GetInSprites.Of(vehicleType);
    Engine::SceneObject* button = GetInVehicleButton.get();
    if (!sprite || sprite->empty() || !button) return;
    // The path comparison limits the sprite reset to a real change of kind, though this runs on
    // each button request with a known vehicle.
    if (auto* image = button->GetComponent<Engine::Image>(); image && image->spritePath != *sprite) {
        image->spritePath = *sprite;
        image->SetSprite(nullptr);
    }
}

// Clearing inVehicle lets SlowUpdate choose again, and outFromCar keeps the following requests
// delayed until the get-out routine clears it.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    sitInVehicle = false;
    inVehicle = false;
    outFromCar = true;
}

void PlayerInteractionsManager::ResetLastDrivableVehicle() {
    LastDrivableVehicle = nullptr;
    // Stopped before the buttons are hidden; otherwise a waiting routine could show one again up
    // to 5 seconds later.
    StopAllRoutines();
    SetButton(GetInVehicleButton.get(), false);
    SetButton(GetOutVehicleButton.get(), false);
}

// --- queries -------------------------------------------------------------------------------------------------

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    return vehicle && vehicle->IsAbleToEnter();
}

// Asks the last vehicle for its controller and does not look at inVehicle, so the two can differ
// while he is getting in or out.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    const Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    return vehicle && vehicle->HasController();
}

Engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    // Seated counts too: between the seat and the controller's arrival he is where the vehicle is.
    if (LastDrivableVehicle && (inVehicle || IsDrivingAVehicle())) return LastDrivableVehicle->transform().position();
    const Game::Player* hero = Player();
    if (!hero) return Engine::Vector3(0.f);
    // A ragdoll's hips take precedence over the hero's own transform. With no hero at all the
    // result is the origin.
    if (const Engine::Transform* hips = hero->GetRagdollHips()) return hips->position();
    return hero->transform().position();
}

// Measures from the hero's transform, not from ragdoll hips as GetPlayerPosition does. Without a
// hero the distance is 0, which passes the reach test in ChooseNearestVehicle.
float PlayerInteractionsManager::DistanceToPlayer(const Engine::Vector3& position) const {
    const Game::Player* hero = Player();
    return hero ? Engine::Math::Distance(hero->transform().position(), position) : 0.f;
}

} // namespace Game
