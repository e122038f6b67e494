/*
 * Runs a police car's siren from the moment a driver is found until DeInit. Init sets the clip and
 * starts a delayed look-up; if that finds a driver, the sound, the mark routine and the light
 * timer begin. The driver's exit event leads back to DeInit, which also serves as the starting
 * state on creation.
 */
#include "vehicles/PoliceSiren.h"

#include "engine/time/Routine.h"
#include "vehicles/DummyDriver.h"

namespace Game::Vehicle {

void PoliceSiren::OnCreate() {
    // Built here and not in a constructor because the period comes from the ChangeLightTime field.
    slowUpdateProc.emplace([this] { ChangeLight(); }, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    // The clip is set on each Init, since DeInit clears it.
    if (SirenSound)
        if (Engine::AudioSource* source = SirenAudioSource.get()) source->clip = SirenSound;
    StartRoutine(InitDummyDriverLater());
}

Engine::Routine PoliceSiren::InitDummyDriverLater() {
    co_await Engine::WaitSeconds{DriverLookupDelay};
    InitDummyDriver();
}

void PoliceSiren::InitDummyDriver() {
    DummyDriver* driver = GetComponentInChildren<DummyDriver>();
    // Without a seated driver the siren stays off, and no second look-up is scheduled.
    if (!driver || !driver->HaveDriver()) return;
    currentDummyDriver = driver;
    driverExit = driver->DummyExitEvent.Subscribe([this] { DeInit(); }, this);
    if (Engine::AudioSource* source = SirenAudioSource.get()) {
        source->loop = true;
        source->Play();
    }
    StartRoutine(MarkRoutine());
    working = true;
}

void PoliceSiren::OnPhysicsStep() {
    if (working && slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    SetActive(RedLight, activeRedLight);
    SetActive(BlueLight, !activeRedLight);
}

// Swaps the marks every 15 frames, so a full red and blue cycle takes 30, or half a second at 60
// frames per second. The loop has no exit of its own; DeInit stops it through StopAllRoutines.
Engine::Routine PoliceSiren::MarkRoutine() {
    while (true) {
        activeRedMark = !activeRedMark;
        SetActive(RedMark, activeRedMark);
        SetActive(BlueMark, !activeRedMark);
        for (int i = 0; i < ChangeMarkerWaitingFrame; ++i) co_await Engine::EndOfFrame{};
    }
}

// Also cancels a driver look-up still waiting, so a car given back within 0.2 s never switches its siren on
// in the pool, nor on its next trip with somebody else's driver.
void PoliceSiren::DeInit() {
    if (Engine::AudioSource* source = SirenAudioSource.get()) {
        source->Stop();
        source->clip = nullptr;
    }
    SetActive(BlueLight, false);
    SetActive(RedLight, false);
    SetActive(RedMark, false);
    SetActive(BlueMark, false);
    working = false;
    currentDummyDriver = nullptr;
    driverExit.Unsubscribe();
    StopAllRoutines();
}

void PoliceSiren::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.get()) o->SetActive(active);
}

} // namespace Game::Vehicle
