/*
 * Builds the world in which kill combos are tested on top of the hero rig. A kill goes in through
 * the entity registry, the combo manager reads the current weapon and the victim, and what it
 * reports through its two events is stored in order in two vectors that tests index by kill. Time
 * moves on only when a test passes it, so several kills made in a row share one moment of the
 * combo window.
 */
#pragma once
// The hero rig with a weapon controller whose current weapon the test picks, a combo manager with its
// meter widgets, and victims the test kills through the entity registry's kill event.
#include <string>
#include <vector>

#include "combat/ExplodableVehicle.h"
#include "combat/MeleeWeapon.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponController.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/SpecialWeaponComboController.h"
#include "core/Settings.h"
#include "engine/persist/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "npc/EntityManager.h"
#include "tests/character/player/HeroFixture.h"

namespace ComboTest {

using Game::ComboInfo;
using Game::Weapons::WeaponNameList;

// A hit entity that also counts as an explodable vehicle. It has no body to throw, so it serves
// only as a victim of vehicle kind.
struct TestVehicleStatus : Game::HitEntity, Game::Weapons::IExplodableVehicle {
    VANTAGE_COMPONENT("ComboTestVehicleStatus")
public:
    Engine::Rigidbody* ThrownBody() override { return nullptr; }
    bool IsHeavyVehicle() const override { return false; }
};

class ComboWorld : public PlayerTest::HeroRig {
public:
    // The object stays inactive until the widgets and the window are set and both subscriptions
    // are made, so the manager starts with its final values and none of its reports is missed.
    // Without the meter its three widget pointers are left unassigned.
    explicit ComboWorld(bool withMeter = true) {
        Game::Settings().SetString("lang", "en");
        weapons = hero->gameObject().AddComponent<Game::WeaponController>();
        Engine::SceneObject* m = w.Create("Combos");
        m->SetActive(false);
        combos = m->AddComponent<Game::ComboManager>();
        // With the automatic window off, the 18 seconds hold whatever pedestrian count is stored.
        combos->AutoCalculateMaxTime = false;
        combos->MaxTimeBetweenKills = 18.f;
        if (withMeter) {
            Engine::SceneObject* panel = w.Create("ComboMeter");
            text = w.Create("Text", panel)->AddComponent<Engine::Text>();
            slider = w.Create("Slider", panel)->AddComponent<Engine::Slider>();
            combos->ComboPanel = panel;
            combos->ComboMeterText = text;
            combos->ComboMeterSlider = slider;
        }
        overall = combos->OverallComboEvent.Subscribe([this](const ComboInfo& i) { overallSeen.push_back(i); });
        weaponSeen = combos->WeaponComboEvent.Subscribe([this](const ComboInfo& i) { weaponInfos.push_back(i); });
        m->SetActive(true);
        w.Step(1);
    }

    // A weapon of the given identity, put in the hero's hand.
    Game::Weapons::Weapon* Hold(WeaponNameList name, bool melee = false) {
        // Each call adds a new object under the hero; a weapon held earlier stays there but is no
        // longer the current one.
        Engine::SceneObject* o = w.Create(std::string(Game::WeaponNameOf(name)), &hero->gameObject());
        Game::Weapons::Weapon* weapon = melee ? static_cast<Game::Weapons::Weapon*>(o->AddComponent<Game::Weapons::MeleeWeapon>())
                                              : o->AddComponent<Game::Weapons::RangedWeapon>();
        weapon->WeaponNameInList = name;
        weapons->CurrentWeapon = weapon;
        return weapon;
    }
    Game::HitEntity* Victim(const char* name = "Victim") {
        auto* e = w.Create(name)->AddComponent<Game::HitEntity>();
        e->ExperienceForAKill = 15.f;
        return e;
    }
    void Kill(Game::HitEntity* victim) { Game::EntityManager::Instance().PlayerKillEvent(victim); }
    // Frames of game time.
    void Pass(float seconds) { w.Step(static_cast<int>(seconds * 60.f + 0.5f)); }

    Game::WeaponController* weapons = nullptr;
    Game::ComboManager* combos = nullptr;
    Engine::Text* text = nullptr;
    Engine::Slider* slider = nullptr;
    std::vector<ComboInfo> overallSeen;
    std::vector<ComboInfo> weaponInfos;
    Engine::Subscription overall;
    Engine::Subscription weaponSeen;
};

} // namespace ComboTest
