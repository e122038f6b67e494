#pragma once
// The detection scene: a timed progress bar that marks the detection as done and returns to the menu.
#include <map>
#include <string>
#include <vector>

#include "core/startup/FrontEndLinks.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class PerformanceTest;

class PerformanceDetecting : public Engine::Component {
    VANTAGE_COMPONENT("PerformanceDetecting")
public:
    // Length of the timed progress, and the time left at which it is cut short.
    static constexpr float kDetectingSeconds = 5.f;
    static constexpr float kCutOffSeconds = 1.f;
    static constexpr float kPollSeconds = 0.01f;

    struct TestGroup {
        std::string Name;
        std::vector<Engine::Ref<PerformanceTest>> PerformanceTests;
    };

    // Score thresholds of the quality levels; the timed flow does not consult them.
    float ResultToUltraQuality = 95.f;
    float ResultToHighQuality = 70.f;
    float ResultToMidQuality = 50.f;
    float ResultToLowQuality = 20.f;
    // Least system memory, in megabytes, for MinimumRequirements.
    float MinRam = 600.f;
    Engine::Ref<Engine::SceneObject> ResultPanel;
    Engine::Ref<DelayedSceneLoad> MainMenuLoader;
    Engine::Ref<DelayedSceneLoad> BonusGameLoader;
    Engine::Ref<Engine::Image> ProgressBar;
    Engine::Ref<Engine::Text> ProgressText;
    bool IsDebug = false;

    float detectingTime = 0.f;
    int index = 0;
    std::map<const PerformanceTest*, float> testResults;
    bool testEnd = false;
    bool startTesting = false;
    bool isLoad = false;

    template <class B> static void Describe(B& t) {
        t.Field("ResultToUltraQuality", &PerformanceDetecting::ResultToUltraQuality);
        t.Field("ResultToHighQuality", &PerformanceDetecting::ResultToHighQuality);
        t.Field("ResultToMidQuality", &PerformanceDetecting::ResultToMidQuality);
        t.Field("ResultToLowQuality", &PerformanceDetecting::ResultToLowQuality);
        t.Field("MinRam", &PerformanceDetecting::MinRam);
        t.Field("ResultPanel", &PerformanceDetecting::ResultPanel);
        t.Field("MainMenuLoader", &PerformanceDetecting::MainMenuLoader);
        t.Field("BonusGameLoader", &PerformanceDetecting::BonusGameLoader);
        t.Field("ProgressBar", &PerformanceDetecting::ProgressBar);
        t.Field("ProgressText", &PerformanceDetecting::ProgressText);
        t.Field("IsDebug", &PerformanceDetecting::IsDebug);
        t.Operation("PlayAnyway", &PerformanceDetecting::PlayAnyway);
        t.Operation("PlayBonusGame", &PerformanceDetecting::PlayBonusGame);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    // Result-panel buttons.
    void PlayAnyway();
    void PlayBonusGame();
    // True when the device has less system memory than MinRam.
    bool MinimumRequirements() const;

private:
    Engine::Routine WaitForTimeout();
    void Conclude();
    void HideResultPanel();
};

} // namespace Game
