#pragma once
// The level rule's manager. For now the level-up event the hero listens to and experience earned, which
// goes to the player's values; levels and their rewards come with the progression work.
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "progression/PlayerInfoManager.h"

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

    // With the VIP bonus when asked; nothing without the player's values.
    void AddExperience(int experience, bool useVipMultipler) {
        if (PlayerInfoManager* info = PlayerInfoManager::Instance())
            info->ChangeInfoValue(PlayerInfoType::Experience, experience, useVipMultipler);
    }

    void OnCreate() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    static inline LevelManager* instance_ = nullptr;
};

} // namespace Game
