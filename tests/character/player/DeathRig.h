/*
 * Builds a world in which a death can run from the fatal hit to its report, with short helpers to
 * cause it, let time pass and read the outcome. Kill strikes the hero through OnHit,
 * PlayerDieManager then drives the menu, the black image, the text, the money and the log, and the
 * journal hears the cause through the event bus. Profile, settings and localization are static
 * state, so they are cleared around the life of the world. Managers that need their fields at
 * start are added to inactive objects, filled in and only then activated.
 */
#pragma once
// The hero of HeroRig with the real death sequence around him: a HUD with the black screen, the
// message text and two menu panels (the game's and the death panel), the hospital, the police point
// and two ports, the faction table, the player's money, the message log and the event bus with an
// achievement that writes down every death it hears of.
#include <string>
#include <vector>

#include "character/factions/FactionsManager.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "engine/ui/Canvas.h"
#include "npc/EntityManager.h"
#include "progression/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "tests/character/player/HeroFixture.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/log/InGameLogManager.h"
#include "ui/menu/MenuPanelManager.h"

namespace PlayerTest {

using DethType = Game::SuicideAchievment::DethType;

// Keeps the causes in the order they are reported, repeats included, so a test can notice a late,
// missing or doubled report.
struct DeathJournal : Game::IEvent {
    std::vector<DethType> deaths;
    void PlayerDeadEvent(DethType type) override { deaths.push_back(type); }
};

// Dropping the instance together with the change keeps an already chosen language from outliving
// it, so a test may also switch after the rig is built.
inline void UseLanguage(const char* code) {
    Game::LocalizationManager::ResetInstance();
    Game::Settings().SetString("lang", code);
}

inline void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
    Game::LocalizationManager::ResetInstance();
}

// A profile forgotten before the hero is built and after the world has gone.
struct FreshProfile {
    // The language comes last because ForgetProfile resets the settings it is stored in.
    FreshProfile() {
        Game::RegisterProfileTypes();
        ForgetProfile();
        UseLanguage("en");
    }
    ~FreshProfile() { ForgetProfile(); }
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// profile is clean before HeroRig makes the hero and is cleared again only after HeroRig's world
// is gone.
struct DeathRig : FreshProfile, HeroRig {
    static constexpr const char* kMessage = "You fell in the city"; // 20 letters
    static constexpr const char* kMessageZh = "你倒下了";

    DeathRig() : HeroRig(false) {
        Engine::SceneObject* hud = w.Create("HUD");
        hud->AddComponent<Engine::RectTransform>();
        hud->AddComponent<Engine::Canvas>();
        gamePanel = Panel("GamePanel", hud);
        deadPanel = Panel("DeadPanel", hud);
        black = w.Create("BlackScreen", &deadPanel->gameObject())->AddComponent<Engine::Image>();
        black->color = Engine::Color(0, 0, 0, 0);
        // The text hangs on the HUD and not on the death panel, since the message is still being
        // typed when the game's panel is back.
        message = w.Create("DeadMessage", hud)->AddComponent<Engine::Text>();
        Engine::SceneObject* m = w.Create("MenuManager");
        // The object stays inactive until FirstOpen is set, so the manager does not start without
        // its first panel. The log, the factions and the die manager are set up the same way.
        m->SetActive(false);
        menu = m->AddComponent<Game::MenuPanelManager>();
        menu->FirstOpen = gamePanel;
        m->SetActive(true);

        Engine::SceneObject* lines = w.templates().Add("ui/TestDeathLogLine", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<Engine::Text>();
        });
        Engine::SceneObject* l = w.Create("Log");
        l->SetActive(false);
        log = l->AddComponent<Game::GlobalComponent::InGameLogManager>();
        log->TextSample = lines->GetComponent<Engine::Text>();
        log->InGameLogPanel = w.Create("LogPanel", hud);
        log->InGameLogPanel->AddComponent<Engine::RectTransform>();
        log->StartTextPosition = w.Create("LogStart", hud)->AddComponent<Engine::RectTransform>();
        log->MessageLifeTime = 10.f;
        l->SetActive(true);

        info = w.Create("PlayerInfo")->AddComponent<Game::PlayerInfoManager>();
        // A death that costs money leaves 3000 and a free one 5000. The charge of 2000 is not set
        // in this rig, nor is the fade speed; both are PlayerDieManager's defaults, and the tests'
        // numbers depend on them.
        Game::PlayerInfoManager::SetMoney(5000);

        Engine::SceneObject* f = w.Create("Factions");
        f->SetActive(false);
        factions = f->AddComponent<Game::FactionsManager>();
        factions->NpcRelationsList = {{Game::Faction::Civilian, Game::Faction::Police, Game::Relations::Friendly},
                                      {Game::Faction::Military, Game::Faction::Police, Game::Relations::Friendly}};
        f->SetActive(true);

        bus = w.Create("Events")->AddComponent<Game::GameEventManager>();
        bus->AddActiveAchievement(journal);

        hospital = Point("Hospital", {100, 0, 0});
        police = Point("Police", {0, 0, 100});
        northPort = Point("North Port", {0, 0, -50});
        southPort = Point("South Port", {0, 0, -150});

        Engine::SceneObject* d = w.Create("Deaths");
        d->SetActive(false);
        dies = d->AddComponent<Game::PlayerDieManager>();
        dies->Links.MenuManager = menu;
        dies->Links.DeadPanel = deadPanel;
        dies->Links.BlackScreen = black;
        dies->Links.DeadMessageText = message;
        // This is the alpha at which the screen counts as black, so the tests compare Black() with
        // 1.
        dies->BlackScreenLevel = 1.f;
        dies->DeadMessage = kMessage;
        dies->DeadMessage_zh = kMessageZh;
        dies->HospitalRessurectPoint = hospital;
        dies->PoliceRessurectPoint = police;
        // The order decides a tie: from z -100 both ports are 50 away and the first in the list,
        // the north one, is expected.
        dies->Ports = {northPort, southPort};
        d->SetActive(true);
        // One step lets the new components get through their first frame before a test kills the
        // hero.
        w.Step(1);
    }

    // The menu manager knows a panel by its Animator, so that is what is returned; the object's
    // name is what Open reports.
    Engine::Animator* Panel(const char* name, Engine::SceneObject* parent) {
        Engine::SceneObject* o = w.Create(name, parent);
        o->AddComponent<Engine::RectTransform>();
        return o->AddComponent<Engine::Animator>();
    }
    Engine::SceneObject* Point(const char* name, Vector3 at) {
        Engine::SceneObject* o = w.Create(name);
        o->transform().SetPosition(at);
        return o;
    }

    // Killed by that damage from that hand.
    void Kill(Game::DamageType type, Game::HitEntity* killer = nullptr) {
        // One hit has to be fatal, so the amount must stay above the hero's health. The type and
        // the killer passed here later decide the cause, the place of the respawn and the price.
        hero->OnHit(type, killer, 10000.f, Vector3(0.f), Vector3(0.f), 0.f, false);
    }
    Game::HitEntity* Someone(Game::Faction faction) {
        auto* e = w.Create("Someone")->AddComponent<Game::HitEntity>();
        e->Faction = faction;
        return e;
    }
    // Frames of 1/60 s, game and real time alike.
    void Frames(int n) { w.Step(n, 1.f / 60.f); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s gives 54 frames even if the
    // product lands a hair under 54, where a bare cast could lose one.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    float Black() const { return black->color.a; }
    std::string Open() const {
        const Engine::Animator* p = menu->GetCurrentPanel();
        // With no panel open the name is empty, so a comparison fails with a readable text instead
        // of following a null pointer.
        return p ? p->gameObject().name() : "";
    }
    // Matches a whole line, not a part of one, and skips empty slots in the list.
    bool LogShows(const std::string& text) const {
        for (const auto& line : log->ShowedMessages())
            if (line && line->text == text) return true;
        return false;
    }
    float Distance(const Engine::SceneObject* point) const {
        return Engine::Math::Distance(hero->transform().position(), point->transform().position());
    }

    // The pointers lead to objects owned by the world in HeroRig and are filled by the
    // constructor; they must not be used once the rig is gone.
    Engine::Animator* gamePanel = nullptr;
    Engine::Animator* deadPanel = nullptr;
    Engine::Image* black = nullptr;
    Engine::Text* message = nullptr;
    Game::MenuPanelManager* menu = nullptr;
    Game::GlobalComponent::InGameLogManager* log = nullptr;
    Game::PlayerInfoManager* info = nullptr;
    Game::FactionsManager* factions = nullptr;
    Game::GameEventManager* bus = nullptr;
    DeathJournal journal;
    Engine::SceneObject* hospital = nullptr;
    Engine::SceneObject* police = nullptr;
    Engine::SceneObject* northPort = nullptr;
    Engine::SceneObject* southPort = nullptr;
    Game::PlayerDieManager* dies = nullptr;
};

} // namespace PlayerTest
