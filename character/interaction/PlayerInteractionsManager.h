#pragma once
// The hero's relation to vehicles. For now only what the test tools use: the singleton and the hero;
// the vehicle choice and getting in and out come with the interaction work.
#include "character/player/PlayerManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Game {

class PlayerInteractionsManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerInteractionsManager")
public:
    ~PlayerInteractionsManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager, else the scene's first one, registered; may be none.
    static PlayerInteractionsManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<PlayerInteractionsManager>();
        return instance_;
    }

    // The player manager's current hero; none without one.
    Game::Player* Player() const {
        PlayerManager* pm = PlayerManager::Instance();
        return pm ? pm->Player.get() : nullptr;
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    static inline PlayerInteractionsManager* instance_ = nullptr;
};

} // namespace Game
