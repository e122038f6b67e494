#pragma once
// Fires the hero's weapon in rhythm with a shooting state of his animation: the state's speed follows
// the weapon's pace, and an attack is asked for once per pass of the state, and on every update from
// 90 % of the first pass on, which the weapon's own cooldown then paces.
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/Ref.h"

namespace Game {

class WeaponController;

class ShootingAssistant : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "ShootingAssistant";
    static constexpr const char* ShootSpeedParameter = "ShootSpeed";
    static constexpr float RearmNormalizedTime = 0.9f;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool Shooted() const { return shooted; }

private:
    Engine::Ref<WeaponController> weaponController;
    bool shooted = false;
};

} // namespace Game
