#pragma once
// Wires a hero model into the scene: the managers follow it and the on-screen controls are set up for
// what it can do: the default hero's HUD references handed over, the rope and flight buttons shown as the
// model allows, and the transformation or get-in/get-out buttons of the HUD and of each vehicle kind's
// control panel the scene has. The upgrade panels and the model swaps join when those exist.
#include <array>

#include "ui/controls/ControlsType.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PlayerSetuperHelper;

class PlayerSetuper {
public:
    static constexpr std::array<ControlsType, 5> allControlsPanels{
        ControlsType::Moto, ControlsType::Car, ControlsType::Copter, ControlsType::Mech, ControlsType::Tank};
    static constexpr const char* kTransformationButtonPath =
        "Canvas/Game/Controls/Character/OnGroundControls/Transformation";
    static constexpr const char* kGetInButtonPath = "Canvas/Game/Controls/Character/OnGroundControls/GetInButton";

    // uiRoot none: the in-level HUD of the scene, if any.
    static void SetUpManagers(const PlayerSetuperHelper& helper, Engine::SceneObject* uiRoot);
    static void SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper,
                        Engine::SceneObject* uiRoot);
};

} // namespace Game
