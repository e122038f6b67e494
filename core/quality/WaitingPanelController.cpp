/*
 * Shows a waiting panel, runs a piece of slow work shortly afterwards and hides the panel again by
 * frame number. StartWaiting sets the deadline and starts a routine for the work; OnAfterFrame
 * watches the deadline independently of that routine.
 */
#include "core/quality/WaitingPanelController.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

WaitingPanelController::~WaitingPanelController() {
    if (instance_ == this) instance_ = nullptr;
}

WaitingPanelController* WaitingPanelController::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<WaitingPanelController>();
    return instance_;
}

void WaitingPanelController::OnCreate() {
    if (!instance_) instance_ = this;
}

void WaitingPanelController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    ShowPanel(true);
    // A deadline, not a countdown: started on frame 100, it holds 110 and the panel goes at the
    // end of frame 110. A second call before then moves the deadline later but does not cancel the
    // first callback.
    timer = static_cast<float>(Engine::Time::frameCount() + PanelFrames);
    StartRoutine(RunAfterTwoFrames(std::move(callback)));
}

// Takes the callback by value so that it lives in the coroutine's own frame across both waits,
// after StartWaiting has returned.
Engine::Routine WaitingPanelController::RunAfterTwoFrames(std::function<void()> callback) {
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    if (callback) callback();
}

void WaitingPanelController::OnAfterFrame() {
    if (timer != 0.f && timer <= static_cast<float>(Engine::Time::frameCount())) {
        ShowPanel(false);
        timer = 0.f;
    }
}

void WaitingPanelController::ShowPanel(bool show) {
    if (Engine::SceneObject* panel = PanelWaiting.get()) panel->SetActive(show);
}

} // namespace Game
