#pragma once
// Fires the hero's weapon in rhythm with a shooting state of his animation.
#include "character/interaction/PacedShootingBehaviour.h"
#include "engine/scene/Ref.h"

namespace Game {

class WeaponController;

class ShootingAssistant : public PacedShootingBehaviour {
public:
    static constexpr const char* TypeName = "ShootingAssistant";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    Engine::Ref<WeaponController> weaponController;
};

} // namespace Game
