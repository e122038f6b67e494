/*
 * Reacts to colliders at the hero's trigger: one that enters may answer with a greeting, one that
 * stays is offered as a vehicle or a metro station. Both handlers search from the collider's
 * object up through its parents, so a collider on a child part still leads to its owner.
 */
#include "character/body/CharacterSensor.h"

#include "character/interaction/PlayerVehicleOffers.h"
#include "character/player/PlayerManager.h"
#include "npc/TalkingObjectService.h"
#include "vehicles/DrivableVehicleMarker.h"
#include "world/MetroService.h"

namespace Game {

namespace {

// The first component implementing T on the object or one of its parents.
template <class T> T* FindInParents(const Engine::SceneObject& object) {
    // The nearest object with a match wins, and within one object the component order decides;
    // null means the root was passed without a match.
    for (const Engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
}

} // namespace

void CharacterSensor::OnTriggerEnter(Engine::Collider& other) {
    if (ITalkingObject* talker = FindInParents<ITalkingObject>(other.gameObject()))
        if (talker->IsGreetingAvaible()) talker->TalkPhraseOfType(PhraseType::Greeting);
}

void CharacterSensor::OnTriggerStay(Engine::Collider& other) {
    IPlayerVehicleOffers* offers = IPlayerVehicleOffers::Instance();
    if (!offers) return;
    PlayerManager* players = PlayerManager::Instance();
    const Player* hero = players ? players->Player.get() : nullptr;

    if (Vehicle::IDrivableVehicle* vehicle = FindInParents<Vehicle::IDrivableVehicle>(other.gameObject())) {
        // While the hero is heading for a car, a vehicle in range is reported as an obstacle, not
        // as a new choice.
        if (hero && hero->MoveToCar)
            offers->AddObstacle(*vehicle);
        else
            offers->NewNearestVehicle(*vehicle);
    }
    // Only a hero known to be flying suppresses the offer; with no hero found the station is still
    // shown.
    if (IMetroStation* metro = FindInParents<IMetroStation>(other.gameObject()))
        if (!hero || hero->state != Player::MoveState::Fly) {
            offers->ShowGetInMetroButton();
            if (IMetroManager* manager = IMetroManager::Instance()) manager->SetCurrentMetro(metro);
        }
}

} // namespace Game
