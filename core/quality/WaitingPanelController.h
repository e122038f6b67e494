#pragma once
// Covers the hitch of a quality switch: the waiting panel is drawn for two frames before the work runs
// and stays up for ten frames in all.
#include <functional>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Game {

class WaitingPanelController : public Engine::Component {
    VANTAGE_COMPONENT("WaitingPanelController")
public:
    static constexpr int PanelFrames = 10;

    Engine::Ref<Engine::SceneObject> PanelWaiting;
    // Frame number at which the panel goes away; 0 when idle.
    float timer = 0.f;

    ~WaitingPanelController() override;

    // The registered controller, else the first one in the scene (registered from then on), else none.
    static WaitingPanelController* Instance();

    void StartWaiting(std::function<void()> callback);

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("PanelWaiting", &WaitingPanelController::PanelWaiting);
    }

private:
    Engine::Routine RunAfterTwoFrames(std::function<void()> callback);
    void ShowPanel(bool show);

    static inline WaitingPanelController* instance_ = nullptr;
};

} // namespace Game
