/*
 * Drives an image's alpha along half a sine wave as the state's normalized time goes from 0 to 1,
 * then forces it to 0 on exit.
 */
#include "progression/BlinkFade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {
void SetAlpha(Engine::Animator& animator, float alpha) {
    if (Engine::Image* image = animator.GetComponent<Engine::Image>()) image->color.a = alpha;
}
} // namespace

void BlinkFade::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) {
    // Time past 1 is held at 1, where the sine is practically 0; unclamped, it would turn
    // negative. With MaxAlpha 1, t = 0.25 gives about 0.71 and t = 0.5 gives 1.
    const float t = std::clamp(state.normalizedTime, 0.f, 1.f);
    SetAlpha(animator, MaxAlpha * std::sin(t * std::numbers::pi_v<float>));
}

void BlinkFade::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    SetAlpha(animator, 0.f);
}

} // namespace Game
