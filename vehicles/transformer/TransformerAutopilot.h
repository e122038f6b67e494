#pragma once
// The autopilot of a hostile robot car. It chases like the police autopilot, but where the police let an
// officer out, this one turns the whole car into the robot it hides, which then goes for the hero; the
// transformer count is handed from the car to the robot.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/Autopilot.h"

namespace Game::Vehicle {

class TransformerAutopilot : public Autopilot {
    VANTAGE_COMPONENT("TransformerAutopilot")
public:
    // The robot that came out of the car; stays set until the next drop.
    Engine::SceneObject* Robot() const { return transformer.get(); }

    void DropPassangers() override;
    void DropedCopKillEvent() override { DriverWasKilled = true; }
    void ChangeDropedCopKillEvent() override { copDeath.Unsubscribe(); }

    template <class B> static void Describe(B& t) { Autopilot::Describe(t); }

private:
    Engine::Ref<Engine::SceneObject> transformer;
};

} // namespace Game::Vehicle
