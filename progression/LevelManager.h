#pragma once
// The level rule's manager. For now only the level-up event the hero listens to; experience and levels
// come with the progression work.
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace Game {

class LevelManager : public Engine::Component {
    VANTAGE_COMPONENT("LevelManager")
public:
    Engine::Event<> OnLevelUpAction;

    ~LevelManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager; none before one is created.
    static LevelManager* Instance() { return instance_; }

    void OnCreate() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    static inline LevelManager* instance_ = nullptr;
};

} // namespace Game
