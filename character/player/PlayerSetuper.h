#pragma once
// Wires a hero model into the scene: the managers follow it, the upgrade screen takes its tabs, and the
// on-screen controls are set up for what it can do: the default hero's HUD references handed over, the
// rope and flight buttons shown as the model allows, and the transformation or get-in/get-out buttons of
// the HUD and of each vehicle kind's control panel the scene has. It also swaps a hero's visible model
// (keeping what the hands hold) and a transformer's transformation model.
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
    static constexpr const char* kRightHandPath = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
    static constexpr const char* kLeftHandPath = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

    // uiRoot none: the in-level HUD of the scene, if any.
    static void SetUpManagers(const PlayerSetuperHelper& helper, Engine::SceneObject* uiRoot);
    static void SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper,
                        Engine::SceneObject* uiRoot);
    // Returns the new model, made from its template in the old one's place; the weapon and hook
    // placeholders move over keeping their world placement, the animation follows the new model. The old
    // model is left for the caller. A missing placeholder or hand bone is an error naming it, and nothing
    // is changed.
    static Engine::SceneObject* SwitchModel(const PlayerSetuperHelper& helper, const Engine::SceneObject& newModel,
                                            Engine::SceneObject& oldModel);
    // The new model, made in the old one's place and switched off, plays the hero's transformation; the old
    // one is destroyed.
    static Engine::SceneObject* SwitchTransformationModel(const PlayerSetuperHelper& helper,
                                                          const Engine::SceneObject& newModel,
                                                          Engine::SceneObject& oldModel);
};

} // namespace Game
