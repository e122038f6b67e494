#pragma once
// Starts a melee move when the wielder's attack state begins: reads the move from the animator's
// "Melee" parameter on entering and hands it to the weapon controller on the first update.
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/Ref.h"

namespace Game {
class WeaponController;
}

namespace Game::Weapons {

class MeleeHitAssistant : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "MeleeHitAssistant";
    static constexpr const char* MeleeParameter = "Melee";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void WeaponControllerInitialize(Engine::Animator& animator);

private:
    Engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;
};

} // namespace Game::Weapons
