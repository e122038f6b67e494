#pragma once
// A trailed effect on an object that plays and stops on events rather than by a caller: the base keeps the
// effect's lifetime with its object, the pool and the effects manager; a kind says which events drive it.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"

namespace Game::Weapons {

class TriggerableVFX : public Engine::Component {
    VANTAGE_COMPONENT("TriggerableVFX")
public:
    std::string VisualEffect = "None";

    bool IsInitialized() const { return initialized; }
    void StartVFX();
    void StopVFX();

    virtual void Initialization();
    virtual void Deinitialization();
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

    void OnStart() override { Initialization(); }
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("VisualEffect", &TriggerableVFX::VisualEffect);
        t.Operation("StartVFX", &TriggerableVFX::StartVFX);
        t.Operation("StopVFX", &TriggerableVFX::StopVFX);
    }

protected:
    // The stop that initialisation makes; a kind may keep an effect its event already asks for.
    virtual void StopOnInitialization() { StopVFX(); }

private:
    // Stands in the manager's deinitialisation list, so that this one can be found there again.
    struct DeinitAction {
        TriggerableVFX* self;
        void operator()() const { self->Deinitialization(); }
    };

    bool initialized = false;
};

// The flames of a rocket suit: burning while the hero flies.
class VFXTriggerableOnFly : public TriggerableVFX {
    VANTAGE_COMPONENT("VFXTriggerableOnFly")
public:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

    template <class B> static void Describe(B& t) { TriggerableVFX::Describe(t); }

protected:
    void StopOnInitialization() override;

private:
    Engine::Subscription flyStarted, flyStopped, heroDisabled, heroEnabled;
};

} // namespace Game::Weapons
