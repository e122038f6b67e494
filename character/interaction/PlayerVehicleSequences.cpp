// Getting the hero into a vehicle: the get-in action with its guards and the preparation by kind, the
// seating when his walk ends, the pull onto the enter point, the pose blended onto the driver skeleton and
// the hand-over of his skeleton.
#include <cmath>

#include "character/animation/AnimationController.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/SuperKick.h"
#include "character/player/Player.h"
#include "core/utils/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "quests/QwestArrow.h"
#include "ui/log/InGameLogManager.h"
#include "ui/minimap/MiniMap.h"
#include "vehicles/RadioManagerService.h"

namespace Game {

namespace {

// The interface is not itself a component, so this cross-casts to the component side of the same
// object; an implementation that is no component gives null, which callers treat as no vehicle.
Engine::SceneObject* ObjectOf(Vehicle::IDrivableVehicle& vehicle) {
    auto* component = dynamic_cast<Engine::Component*>(&vehicle);
    return component ? &component->gameObject() : nullptr;
}

AnimationController* AnimOf(const Game::Player* hero) { return hero ? hero->AnimController() : nullptr; }

bool IsTwoWheeler(VehicleType type) { return type == VehicleType::Motorbike || type == VehicleType::Bicycle; }

// Keeps the X and Y angles and levels the roll.
void ZeroRoll(Engine::Transform& t) {
    const Engine::Vector3 e = t.eulerAngles();
    t.SetRotation(Engine::Math::Euler(e.x, e.y, 0.f));
}

// Assigns the whole constraint set rather than adding to it, so other constraints the body had are
// dropped.
void FreezeRollOnly(Vehicle::IDrivableVehicle& vehicle) {
    if (Engine::Rigidbody* body = vehicle.MainRigidbody()) body->constraints = Engine::kFreezeRotationZ;
}

// The hero's own skeleton root: the node above his hips in his model.
Engine::Transform* HeroSkeletonRoot(Game::Player& hero) {
    // Hips without a parent stand in for the root themselves, so the result is null only when the
    // hero has no hips. Code that parents the hips to the root must allow for both being the same
    // node.
    Engine::Transform* hips = hero.GetHips();
    return hips && hips->parent() ? hips->parent() : hips;
}

} // namespace

// --- the get-in action ---------------------------------------------------------------------------------------

void PlayerInteractionsManager::GetIntoVehicle() {
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    AnimationController* anim = AnimOf(hero);
    if (!hero || !vehicle || !anim) return;
    // These flags cover a get-in already under way: the pose blend, the seat taken and the pull
    // onto the enter point. A second press during them must not start another.
    if (anim->tweakStart || inVehicle || MovePlayerToVehicle || !vehicle->IsAbleToEnter()) return;
    if (SuperKick::isInKickState || !anim->AnimOnGround) return;
    if (!hero->isActiveAndEnabled() || anim->RopeIsActive() || anim->GetSuperFlyingState()) return;
    // Comes after the guards, so a refused request leaves the hero's navigation untouched.
    hero->NeedEnableNavMeshAgent(*vehicle);
    const VehicleType type = vehicle->GetVehicleType();
    switch (type) {
    case VehicleType::Car: GetInOutCar(true); break;
    case VehicleType::Motorbike: GetInOutMoto(true, false); break;
    case VehicleType::Bicycle: GetInOutBike(true); break;
    // Tanks and mechs return here because there is no walk: the seating runs inside this call and
    // removes the obstacles, so adding one afterwards would leave it behind.
    case VehicleType::Tank: GetInOutTank(true); return;
    case VehicleType::Copter: GetInOutHelicopter(true); break;
    case VehicleType::Aircraft: GetInOutAircraft(true); break;
    case VehicleType::Mech: GetInOutMech(true); return;
    default: return;
    }
    // GetInOutHelicopter refuses a machine standing in water, so no walk has begun and there is
    // nothing to steer around.
    const bool flyingInWater = (type == VehicleType::Copter || type == VehicleType::Aircraft) && vehicle->IsInWater();
    if (!flyingInWater) AddObstacle(*vehicle);
}

void PlayerInteractionsManager::GetInOrOutOfVehicle() {
    if (inVehicle)
        GetOutFromVehicle(false);
    else
        GetIntoVehicle();
}

namespace {

// Only records the request on the hero; nothing moves here. While MoveToCar is set, SuperKick also
// refuses to kick.
void StartWalk(Game::Player& hero, Engine::Transform* target) {
    hero.MoveToCar = true;
    hero.CarToMove = target ? &target->gameObject() : nullptr;
}

} // namespace

void PlayerInteractionsManager::GetInOutCar(bool goIn) {
    if (!goIn) return;
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    if (!hero || !vehicle) return;
    skeletonOfCharacter = HeroSkeletonRoot(*hero) ? &HeroSkeletonRoot(*hero)->gameObject() : nullptr;
    // How long TweakStep keeps blending the pose once the blend has started, not a limit on the
    // walk.
    tweakTimeOut = CarTweakTimeOut;
    StartWalk(*hero, vehicle->EnterFromPosition(0));
}

void PlayerInteractionsManager::GetInOutMoto(bool goIn, bool /*isRagdoll*/) {
    if (!goIn) return;
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Engine::SceneObject* object = vehicle ? ObjectOf(*vehicle) : nullptr;
    if (!hero || !object) return;
    Engine::Transform& t = object->transform();
    // The dot product is the cosine of the tilt: upright gives 1, lying on its side gives 0, and
    // 0.9 is about 26 degrees. A bike tilted further is lifted one unit first, to have room to be
    // turned upright.
    if (Engine::Math::Dot(t.up(), Engine::Math::Up) <= 0.9f) t.SetPosition(t.position() + Engine::Math::Up);
    vehicle->ResetWheelColliders();
    // The point looked at lies straight ahead, so the heading stays and only the turn about that
    // axis can change.
    t.LookAt(t.position() + t.forward() * 2.f);
    FreezeRollOnly(*vehicle);
    // Leftover speed would carry the bike away from the point the hero is walking to.
    if (Engine::Rigidbody* body = vehicle->MainRigidbody()) body->SetVelocity(Engine::Vector3(0.f));
    tweakTimeOut = TwoWheelerTweakTimeOut;
    // Enter point 0 serves the left side and 1 the other. PullTarget chooses by the same test, so
    // the walk and the pull agree as long as he stays on that side.
    StartWalk(*hero, vehicle->EnterFromPosition(vehicle->PointOnTheLeft(hero->transform().position()) ? 0 : 1));
}

void PlayerInteractionsManager::GetInOutBike(bool goIn) {
    if (!goIn) return;
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Engine::SceneObject* object = vehicle ? ObjectOf(*vehicle) : nullptr;
    if (!hero || !object) return;
    // Levelled before the roll is frozen: freezing alone would hold whatever lean the bicycle had.
    ZeroRoll(object->transform());
    FreezeRollOnly(*vehicle);
    tweakTimeOut = TwoWheelerTweakTimeOut;
    StartWalk(*hero, vehicle->EnterFromPosition(0));
}

// No walk and no visible climb: the hero's model is hidden and he is seated at once. Passing true
// marks him as sitting straight away, without waiting for a pose blend.
void PlayerInteractionsManager::GetInOutTank(bool isIn) {
    if (!isIn) return;
    Game::Player* hero = Player();
    if (!hero) return;
    if (Engine::SceneObject* model = hero->rootModel.get()) model->SetActive(false);
    InteractionWithVehicle(true);
}

void PlayerInteractionsManager::GetInOutHelicopter(bool goIn) {
    if (!goIn) return;
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Engine::SceneObject* object = vehicle ? ObjectOf(*vehicle) : nullptr;
    if (!hero || !object || vehicle->IsInWater()) return;
    ZeroRoll(object->transform());
    tweakTimeOut = CarTweakTimeOut;
    StartWalk(*hero, vehicle->EnterFromPosition(0));
}

void PlayerInteractionsManager::GetInOutAircraft(bool isIn) { GetInOutHelicopter(isIn); }

void PlayerInteractionsManager::GetInOutMech(bool goIn) { GetInOutTank(goIn); }

// --- seating -------------------------------------------------------------------------------------------------

void PlayerInteractionsManager::InteractionWithVehicle(bool isInstantSit) {
    if (!InteractionsAllowed()) return;
    Game::Player* hero = Player();
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Engine::SceneObject* object = vehicle ? ObjectOf(*vehicle) : nullptr;
    if (!hero || !object) return;
    RemoveObstacles();
    const bool hasDummy = vehicle->HasDummyDriver();
    // Read before the driver is put out, while the answer still holds. The result is kept because
    // PullTarget needs it on later steps to choose the enter point.
    forceEnter = hasDummy && vehicle->HasLiveDummyDriver();
    if (vehicle->ModelHasRadio()) RadioOn(*vehicle);
    // Starts the pull that MovePlayerToVehicleFunction carries out step by step; until it ends,
    // IsPossibleGetOut stays false.
    MovePlayerToVehicle = true;
    vehicle->Drive(hero);
    Engine::Transform* root = HeroSkeletonRoot(*hero);
    Engine::Transform* hips = hero->GetHips();
    skeletonOfCharacter = root ? &root->gameObject() : nullptr;
    characterHips = hips ? &hips->gameObject() : nullptr;
    Engine::Transform* driver = GetDriverHips(*vehicle);
    driverHips = driver ? &driver->gameObject() : nullptr;
    // As a child of the vehicle the hero moves with it, even if it rolls during the pull.
    hero->transform().SetParent(&object->transform());
    hero->GetInOutVehicle(true, forceEnter, *vehicle, false);
    vehicle->ControllerAnimate();
    // Only a motorbike with a dummy driver delays the driver status, by the length of the get-in
    // animation; all other cases pass 0.
    const float delay =
        vehicle->GetVehicleType() == VehicleType::Motorbike && hasDummy ? float(GetInMotorcycleAnimationLength) : 0.f;
    hero->ProceedDriverStatus(*vehicle, true, delay);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (hasDummy) vehicle->PutDummyDriverOut(forceEnter, hero, IsReplaceOnRagdollAfterAnimation());
    LogSitInCar(*vehicle);
    SetMiniMapTarget(object);
    inVehicle = true;
    // After a walk this is false, and the pose blend sets it later.
    sitInVehicle = isInstantSit;
    RefreshQuestArrow();
}

// Evaluated anew on every step of the pull. A motorbike goes by the hero's side even on a forced
// entry; other vehicles use point 3 when a live driver is thrown out, and point 0 if they have no
// point 3 or the entry is not forced.
Engine::Transform* PlayerInteractionsManager::PullTarget(Vehicle::IDrivableVehicle& vehicle) {
    const Game::Player* hero = Player();
    if (vehicle.GetVehicleType() == VehicleType::Motorbike)
        return vehicle.EnterFromPosition(hero && vehicle.PointOnTheLeft(hero->transform().position()) ? 0 : 1);
    if (forceEnter)
        if (Engine::Transform* pullPoint = vehicle.EnterFromPosition(3)) return pullPoint;
    return vehicle.EnterFromPosition(0);
}

void PlayerInteractionsManager::MovePlayerToVehicleFunction() {
    if (!MovePlayerToVehicle) return;
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Game::Player* hero = Player();
    if (!vehicle || !hero) {
        // The flag has to fall even when the pull can't go on, since it blocks both a new get-in
        // and the get-out.
        MovePlayerToVehicle = false;
        return;
    }
    Engine::Transform* target = PullTarget(*vehicle);
    Engine::Transform& t = hero->transform();
    if (!target) {
        MovePlayerToVehicle = false;
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // Covers a share of the remaining gap, so he slows as he nears. With a step of 0.02 and a
    // speed of 5 the share is 0.1: a gap of 2 becomes 1.8, then 1.62. It never quite closes, hence
    // the snap below.
    t.SetPosition(Engine::Math::Lerp(t.position(), target->position(), dt * MovePlayerToVehicleSpeed));
    t.SetRotation(Engine::Math::Slerp(t.rotation(), target->rotation(), RotatePlayerToVehicleSpeed));
    // Both sides are squared distances, which saves the root; a limit of 0.04 would mean 0.2
    // units.
    if (Engine::Math::SqrMagnitude(t.position() - target->position()) < PullArrivalSqrDistance) {
        MovePlayerToVehicle = false;
        t.SetPosition(target->position());
        t.SetRotation(target->rotation());
        if (Engine::NavMeshAgent* navigation = hero->agent.get()) navigation->SetEnabled(false);
    }
}

// --- the pose tweak ------------------------------------------------------------------------------------------

void PlayerInteractionsManager::TweakStep() {
    Game::Player* hero = Player();
    AnimationController* anim = AnimOf(hero);
    if (!anim || !anim->tweakStart) return;
    // A running state machine would write its own pose over the blended bones.
    if (Engine::Animator* machine = anim->MainAnimator.get()) machine->SetEnabled(false);
    // The test precedes the addition, so the blend ends on the call after the limit is passed.
    // With a limit of 1 and steps of 0.25, the fifth call brings the timer to 1.25 and the sixth
    // ends it. That last call still blends once more below.
    if (tweakTimer > tweakTimeOut) {
        anim->tweakStart = false;
        tweakTimer = 0.f;
        sitInVehicle = true;
    } else {
        tweakTimer += Engine::Time::deltaTime();
    }
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    Engine::Transform* hips = CharacterHips();
    Engine::Transform* driver = DriverHips();
    if (!vehicle || !hips || !driver) return;
    // The vehicle sets the share of the remaining difference closed per step; 1 or more takes the
    // driver's pose at once.
    TweakingTic = vehicle->SitPositionLerpTic();
    MoveCharacterToSitPosition(*hips, *driver, TweakingTic);
    TweakingSkeleton(*hips, *driver, TweakingTic);
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(Engine::Transform& character, const Engine::Transform& sample,
                                                           float tic) {
    // The hips leave the hero's skeleton for the driver's parent node; ResetCharacterHipsParent
    // puts them back. The test avoids re-parenting on each step.
    if (character.parent() != sample.parent()) character.SetParent(sample.parent());
    if (tic >= 1.f) {
        character.SetPosition(sample.position());
        character.SetRotation(sample.rotation());
        return;
    }
    // Starts from the current position, so steps compound: with a tic of 0.25 a gap of 1 becomes
    // 0.75, then 0.5625.
    character.SetPosition(Engine::Math::Lerp(character.position(), sample.position(), tic));
    character.SetRotation(Engine::Math::Slerp(character.rotation(), sample.rotation(), tic));
}

void PlayerInteractionsManager::TweakingSkeleton(Engine::Transform& character, const Engine::Transform& sample,
                                                 float tic) {
    // Only rotations are copied, so the hero keeps his own bone lengths. A bone is turned before
    // its children, because turning it carries them along and would spoil rotations already set.
    character.SetRotation(tic >= 1.f ? sample.rotation() : Engine::Math::Slerp(character.rotation(), sample.rotation(), tic));
    for (int i = 0; i < character.childCount(); ++i) {
        Engine::Transform* child = character.GetChild(i);
        if (!child) continue;
        for (int j = 0; j < sample.childCount(); ++j) {
            const Engine::Transform* counterpart = sample.GetChild(j);
            // Bones are paired by name among the children of an already paired bone, and the first
            // match wins. A child without a counterpart is left alone with its whole subtree.
            if (counterpart && counterpart->gameObject().name() == child->gameObject().name()) {
                TweakingSkeleton(*child, *counterpart, tic);
                break;
            }
        }
    }
    const Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    // Other vehicles count him as seated from the first blending step; on two-wheelers that waits
    // until TweakStep's timer runs out.
    if (!vehicle || !IsTwoWheeler(vehicle->GetVehicleType())) sitInVehicle = true;
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    if (AnimationController* anim = AnimOf(Player())) anim->tweakStart = false;
}

// Also records the driver's skeleton root, or null, which SwitchSkeletons relies on later. The
// hips are sought under both spellings, and null means the pose can't be blended.
Engine::Transform* PlayerInteractionsManager::GetDriverHips(Vehicle::IDrivableVehicle& vehicle) {
    Engine::Transform* root = vehicle.DriverSkeletonRoot();
    skeletonInVehicle = root ? &root->gameObject() : nullptr;
    if (!root) return nullptr;
    // The driver skeletons name their hips as the hero's model does.
    if (Engine::Transform* hips = root->Find("hips")) return hips;
    return root->Find("Hips");
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (GameManager::ShowDebugs) Engine::Log::Info("选择角色骨骼", gameObject().name());
    Game::Player* hero = Player();
    Engine::Transform* skeleton = SkeletonOfCharacter();
    if (!hero || !skeleton) return;
    if (on) {
        Engine::Transform* inVehicleRoot = SkeletonInVehicle();
        Engine::Transform* parent = inVehicleRoot ? inVehicleRoot->parent() : nullptr;
        // Without a driver skeleton that has a parent there is no place to hand over to, so
        // nothing changes.
        if (!parent) return;
        skeleton->SetParent(parent);
        // Re-parented twice so it comes after the hero's skeleton in the child order.
        inVehicleRoot->SetParent(&transform());
        inVehicleRoot->SetParent(parent);
        // The animator above the skeletons has to look its bones up again now that the hierarchy
        // has changed.
        if (isAnimatorRebind)
            if (auto* machine = parent->gameObject().GetComponentInParent<Engine::Animator>()) machine->Rebind();
        return;
    }
    Engine::SceneObject* model = hero->rootModel.get();
    // The skeleton root is the model itself when the hips hang directly under it, and a node can't
    // be its own parent.
    if (model && skeleton != &model->transform()) skeleton->SetParent(&model->transform());
    if (!isAnimatorRebind) return;
    // The hero's state machine keeps its bones and their rest pose: binding it again now would take the
    // seated pose for the rest pose. It plays the get-out from where it is.
    skeleton->SetLocalPosition(Engine::Vector3(0.f));
    skeleton->SetLocalRotation(Engine::Math::Identity());
}

void PlayerInteractionsManager::ResetCharacterHipsParent() {
    if (GameManager::ShowDebugs) Engine::Log::Info("重新设置父对象", gameObject().name());
    Engine::Transform* hips = CharacterHips();
    Engine::Transform* skeleton = SkeletonOfCharacter();
    // When the hips stand in for the skeleton root the two are one node, which must not be
    // parented to itself.
    if (hips && skeleton && hips != skeleton && hips->parent() != skeleton) hips->SetParent(skeleton);
}

// --- helpers -------------------------------------------------------------------------------------------------

void PlayerInteractionsManager::RadioOn(Vehicle::IDrivableVehicle&) {
    if (Vehicle::IRadioManager* radio = Vehicle::IRadioManager::Instance()) radio->EnableRadio();
}

void PlayerInteractionsManager::RadioOff(Vehicle::IDrivableVehicle& vehicle) {
    // The radio test is made here, whereas for RadioOn the caller makes it.
    if (!vehicle.ModelHasRadio()) return;
    if (Vehicle::IRadioManager* radio = Vehicle::IRadioManager::Instance()) radio->DisableRadio();
}

void PlayerInteractionsManager::LogSitInCar(Vehicle::IDrivableVehicle& vehicle) {
    // Instance() yields a reference that can't be tested for null, so existence is asked first.
    if (GlobalComponent::InGameLogManager::InstanceExists())
        GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::SitInCar,
                                                                        vehicle.ModelName());
}

void PlayerInteractionsManager::SetMiniMapTarget(Engine::SceneObject* target) {
    if (MiniMap* map = MiniMap::Instance()) map->SetTarget(target);
}

void PlayerInteractionsManager::RefreshQuestArrow() {
    if (IQwestArrow* arrow = IQwestArrow::Instance()) arrow->RefreshQwestArrow();
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    const Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    return vehicle && vehicle->GetVehicleType() == VehicleType::Motorbike;
}

// Getting out waits until the pull and the pose blend are both over, or they would go on moving a
// hero who is leaving. A hero without an animation controller is not held back by the blend test.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    const AnimationController* anim = AnimOf(Player());
    return LastDrivableVehicle && !(anim && anim->tweakStart) && inVehicle && !MovePlayerToVehicle;
}

} // namespace Game
