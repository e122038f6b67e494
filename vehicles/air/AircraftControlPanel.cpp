#include "vehicles/air/AircraftControlPanel.h"

#include <stdexcept>

namespace Game::Vehicle {

AircraftControlPanel::~AircraftControlPanel() {
    if (instance_ == this) instance_ = nullptr;
}

AircraftControlPanel& AircraftControlPanel::Instance() {
    if (!instance_) throw std::logic_error(kNotInitializedError);
    return *instance_;
}

void AircraftControlPanel::OnCreate() {
    instance_ = this;
}

void AircraftControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = StartRoutine(DefferedGetOutButtonActivate());
}

void AircraftControlPanel::OnClose() {
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = {};
    SetComponentActiveStatus(false);
}

Engine::Routine AircraftControlPanel::DefferedGetOutButtonActivate() {
    co_await Engine::WaitSeconds{GetInAnimationLength};
    getOutRoutine = {};
    if (Engine::SceneObject* button = GetOutButton.get()) button->SetActive(true);
}

void AircraftControlPanel::SetComponentActiveStatus(bool status) {
    if (Engine::SceneObject* button = GetOutButton.get()) button->SetActive(false);
    if (Engine::SceneObject* stick = MoveJoystick.get()) stick->SetActive(status);
}

} // namespace Game::Vehicle
