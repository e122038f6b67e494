#pragma once
// Animation-state behaviours that turn an armed NPC's animation into weapon use: a shooting state fires
// in the weapon's rhythm; a melee state strikes once per entry.
#include "character/interaction/PacedShootingBehaviour.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/Ref.h"

namespace Game {

class SmartHumanoidWeaponController;

// Finds the weapons of the smart controller the NPC runs, and forgets them when that controller goes back
// to the pool.
class NPCWeaponControllerLink {
public:
    SmartHumanoidWeaponController* Find(Engine::Animator& animator);
    SmartHumanoidWeaponController* Known() const { return weaponController.get(); }

private:
    void Forget(Engine::SceneObject&) { weaponController = nullptr; }
    Engine::Ref<SmartHumanoidWeaponController> weaponController;
};

class NPCShootingAssistant : public PacedShootingBehaviour {
public:
    static constexpr const char* TypeName = "NPCShootingAssistant";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    NPCWeaponControllerLink link;
};

class NPCMeleeHitAssistant : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "NPCMeleeHitAssistant";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    int MeleeAttackState() const { return meleeAttackState; }
    bool Hitted() const { return hitted; }

private:
    NPCWeaponControllerLink link;
    int meleeAttackState = 0;
    bool hitted = false;
};

// Forgets a ragdoll-free exit's forced flag once the getting-out animation is nearly over.
class ForceGetOutReset : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "ForceGetOutReset";
    static constexpr float ResetNormalizedTime = 0.9f;

    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { reseted = false; }
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    bool Reseted() const { return reseted; }

private:
    bool reseted = false;
};

} // namespace Game
