#pragma once
// The object that lets a fallen body get up again. For now only its start, which the body calls when it
// falls; the rest check and the get-up blend come with the wake-up logic.
#include "character/body/Defence.h"
#include "character/body/Faction.h"
#include "character/body/RagdollState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RagdollWakeUper : public Engine::Component {
    VANTAGE_COMPONENT("RagdollWakeUper")
public:
    virtual void Init(Engine::SceneObject& originalBody, float maxHealth, float currentHealth,
                      const Game::Defence& defence, Game::Faction faction) {
        OriginalBody = &originalBody;
        MaxHealth = maxHealth;
        CurrentHealth = currentHealth;
        Defence = defence;
        Faction = faction;
    }

    Engine::Ref<Engine::SceneObject> OriginalBody;
    float MaxHealth = 0.f;
    float CurrentHealth = 0.f;
    Game::Defence Defence;
    Game::Faction Faction = Game::Faction::NoneFaction;
    RagdollState CurrentState = RagdollState::Ragdolled;

    // False holds a body playing its get-up down again; the get-up itself comes with the wake-up logic.
    void SetRagdollWakeUpStatus(bool wakeUp) {
        if (!wakeUp && CurrentState == RagdollState::Animated) CurrentState = RagdollState::Ragdolled;
    }

    template <class B> static void Describe(B&) {}
};

} // namespace Game
