/*
 * Ties a trailed effect to its object's life. Initialization clears any leftover effect, lets the
 * derived kind subscribe to its events, and enlists in the manager's shutdown list and the pool's
 * before-return events. Deinitialization undoes this and may be reached from the pool, the manager
 * or destruction, so the initialized flag makes repeated calls harmless. The flying kind starts
 * and stops the effect from the default hero's events.
 */
#include "combat/effects/TriggerableVFX.h"

#include <algorithm>

#include "character/animation/AnimationController.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/effects/VisualEffectsManager.h"
#include "core/pool/PoolManager.h"

namespace Game::Weapons {

void TriggerableVFX::StartVFX() {
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance())
        effects->PlayTrailedEffect(VisualEffect, transform());
}

void TriggerableVFX::StopVFX() {
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance())
        effects->StopTrailedEffect(VisualEffect, transform());
}

void TriggerableVFX::Initialization() {
    // A second pass would subscribe to the events and join the manager's list twice.
    if (initialized) return;
    StopOnInitialization();
    SetTriggerEvent();
    // Holds only when this object is itself a pooled one; then its return ends the effect too.
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(
            this, PoolEventProcessor::PoolEvent(this, [this](Engine::SceneObject&) { Deinitialization(); }));
    // A named functor is stored instead of a lambda because Deinitialization finds its entry again
    // by that type.
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance())
        effects->OnDeinitializationAction.emplace_back(DeinitAction{this});
    initialized = true;
}

void TriggerableVFX::Deinitialization() {
    if (!initialized) return;
    StopVFX();
    UnsetTriggerEvent();
    if (VisualEffectsManager::InstanceExists()) {
        auto& actions = VisualEffectsManager::Instance()->OnDeinitializationAction;
        // Entries of another callable type yield a null target and stay; among DeinitAction
        // entries, only the one pointing at this object goes.
        std::erase_if(actions, [this](const std::function<void()>& action) {
            const DeinitAction* mine = action.target<DeinitAction>();
            return mine && mine->self == this;
        });
    }
    initialized = false;
}

void TriggerableVFX::OnDestroy() {
    // StopVFX goes through Instance(), which searches the scene when no manager is registered; the
    // check avoids that search during teardown.
    if (VisualEffectsManager::InstanceExists()) Deinitialization();
}

// --- on flight ----------------------------------------------------------------------------------------------

namespace {
Player* DefaultHero() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->DefaulPlayer.get() : nullptr;
}
AnimationController* DefaultHeroAnimation() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->DefaulAnimationController.get() : nullptr;
}
} // namespace

void VFXTriggerableOnFly::StopOnInitialization() {
    // Only a flight under way can have flames left to put out.
    const AnimationController* anim = DefaultHeroAnimation();
    if (anim && anim->IsSuperFlying) StopVFX();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    if (AnimationController* anim = DefaultHeroAnimation()) {
        flyStarted = anim->StartSuperFlyEvent.Subscribe([this] { StartVFX(); }, this);
        flyStopped = anim->StopSuperFlyEvent.Subscribe([this] { StopVFX(); }, this);
    }
    if (Player* hero = DefaultHero()) {
        // Both hero events put the flames out. Being enabled again does not relight them: they
        // wait for the next StartSuperFlyEvent.
        heroDisabled = hero->PlayerDisableEvent.Subscribe([this] { StopVFX(); }, this);
        heroEnabled = hero->PlayerEnableEvent.Subscribe([this] { StopVFX(); }, this);
    }
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    flyStarted.Unsubscribe();
    flyStopped.Unsubscribe();
    heroDisabled.Unsubscribe();
    heroEnabled.Unsubscribe();
}

} // namespace Game::Weapons
