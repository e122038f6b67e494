#pragma once
// What the hero's and the NPCs' shooting states share: the state plays at the pace of the weapon in hand,
// and an attack is asked for once per pass of the state, and on every update from 90 % of a pass on, which
// the weapon's own cooldown then paces.
#include "engine/animation/AnimatorStateBehaviour.h"

namespace Game {

namespace Weapons {
class Weapon;
}

class PacedShootingBehaviour : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* ShootSpeedParameter = "ShootSpeed";
    static constexpr float RearmNormalizedTime = 0.9f;

    bool Shooted() const { return shooted; }

protected:
    // A new pass: nothing shot yet. Without a paced weapon the state keeps its own speed.
    void BeginPass(Engine::Animator& animator, const Weapons::Weapon* weapon);
    template <class Attack> void StepPass(const Engine::AnimatorStateInfo& state, Attack&& attack) {
        if (!shooted) {
            attack();
            shooted = true;
        }
        if (state.normalizedTime > RearmNormalizedTime) shooted = false;
    }

private:
    bool shooted = false;
};

} // namespace Game
