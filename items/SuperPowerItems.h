/*
 * Turns Enable and Disable into flag changes on the hero or its animation controller, and shows or
 * hides the matching button where a power has one. The hero and controller are looked up through
 * the player manager at each call. When one is absent its part is skipped silently and not made up
 * for later, so the manager must be set up before a power is enabled. Authored flags decide
 * whether an item stands for a base power or for an upgrade of it.
 */
#pragma once
// The super-power items: each switches one power of the hero on while it sits in a super-power slot.
// For now the switches the slots call; buying and showing them come with the shop work.
#include "character/animation/AnimationController.h"
#include "character/interaction/SuperKick.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/scene/SceneObject.h"
#include "items/GameItem.h"

namespace Game {

namespace SuperPowers {
inline PlayerManager* Players() { return PlayerManager::Instance(); }
// Null without a manager or when its reference is empty, so callers check the result. This is the
// default hero's controller; the rope uses the manager's current one instead.
inline AnimationController* DefaultController() {
    PlayerManager* players = Players();
    return players ? players->DefaulAnimationController.get() : nullptr;
}
inline Player* DefaultHero() {
    PlayerManager* players = Players();
    return players ? players->DefaulPlayer.get() : nullptr;
}
// An item with no control assigned simply shows nothing.
inline void Show(const Engine::Ref<Engine::SceneObject>& control, bool shown) {
    if (Engine::SceneObject* o = control.get()) o->SetActive(shown);
}
} // namespace SuperPowers

// Flight, or one of its immunity upgrades.
class GameItemFly : public Items::GameItemAbility {
    VANTAGE_COMPONENT("GameItemFly")
public:
    Engine::Ref<Engine::SceneObject> FlyButton;
    // With neither flag set the item is flight itself. If both are set, Switch tests this one
    // first and the collision flag is not applied.
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override { Switch(true); }
    // The flag goes off first, so both resets run with the power already gone. They also run when
    // only an immunity upgrade is disabled.
    void Disable() override {
        Switch(false);
        if (AnimationController* anim = SuperPowers::DefaultController()) anim->Reset();
        if (Player* hero = SuperPowers::DefaultHero()) hero->ResetMoveState();
    }

    template <class B> static void Describe(B& t) {
        DescribeAbility(t);
        t.Field("FlyButton", &GameItemFly::FlyButton);
        t.Field("ExplosionInvulnerInFly", &GameItemFly::ExplosionInvulnerInFly);
        t.Field("CollisionInvulnerInFly", &GameItemFly::CollisionInvulnerInFly);
    }

private:
    void Switch(bool on) {
        AnimationController* anim = SuperPowers::DefaultController();
        if (!anim) return;
        // Just one branch runs, so switching an immunity off leaves UseSuperFly and the button as
        // they were.
        if (ExplosionInvulnerInFly) {
            anim->SetExplosionInvulStatus(on);
        } else if (CollisionInvulnerInFly) {
            anim->SetCollisionInvulStatus(on);
        } else {
            anim->UseSuperFly = on;
            // Reached only when a controller exists, so the button does not appear for a power
            // that could not be switched on.
            SuperPowers::Show(FlyButton, on);
        }
    }
};

// The rope, or its use in flight; it serves the current hero.
class GameItemRope : public Items::GameItemAbility {
    VANTAGE_COMPONENT("GameItemRope")
public:
    Engine::Ref<Engine::SceneObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override { Switch(true); }
    void Disable() override {
        Switch(false);
        if (AnimationController* anim = CurrentController()) anim->Reset();
    }

    template <class B> static void Describe(B& t) {
        DescribeAbility(t);
        t.Field("ShotRopeButton", &GameItemRope::ShotRopeButton);
        t.Field("UseInFly", &GameItemRope::UseInFly);
    }

private:
    // Not stored, so Enable and Disable each act on the controller the manager holds at that
    // moment.
    static AnimationController* CurrentController() {
        PlayerManager* players = SuperPowers::Players();
        return players ? players->AnimationController.get() : nullptr;
    }
    void Switch(bool on) {
        AnimationController* anim = CurrentController();
        if (!anim) return;
        // The in-flight upgrade changes only its own flag; useRope and the button belong to the
        // item without UseInFly. Either can therefore be switched without disturbing the other.
        if (UseInFly) {
            anim->UseRopeWhileFlying = on;
        } else {
            anim->useRope = on;
            SuperPowers::Show(ShotRopeButton, on);
        }
    }
};

// The power is a component somewhere below the default hero, so it is searched for on each switch
// and enabled or disabled there. Unlike flight and the rope, disabling it resets no animation.
class GameItemSuperKick : public Items::GameItemAbility {
    VANTAGE_COMPONENT("GameItemSuperKick")
public:
    Engine::Ref<Engine::SceneObject> KickButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    template <class B> static void Describe(B& t) {
        DescribeAbility(t);
        t.Field("KickButton", &GameItemSuperKick::KickButton);
    }

private:
    void Switch(bool on) {
        Player* hero = SuperPowers::DefaultHero();
        if (!hero) return;
        if (SuperKick* kick = hero->GetComponentInChildren<SuperKick>(true)) kick->SetEnabled(on);
        // Follows the switch even when the hero has no kick component; only a missing hero leaves
        // the button alone.
        SuperPowers::Show(KickButton, on);
    }
};

// Super landings, or their shock wave.
class GameItemSuperLanding : public Items::GameItemAbility {
    VANTAGE_COMPONENT("GameItemSuperLanding")
public:
    bool SuperLandingExplosion = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    template <class B> static void Describe(B& t) {
        DescribeAbility(t);
        t.Field("SuperLandingExplosion", &GameItemSuperLanding::SuperLandingExplosion);
    }

private:
    void Switch(bool on) {
        Player* hero = SuperPowers::DefaultHero();
        if (!hero) return;
        // The shock wave is a flag on the hero, independent of the landings themselves, so this
        // returns before touching useSuperheroLandings.
        if (SuperLandingExplosion) {
            hero->UseSuperLandingExplosion = on;
            return;
        }
        if (AnimationController* anim = SuperPowers::DefaultController()) anim->useSuperheroLandings = on;
        // Called after the flag has changed, in both directions, so that it works with the new
        // value. It needs only the hero and runs without a controller too.
        hero->UpdateOnFallImpact();
    }
};

// Has no button, just one flag on the default hero's controller.
class GameItemWallClimb : public Items::GameItemAbility {
    VANTAGE_COMPONENT("GameItemWallClimb")
public:
    void Enable() override {
        if (AnimationController* anim = SuperPowers::DefaultController()) anim->EnableClimbWalls = true;
    }
    void Disable() override {
        if (AnimationController* anim = SuperPowers::DefaultController()) {
            // Cleared before Reset, so that the reset does not run with climbing still allowed.
            anim->EnableClimbWalls = false;
            anim->Reset();
        }
    }

    template <class B> static void Describe(B& t) { DescribeAbility(t); }
};

} // namespace Game
