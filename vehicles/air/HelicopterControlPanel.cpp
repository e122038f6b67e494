#include "vehicles/air/HelicopterControlPanel.h"

#include <stdexcept>

namespace Game::Vehicle {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (Engine::SceneObject* o = part.get()) o->SetActive(shown);
}

} // namespace

HelicopterControlPanel::~HelicopterControlPanel() {
    if (instance_ == this) instance_ = nullptr;
}

HelicopterControlPanel& HelicopterControlPanel::Instance() {
    if (!instance_) throw std::logic_error(kNotInitializedError);
    return *instance_;
}

void HelicopterControlPanel::OnCreate() {
    instance_ = this;
}

void HelicopterControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = StartRoutine(DefferedGetOutButtonActivate());
}

void HelicopterControlPanel::OnClose() {
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = {};
    SetComponentActiveStatus(false);
}

Engine::Routine HelicopterControlPanel::DefferedGetOutButtonActivate() {
    co_await Engine::WaitSeconds{GetInAnimationLength};
    getOutRoutine = {};
    Show(GetOutButton, true);
}

void HelicopterControlPanel::SetComponentActiveStatus(bool status) {
    Show(AimJoystick, false);
    Show(GetOutButton, false);
    Show(RotatePad, status);
    Show(MoveJoystick, status);
}

} // namespace Game::Vehicle
