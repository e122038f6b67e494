/*
 * Runs the hero's death as a set of routines that overlap in time. OnPlayerDie records the cause
 * and starts DeathScreen, which fades to black, calls RessurectPlayer and then types and erases
 * the message. RessurectPlayer leads to OfferHelp, which settles the price and starts
 * CloseDiePanel, so the game can fade back in while DeathScreen is still typing. Two pieces of
 * state keep overlapping deaths apart: deadEventTriggered blocks repeat reports until the revival,
 * and pendingReport holds the cause until it is sent, which may be after the hero is alive again.
 */
#include "character/player/PlayerDieManager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/math/Math.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "npc/EntityManager.h"
#include "progression/HelpfullAdsManager.h"
#include "progression/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/log/InGameLogManager.h"
#include "vehicles/DontGoThroughThings.h"

namespace Game {

namespace {

// Float steps of the fade do not add up exactly; this close counts as there.
constexpr float kAlphaSlack = 1e-4f;

float Now() {
    return static_cast<float>(Engine::Time::time());
}

// Letters are UTF-8 sequences: a Chinese message is typed a character at a time, not a byte.
size_t LetterLength(std::string_view text, size_t at) {
    // The high bits of the first byte give the length: 0xE4 shifted right by four is 0xE, so three
    // bytes. A stray continuation byte counts as one and a sequence cut off at the end takes what
    // is left, so the result is at least 1 and loops stepping by it always end. The caller must
    // keep at below text.size().
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return at + n <= text.size() ? n : text.size() - at;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte and cuts there. With the bytes 61
// E4 B8 AD, start goes from 3 to 1 and only 61 remains. Empty text is left alone.
void RemoveLastLetter(std::string& text) {
    size_t end = text.size();
    if (end == 0) return;
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    text.erase(start);
}

size_t LetterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += LetterLength(text, at)) ++count;
    return count;
}

} // namespace

PlayerDieManager* PlayerDieManager::Instance() {
    // A search that finds nothing is not remembered, so the next call looks again.
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<PlayerDieManager>();
    return instance_;
}

Game::Player* PlayerDieManager::player() const {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.get() : nullptr;
}

// --- the death --------------------------------------------------------------------------------------------

PlayerDieManager::DethType PlayerDieManager::DeathCause(DamageType lastDamageType, bool inCar) {
    // The vehicle outranks the damage type: an explosion that kills the hero in a car is reported
    // as CarAccident.
    if (inCar) return DethType::CarAccident;
    switch (lastDamageType) {
    case DamageType::Water: return DethType::Drowing;
    case DamageType::Explosion: return DethType::Explosion;
    case DamageType::Collision: return DethType::Falling;
    case DamageType::Bullet: return DethType::Shooting;
    default: return DethType::None;
    }
}

void PlayerDieManager::OnPlayerDie() {
    // A second report of the same death starts nothing.
    if (deadEventTriggered) return;
    deadEventTriggered = true;

    // A death while the message of the last one is still typed or erased ends that message: its
    // report goes out now, and this death runs its own sequence.
    StopRoutine(deathScreen);
    // Both routines must stop before ResetPanel, or the old ones would go on changing the screen
    // and the text of the new death.
    StopRoutine(closeDiePanel);
    ReportDeath();

    // The cause is taken now: after the revival further hits would change the last damage.
    const Game::Player* hero = player();
    // With no hero the damage counts as Instant, which gives None unless the death was in a
    // vehicle.
    pendingReport = DeathCause(hero ? hero->LastDamageType : DamageType::Instant, dieInCar);
    dieInCar = false;

    ResetPanel();
    if (PlayerDiedEvent.Count() > 0) PlayerDiedEvent(Now());
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        interactions->SwitchInOutVehicleButtons(false, false, false);
    // Death ends the wanted state.
    if (FactionsManager::InstanceExists()) {
        FactionsManager& factions = FactionsManager::Instance();
        factions.ChangePlayerRelations(Faction::Police, Relations::Neutral);
        factions.ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    }
    deathScreen = StartRoutine(DeathScreen());
}

Engine::Routine PlayerDieManager::DeathScreen() {
    if (MenuPanelManager* menu = Links.MenuManager.get()) {
        Engine::Animator* current = menu->GetCurrentPanel();
        // A death that cut the last sequence short finds the death panel still open; the panel to go
        // back to stays the one from before.
        if (current != Links.DeadPanel.get()) prevPanel = current;
        menu->OpenPanel(Links.DeadPanel.get());
    }

    if (Links.BlackScreen) {
        if (FadeSpeed > 0.f) {
            // The last step may overshoot: with level 0.75 and speed 0.1 the fade ends near 0.8
            // after eight frames. The image is checked again each pass because it can vanish
            // between frames.
            while (Links.BlackScreen && BlackScreenAlpha() < BlackScreenLevel - kAlphaSlack) {
                SetBlackScreenAlpha(BlackScreenAlpha() + FadeSpeed);
                co_await Engine::EndOfFrame{};
            }
        } else {
            // A fade that never moves would keep the hero dead for good.
            SetBlackScreenAlpha(BlackScreenLevel);
        }
    }

    // This must come before RessurectPlayer, which moves the hero: afterwards the circle would lie
    // around the respawn point instead of the place of death.
    if (const Game::Player* hero = player())
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(hero->transform().position(), ClearAroundRadius);
    RessurectPlayer();

    // A copy, so a change of language during the waits cannot switch the text halfway through.
    const std::string message = MessageInLanguage();
    for (size_t at = 0; at < message.size();) {
        const size_t n = LetterLength(message, at);
        if (Engine::Text* text = Links.DeadMessageText.get()) text->text.append(message, at, n);
        at += n;
        co_await Engine::WaitRealSeconds(TextTypingDelay);
    }
    co_await Engine::WaitRealSeconds(WaitingTime);
    const Engine::Text* shown = Links.DeadMessageText.get();
    // Counted from the text on display, not from the message. With the default delays ten letters
    // take 2 s to type, stay 1 s and take 1 s to erase.
    const size_t letters = shown ? LetterCount(shown->text) : 0;
    for (size_t i = 0; i < letters; ++i) {
        if (Engine::Text* text = Links.DeadMessageText.get()) RemoveLastLetter(text->text);
        co_await Engine::WaitRealSeconds(TextTypingDelay * 0.5f);
    }

    if (Game::Player* hero = player()) hero->ResetControlsPanel();
    co_await Engine::WaitSeconds(DeadEventDelay);
    ReportDeath();
}

void PlayerDieManager::ReportDeath() {
    if (!pendingReport) return;
    const DethType cause = *pendingReport;
    // Cleared before the event goes out, so a listener that leads back here finds nothing owed and
    // each cause is sent at most once.
    pendingReport.reset();
    if (GameEventManager::InstanceExists()) GameEventManager::Instance().Event.PlayerDeadEvent(cause);
}

const std::string& PlayerDieManager::MessageInLanguage() const {
    return LocalizationManager::GetInstance().language == LocalizationManager::chinese ? DeadMessage_zh
                                                                                        : DeadMessage;
}

// --- the respawn ------------------------------------------------------------------------------------------

Engine::SceneObject* PlayerDieManager::NearestPort(const Engine::Vector3& point) const {
    Engine::SceneObject* best = nullptr;
    float bestDistance = 0.f;
    for (const Engine::Ref<Engine::SceneObject>& ref : Ports) {
        Engine::SceneObject* port = ref.get();
        if (!port) continue;
        const float d = Engine::Math::Distance(port->transform().position(), point);
        // The test on best lets the first live port in, since bestDistance means nothing until
        // then. For distances 50, 30 and 30 the second port wins.
        if (!best || d < bestDistance) {
            best = port;
            bestDistance = d;
        }
    }
    return best;
}

Engine::SceneObject* PlayerDieManager::RespawnPointFor(const Game::Player& hero) const {
    Engine::SceneObject* hospital = HospitalRessurectPoint.get();
    // Water is tested first, so a drowned hero goes to a port even if the police hit him last. The
    // search starts from where he is now, so this has to be called before he is moved.
    if (hero.LastDamageType == DamageType::Water) {
        // A scene without ports takes the drowned to hospital.
        Engine::SceneObject* port = NearestPort(hero.transform().position());
        return port ? port : hospital;
    }
    const HitEntity* killer = hero.LastHitOwner.get();
    // Without a police point this falls through to the hospital.
    if (killer && killer->Faction == Faction::Police)
        if (Engine::SceneObject* police = PoliceRessurectPoint.get()) return police;
    return hospital;
}

void PlayerDieManager::RessurectPlayer() {
    Game::Player* hero = player();
    if (!hero) {
        // Without this the guard in OnPlayerDie would swallow every later death.
        deadEventTriggered = false;
        return;
    }
    hero->Resurrect();

    const bool drowned = hero->LastDamageType == DamageType::Water;
    const HitEntity* killer = hero->LastHitOwner.get();
    // Drowning takes precedence here as in RespawnPointFor, so the weapon rule and the respawn
    // point agree on the kind of death.
    const bool byPolice = !drowned && killer && killer->Faction == Faction::Police;
    if (LostWeaponAfterDead && (drowned || byPolice)) hero->LostCurrentWeapon();
    if (Engine::SceneObject* point = RespawnPointFor(*hero)) {
        const Engine::Transform& at = point->transform();
        // The guard gets the new position before the jump, so it does not take the way from the
        // place of death for a movement.
        if (auto* guard = hero->GetComponent<DontGoThroughThings>()) guard->SetPrevPostion(at.position());
        hero->transform().SetPositionAndRotation(at.position(), at.rotation());
    }

    // A respawn after drowning, or of a transformer, is free; any other is paid unless help comes.
    if (!hero->IsTransformer && !drowned) {
        // The fade back begins in OfferHelp, so the screen stays black until the offer is
        // answered. Without an ads manager the answer is no at once.
        if (HelpfullAdsManager::InstanceExists())
            HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsManager::HelpfullAdsType::Ressurect,
                                                            [this](bool answer) { OfferHelp(answer); });
        else
            OfferHelp(false);
    } else {
        OfferHelp(true);
    }
    if (PlayerResurrectEvent.Count() > 0) PlayerResurrectEvent(Now());
    // Alive again, the hero may die again: the next death runs its own sequence even while this one's
    // message is still being typed.
    deadEventTriggered = false;
}

void PlayerDieManager::OfferHelp(bool answer) {
    if (!answer) {
        // 5000 becomes 3000, for example.
        if (PlayerInfoManager::Instance()) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - DeadCost);
        StartRoutine(MoneyMessageLater());
    }
    // Only one closing fade may run, or two would lower the opacity in the same frame.
    StopRoutine(closeDiePanel);
    closeDiePanel = StartRoutine(CloseDiePanel());
}

Engine::Routine PlayerDieManager::MoneyMessageLater() {
    co_await Engine::WaitSeconds(MoneyMessageDelay);
    DefferedMoneyMessage();
}

Engine::Routine PlayerDieManager::CloseDiePanel() {
    co_await Engine::WaitSeconds(FadeOutDelay);
    if (FadeSpeed > 0.f) {
        while (Links.BlackScreen && BlackScreenAlpha() > kAlphaSlack) {
            SetBlackScreenAlpha(BlackScreenAlpha() - FadeSpeed);
            co_await Engine::EndOfFrame{};
        }
    }
    // The loop stops just short of zero, or is skipped when FadeSpeed is not positive; either way
    // the screen ends fully clear before the earlier panel opens.
    SetBlackScreenAlpha(0.f);
    if (MenuPanelManager* menu = Links.MenuManager.get()) menu->OpenPanel(prevPanel.get());
}

// --- the panel --------------------------------------------------------------------------------------------

float PlayerDieManager::BlackScreenAlpha() const {
    const Engine::Image* screen = Links.BlackScreen.get();
    // A missing image reads as fully clear.
    return screen ? screen->color.a : 0.f;
}

void PlayerDieManager::SetBlackScreenAlpha(float alpha) {
    // The lower bound catches the last fade-out step: 0.05 less 0.1 gives 0, not a negative
    // opacity.
    if (Engine::Image* screen = Links.BlackScreen.get()) screen->color = Engine::Color(0.f, 0.f, 0.f, std::max(alpha, 0.f));
}

void PlayerDieManager::ResetPanel() {
    SetBlackScreenAlpha(0.f);
    // Typing appends to this text, so leftovers of an interrupted message would end up in front of
    // the new one.
    if (Engine::Text* text = Links.DeadMessageText.get()) text->text.clear();
}

void PlayerDieManager::DefferedMoneyMessage() {
    if (!GlobalComponent::InGameLogManager::InstanceExists()) return;
    GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::Money,
                                                                     "-" + std::to_string(DeadCost));
}

} // namespace Game
