/*
 * Shows a timed progress bar, then marks the detection as done and loads the menu. Physics steps
 * run detectingTime down from 5 s and set isLoad once 1 s or less is left; WaitForTimeout polls
 * that flag and calls Conclude. The two buttons leave by their own path: PlayAnyway also stores
 * the profile flag, while PlayBonusGame loads its scene without storing it.
 */
#include "core/startup/PerformanceDetecting.h"

#include "core/profile/BaseProfile.h"
#include "core/startup/DetectionFlag.h"
#include "core/startup/PercentText.h"
#include "core/startup/ProgressBarFill.h"
#include "core/startup/SystemMemory.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

void PerformanceDetecting::OnCreate() {
    MakeFill(ProgressBar.get());
}

void PerformanceDetecting::OnStart() {
    // Cleared before the routine starts; a leftover true would make it conclude at once.
    isLoad = false;
    index = 0;
    startTesting = true;
    StartRoutine(WaitForTimeout());
    detectingTime = kDetectingSeconds;
}

void PerformanceDetecting::OnPhysicsStep() {
    if (!startTesting || isLoad) return;
    detectingTime -= Engine::Time::fixedDeltaTime();
    Engine::Image* bar = ProgressBar.get();
    Engine::Text* label = ProgressText.get();
    if (detectingTime <= kCutOffSeconds) {
        // The bar steps back from 79% to 75%: the loader continues it from 76%.
        if (label) label->text = "75%";
        if (bar) bar->fillAmount = 0.75f;
        isLoad = true;
        return;
    }
    // With 2.5 s left this is 0.5, shown as 50%; the cut-off keeps it below 0.8.
    const float done = 1.f - detectingTime / kDetectingSeconds;
    if (bar) bar->fillAmount = done;
    if (label) label->text = PercentText::Whole(static_cast<int>(done * 100.f));
}

Engine::Routine PerformanceDetecting::WaitForTimeout() {
    while (!isLoad)
        co_await Engine::WaitSeconds{kPollSeconds};
    Conclude();
}

void PerformanceDetecting::Conclude() {
    detectingTime = 0.f;
    testEnd = true;
    Engine::Log::Info("动画完成，开始加载");
    BaseProfile::StoreValue(true, DetectionFlag::Key());
    HideResultPanel();
    if (DelayedSceneLoad* loader = MainMenuLoader.get()) loader->Load();
}

void PerformanceDetecting::HideResultPanel() {
    if (Engine::SceneObject* panel = ResultPanel.get()) panel->SetActive(false);
}

void PerformanceDetecting::PlayAnyway() {
    HideResultPanel();
    BaseProfile::StoreValue(true, DetectionFlag::Key());
    if (DelayedSceneLoad* loader = MainMenuLoader.get()) loader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    HideResultPanel();
    if (DelayedSceneLoad* loader = BonusGameLoader.get()) loader->Load();
}

bool PerformanceDetecting::MinimumRequirements() const {
    // Megabytes gives 0 when the size is unknown, which counts as too little memory at the default
    // MinRam.
    return static_cast<float>(SystemMemory::Megabytes()) < MinRam;
}

} // namespace Game
