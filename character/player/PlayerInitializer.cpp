/*
 * Completes the hero's four part references, then initialises the parts one after another.
 * Initialaize does all its look-ups before the first part is set up, and a part that is still
 * absent goes to MissingPart, which logs its name with the model's, so one gap does not stop the
 * parts after it.
 */
#include "character/player/PlayerInitializer.h"

#include "character/animation/AnimationController.h"
#include "character/body/SurfaceSensor.h"
#include "character/player/Player.h"
#include "combat/WeaponController.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

namespace {

void MissingPart(const Engine::Component& initializer, const char* part) {
    Engine::Log::Error(std::string("PlayerInitializer: no ") + part + " on the player model",
                       initializer.gameObject().name());
}

} // namespace

void PlayerInitializer::Initialaize() {
    // The look-ups run only for empty references, so a second run keeps the parts found by the
    // first and just initialises them again.
    if (!PlayerAm) PlayerAm = GetComponent<Game::AnimationController>();
    if (!PlayerWc) PlayerWc = GetComponent<Game::WeaponController>();
    if (!PlayerStatus) PlayerStatus = GetComponent<Game::Player>();
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Game::SurfaceSensor>(true);

    // A missing part is an authoring fault of the model: name it and set up the rest.
    if (Game::AnimationController* am = PlayerAm.get())
        am->Initialization();
    else
        MissingPart(*this, "AnimationController");
    if (Game::WeaponController* wc = PlayerWc.get())
        wc->Initialization();
    else
        MissingPart(*this, "WeaponController");
    if (Game::Player* player = PlayerStatus.get())
        player->Initialization(true);
    else
        MissingPart(*this, "Player");
    if (Game::SurfaceSensor* sensor = WaterSensor.get())
        sensor->Init();
    else
        MissingPart(*this, "SurfaceSensor");
}

} // namespace Game
