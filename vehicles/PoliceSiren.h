#pragma once
// The siren of a police car: while an NPC drives it, the siren sounds, a red and a blue light take turns on
// the roof and a red and a blue mark on the minimap; all of it stops when the driver gets out or the car
// goes back to the pool.
#include <memory>
#include <optional>

#include "core/audio/AudioClipField.h"
#include "core/pool/IInitable.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class DummyDriver;

class PoliceSiren : public Engine::Component, public IInitable {
    VANTAGE_COMPONENT("PoliceSiren")
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;
    // The driver is looked for this long after the car leaves the pool, once the traffic has seated him.
    static constexpr float DriverLookupDelay = 0.2f;

    Engine::Ref<Engine::SceneObject> BlueLight;
    Engine::Ref<Engine::SceneObject> RedLight;
    Engine::Ref<Engine::SceneObject> BlueMark;
    Engine::Ref<Engine::SceneObject> RedMark;
    float ChangeLightTime = 0.5f;
    Engine::Ref<Engine::AudioSource> SirenAudioSource;
    std::shared_ptr<Engine::AudioClip> SirenSound;

    bool Working() const { return working; }
    bool ActiveRedLight() const { return activeRedLight; }
    bool ActiveRedMark() const { return activeRedMark; }
    DummyDriver* CurrentDummyDriver() const { return currentDummyDriver.get(); }

    void Init() override;
    void DeInit() override;
    void InitDummyDriver();

    void OnCreate() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("BlueLight", &PoliceSiren::BlueLight);
        t.Field("RedLight", &PoliceSiren::RedLight);
        t.Field("BlueMark", &PoliceSiren::BlueMark);
        t.Field("RedMark", &PoliceSiren::RedMark);
        t.Field("ChangeLightTime", &PoliceSiren::ChangeLightTime);
        t.Field("SirenAudioSource", &PoliceSiren::SirenAudioSource);
        t.Field("SirenSound", &PoliceSiren::SirenSound);
        t.Operation("InitDummyDriver", &PoliceSiren::InitDummyDriver);
        t.Operation("DeInit", &PoliceSiren::DeInit);
    }

private:
    Engine::Routine InitDummyDriverLater();
    Engine::Routine MarkRoutine();
    void ChangeLight();
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    std::optional<SlowUpdateProc> slowUpdateProc;
    Engine::Ref<DummyDriver> currentDummyDriver;
    Engine::Subscription driverExit;
};

} // namespace Game::Vehicle
