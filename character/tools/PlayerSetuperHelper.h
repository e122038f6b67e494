/*
 * Carries settings and references without any behaviour of its own. Describe binds each field to a
 * name, and a reader can take the values from the public members.
 */
#pragma once
// A set-up record for one hero model, read by the player set-up tool.
#include <string>
#include <vector>

#include "camera/modes/CameraModeType.h"
#include "character/animation/AnimationController.h"
#include "character/player/Player.h"
#include "character/player/PlayerInitializer.h"
#include "combat/WeaponController.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "ui/controls/ControlsType.h"

namespace Game {

class PlayerSetuperHelper : public Engine::Component {
    VANTAGE_COMPONENT("PlayerSetuperHelper")
public:
    Engine::Ref<Game::Player> PlayerScript;
    // Here and in the next field the member has the same name as its type and hides it inside the
    // class, so the type has to be written with Game:: in front.
    Engine::Ref<Game::WeaponController> WeaponController;
    Engine::Ref<Game::AnimationController> AnimationController;
    Engine::Ref<PlayerInitializer> Initializer;
    CameraModes::Type CameraModeType = CameraModes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    std::vector<ControlsType> TransformationControlsPanels;

    // The names are plain strings apart from the members: renaming a member doesn't change the
    // name it is bound to, and a new field stays unbound until it gets a line here.
    template <class B> static void Describe(B& t) {
        t.Field("PlayerScript", &PlayerSetuperHelper::PlayerScript);
        t.Field("WeaponController", &PlayerSetuperHelper::WeaponController);
        t.Field("AnimationController", &PlayerSetuperHelper::AnimationController);
        t.Field("Initializer", &PlayerSetuperHelper::Initializer);
        t.Field("CameraModeType", &PlayerSetuperHelper::CameraModeType);
        t.Field("CollisionConfigName", &PlayerSetuperHelper::CollisionConfigName);
        t.Field("Rope", &PlayerSetuperHelper::Rope);
        t.Field("SuperFly", &PlayerSetuperHelper::SuperFly);
        t.Field("SuperKick", &PlayerSetuperHelper::SuperKick);
        t.Field("TransformationControlsPanels", &PlayerSetuperHelper::TransformationControlsPanels);
    }
};

} // namespace Game
