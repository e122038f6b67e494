#pragma once
// Test tool: kills the hero from a key in every build, or from a button shown only in development builds.
#include "engine/input/KeyCode.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PlayerKiller : public Engine::Component {
    VANTAGE_COMPONENT("PlayerKiller")
public:
    Engine::Ref<Engine::SceneObject> KillButton;
    Engine::KeyCode KillKey = Engine::KeyCode::KeypadMinus;

    void OnCreate() override;
    void OnFrame() override;

    // Shows the button exactly in a development build; creation applies this build's flag.
    void ShowKillButtonFor(bool developmentBuild);
    void KillPlayer();

    template <class B> static void Describe(B& t) {
        t.Field("KillButton", &PlayerKiller::KillButton);
        t.Field("KillKey", &PlayerKiller::KillKey);
        t.Operation("KillPlayer", &PlayerKiller::KillPlayer);
    }
};

} // namespace Game
