#pragma once
// What follows the hero's death: the vehicle buttons go, the police forget him, the death panel opens and
// the screen fades to black. Under the black screen the enemies around him go back to the pool, he is
// revived at a respawn point chosen by how he died (the nearest port after drowning, the police point
// after the police killed him, else the hospital) and pays for it, and the game fades back in while a
// death message is typed letter by letter and erased again. Then the death and its cause go to the
// game-event bus. It also keeps the special ragdolls bodies fall dead into, by damage type.
#include <optional>
#include <string>
#include <vector>

#include "character/body/DamageType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/SuicideAchievment.h"
#include "ui/menu/MenuPanelManager.h"

namespace Game {

class Player;

class PlayerDieManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerDieManager")
public:
    using DethType = SuicideAchievment::DethType;

    // Seconds of game time between the end of the message and the death report.
    static constexpr float DeadEventDelay = 2.f;
    // Metres around the place of death cleared of enemies.
    static constexpr float ClearAroundRadius = 160.f;
    // Money charged for a respawn without help.
    static constexpr int DeadCost = 2000;
    static constexpr float MoneyMessageDelay = 1.f;
    static constexpr float FadeOutDelay = 1.f;

    struct UILinks {
        Engine::Ref<Game::MenuPanelManager> MenuManager;
        Engine::Ref<Engine::Animator> DeadPanel;
        // Full-screen.
        Engine::Ref<Engine::Image> BlackScreen;
        Engine::Ref<Engine::Text> DeadMessageText;

        template <class B> static void Describe(B& t) {
            t.Field("MenuManager", &UILinks::MenuManager);
            t.Field("DeadPanel", &UILinks::DeadPanel);
            t.Field("BlackScreen", &UILinks::BlackScreen);
            t.Field("DeadMessageText", &UILinks::DeadMessageText);
        }
    };

    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::SceneObject> ChangedRagdoll;

        template <class B> static void Describe(B& t) {
            t.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType);
            t.Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
        }
    };

    using PlayerDied = Engine::Event<float>;
    using PlayerResurrect = Engine::Event<float>;

    UILinks Links;
    // The opacity the black screen fades in to.
    float BlackScreenLevel = 0.f;
    // Opacity change per frame, in and out.
    float FadeSpeed = 0.1f;
    std::string DeadMessage;
    std::string DeadMessage_zh;
    // Real-time seconds per typed letter; erasing takes half as long per letter.
    float TextTypingDelay = 0.2f;
    // Real-time seconds the whole message stays.
    float WaitingTime = 1.f;
    // The hero loses his weapon after a death by water or by the police.
    bool LostWeaponAfterDead = true;
    Engine::Ref<Engine::SceneObject> HospitalRessurectPoint;
    Engine::Ref<Engine::SceneObject> PoliceRessurectPoint;
    // Where a drowned hero comes back: the nearest of them.
    std::vector<Engine::Ref<Engine::SceneObject>> Ports;
    // Set by the vehicle sequences before they report a death in a vehicle; read once per death.
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    PlayerDied PlayerDiedEvent;
    PlayerResurrect PlayerResurrectEvent;
    // A death sequence runs until the hero is revived.
    bool deadEventTriggered = false;
    Engine::Ref<Engine::Animator> prevPanel;

    ~PlayerDieManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The stored manager, else the scene's one; may be none.
    static PlayerDieManager* Instance();

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The player manager's current hero.
    Game::Player* player() const;

    // The hero died, on foot or in a vehicle: the sequence that ends in the respawn starts here.
    virtual void OnPlayerDie();
    // The first entry for that damage type wins; none when there is none.
    Engine::SceneObject* GetSpecificRagdoll(DamageType lastDamageType) const {
        for (const RagdolChanger& c : RagdolChangers)
            if (c.LastHitDamageType == lastDamageType) return c.ChangedRagdoll.get();
        return nullptr;
    }
    // Revives the hero at the respawn point of his death and starts the way back to the game.
    void RessurectPlayer();
    // The answer to the respawn help offer: without help the respawn is paid for.
    void OfferHelp(bool answer);
    void ResetPanel();
    void DefferedMoneyMessage();

    // What the bus is told of a death: in a vehicle, else by the damage that killed.
    static DethType DeathCause(DamageType lastDamageType, bool inCar);
    // Where the hero comes back after a death by that damage at that place; none leaves him where he is.
    Engine::SceneObject* RespawnPointFor(const Game::Player& hero) const;
    // The port nearest to the point (the first of equally near ones); none without ports.
    Engine::SceneObject* NearestPort(const Engine::Vector3& point) const;
    // The death message in the current language.
    const std::string& MessageInLanguage() const;
    // A message is typed or erased, or its death is still to be reported.
    bool MessageRunning() const { return pendingReport.has_value(); }

    template <class B> static void Describe(B& t) {
        t.Field("Links", &PlayerDieManager::Links);
        t.Field("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel);
        t.Field("FadeSpeed", &PlayerDieManager::FadeSpeed);
        t.Field("DeadMessage", &PlayerDieManager::DeadMessage);
        t.Field("DeadMessage_zh", &PlayerDieManager::DeadMessage_zh);
        t.Field("TextTypingDelay", &PlayerDieManager::TextTypingDelay);
        t.Field("WaitingTime", &PlayerDieManager::WaitingTime);
        t.Field("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead);
        t.Field("HospitalRessurectPoint", &PlayerDieManager::HospitalRessurectPoint);
        t.Field("PoliceRessurectPoint", &PlayerDieManager::PoliceRessurectPoint);
        t.Field("Ports", &PlayerDieManager::Ports);
        t.Field("RagdolChangers", &PlayerDieManager::RagdolChangers);
        t.Operation("OfferHelp", &PlayerDieManager::OfferHelp);
        t.Operation("ResetPanel", &PlayerDieManager::ResetPanel);
    }

private:
    Engine::Routine DeathScreen();
    Engine::Routine CloseDiePanel();
    Engine::Routine MoneyMessageLater();
    // Sends the death report still owed, if any.
    void ReportDeath();
    float BlackScreenAlpha() const;
    void SetBlackScreenAlpha(float alpha);

    static inline PlayerDieManager* instance_ = nullptr;

    Engine::RoutineHandle deathScreen;
    Engine::RoutineHandle closeDiePanel;
    // The cause of the death whose report is still owed.
    std::optional<DethType> pendingReport;
};

} // namespace Game
