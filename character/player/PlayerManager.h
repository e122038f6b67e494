#pragma once
// Names the current hero. For now only what the body uses: the hero and the hero's one ragdoll; the
// hero switching and set-up come with the player work.
#include "character/player/Player.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

namespace Game {

class PlayerManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerManager")
public:
    Engine::Ref<Game::Player> Player;

    ~PlayerManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The stored manager, else the scene's one, kept; may be none.
    static PlayerManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<PlayerManager>();
        return instance_;
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // Made once, inactive, from the current hero's ragdoll template; none without either.
    Engine::SceneObject* PlayerRagdoll() {
        if (!playerRagdollInstance && Player && Player->Ragdoll)
            playerRagdollInstance = Engine::CopyInactive(scene(), *Player->Ragdoll);
        return playerRagdollInstance.get();
    }

    template <class B> static void Describe(B& t) { t.Field("Player", &PlayerManager::Player); }

private:
    static inline PlayerManager* instance_ = nullptr;
    Engine::Ref<Engine::SceneObject> playerRagdollInstance;
};

} // namespace Game
