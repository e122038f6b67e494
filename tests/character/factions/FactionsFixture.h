/*
 * Builds the world the faction tests run in: a pool, sliders and, on request, managers over a
 * given table and people of a given faction. The profile and settings are global, so both the
 * constructor and the destructor wipe them. AddManager may be called again in the same world,
 * which lets a test save through one manager and load through the next.
 */
#pragma once
// A faction manager over a small table, with the two police sliders, on a world with a fresh profile.
#include <gtest/gtest.h>

#include <vector>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "core/Settings.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "tests/support/Harness.h"

namespace FactionsTest {

using Game::Faction;
using Game::Relations;

// This state outlives the world of a test; left alone, standings stored by one test would load
// into the next.
inline void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
}

struct FactionsWorld {
    FactionsWorld() {
        Game::RegisterProfileTypes();
        ForgetProfile();
        pool = w.Create("Pool")->AddComponent<Game::PoolManager>();
        stars = w.Create("Stars")->AddComponent<Engine::Slider>();
        points = w.Create("Points")->AddComponent<Engine::Slider>();
    }
    // The writer has to finish before the state is reset. The profile is forgotten last, so that
    // anything stored while the scene empties goes with it.
    ~FactionsWorld() {
        Game::BaseProfile::WaitForWriter();
        w.scene().Clear();
        ForgetProfile();
    }

    // The manager is created over the table: its set-up reads the profile and adds the defaults.
    Game::FactionsManager* AddManager(std::vector<Game::NpcRelations> pairs = DefaultPairs(),
                                      std::vector<Game::PlayerRelations> defaults = DefaultStandings()) {
        Engine::SceneObject* o = w.Create("Factions");
        // Kept inactive while it is filled, since set-up would otherwise run over empty lists and
        // without sliders.
        o->SetActive(false);
        auto* m = o->AddComponent<Game::FactionsManager>();
        m->NpcRelationsList = std::move(pairs);
        m->PlayerDefaultRelations = std::move(defaults);
        m->CopRelationSlider = stars;
        m->CopRelationSubSlider = points;
        o->SetActive(true);
        return m;
    }

    // The order counts: a test changes the Gang-Police pair through its index, 2.
    static std::vector<Game::NpcRelations> DefaultPairs() {
        return {{Faction::Civilian, Faction::Police, Relations::Friendly},
                {Faction::Police, Faction::Police, Relations::Friendly},
                {Faction::Gang, Faction::Police, Relations::Hostile},
                {Faction::Military, Faction::Police, Relations::Friendly}};
    }
    static std::vector<Game::PlayerRelations> DefaultStandings() {
        return {{Faction::Police, 0.f}, {Faction::Civilian, 0.f}, {Faction::Gang, -10.f}, {Faction::Military, 0.f}};
    }

    // A pooled person of the faction, handed out.
    Game::HitEntity* Person(Faction faction) {
        // One template serves every faction, so a returned person can be handed out again as
        // someone else; the faction is therefore set after leaving the pool.
        if (!personTemplate)
            personTemplate = w.templates().Add("test/Person", [](Engine::SceneObject& root) {
                root.AddComponent<Game::HitEntity>();
            });
        Engine::SceneObject* o = pool->GetFromPool(*personTemplate);
        auto* person = o->GetComponent<Game::HitEntity>();
        person->Faction = faction;
        return person;
    }

    // Game time passing in physics steps, so the manager's slow timer runs.
    void Wait(float seconds) { w.StepPhysics(static_cast<int>(seconds / Engine::Clock::kDefaultFixedStep + 0.5f)); }

    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Engine::Slider* stars = nullptr;
    Engine::Slider* points = nullptr;
    Engine::SceneObject* personTemplate = nullptr;
};

} // namespace FactionsTest
