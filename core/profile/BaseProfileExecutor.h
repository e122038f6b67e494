#pragma once
// Drives the save profile: loads it once per process and counts down to each background flush.
// Also flushes everything when the game quits or goes to the background.
#include "engine/scene/ComponentType.h"

namespace Game {

class BaseProfileExecutor : public Engine::Component {
    VANTAGE_COMPONENT("BaseProfileExecutor")
public:
    // Set once the profile has been loaded in this process.
    static inline bool awaken = false;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    bool loader_ = false; // the first executor, the one that saves at quit
};

} // namespace Game
