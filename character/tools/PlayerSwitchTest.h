/*
 * Declares a component with two operations to bind, one that swaps the hero and one that resets
 * him, and a reference to the model to swap in.
 */
#pragma once
// Test tool: swaps the hero for another model and back.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PlayerSwitchTest : public Engine::Component {
    VANTAGE_COMPONENT("PlayerSwitchTest")
public:
    // Read anew at each StartTest, so a change takes effect at the next start; StopTest doesn't
    // use it.
    Engine::Ref<Engine::SceneObject> NewPlayerPref;
    bool testStart = false;
    bool testStop = false;

    void StartTest();
    void StopTest();

    template <class B> static void Describe(B& t) {
        t.Field("NewPlayerPref", &PlayerSwitchTest::NewPlayerPref);
        t.Field("testStart", &PlayerSwitchTest::testStart);
        t.Field("testStop", &PlayerSwitchTest::testStop);
        t.Operation("StartTest", &PlayerSwitchTest::StartTest);
        t.Operation("StopTest", &PlayerSwitchTest::StopTest);
    }
};

} // namespace Game
