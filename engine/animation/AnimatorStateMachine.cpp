// The per-layer state machine: time, transitions, cross-fades and the behaviour calls.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"

namespace Engine {

// Fills one blend weight per child of the motion. The vector must already have a slot for each
// child, because it is cleared here but never resized; a motion with no children leaves it all
// zero.
void Animator::MotionWeights(const Motion& m, std::vector<float>& out) const {
    std::fill(out.begin(), out.end(), 0.f);
    size_t n = m.children.size();
    if (n == 0) return;
    if (m.type == BlendTreeType::Clip || n == 1) {
        out[0] = 1.f;
        return;
    }
    if (m.type == BlendTreeType::Simple1D) {
        float x = params_[m.parameterX].f;
        if (x <= m.children.front().threshold) {
            out[0] = 1.f;
            return;
        }
        if (x >= m.children.back().threshold) {
            out[n - 1] = 1.f;
            return;
        }
        // The children must be sorted by rising threshold. With thresholds 0, 2 and 6 and x = 3,
        // the second pair matches, u is 0.25, and the weights are 0, 0.75 and 0.25. Two equal
        // thresholds give u = 0 instead of a division by zero.
        for (size_t i = 0; i + 1 < n; ++i) {
            float a = m.children[i].threshold, b = m.children[i + 1].threshold;
            if (x >= a && x <= b) {
                float u = b > a ? (x - a) / (b - a) : 0.f;
                out[i] = 1.f - u;
                out[i + 1] = u;
                return;
            }
        }
        return;
    }
    // Freeform 2D: gradient band interpolation.
    Vector2 p(params_[m.parameterX].f, params_[m.parameterY].f);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 pi = m.children[i].position;
        // A child starts at full weight and keeps the lowest value any other child leaves it,
        // falling linearly to 0 at that child's position. For children at (0,0) and (2,0) with p =
        // (0.5,0), the weights are 0.75 and 0.25. Children at the same spot skip each other, which
        // avoids dividing by zero.
        float w = 1.f;
        for (size_t j = 0; j < n && w > 0; ++j) {
            if (j == i) continue;
            Vector2 d = m.children[j].position - pi;
            float len2 = glm::dot(d, d);
            if (len2 < 1e-8f) continue;
            w = std::min(w, 1.f - glm::dot(p - pi, d) / len2);
        }
        out[i] = std::max(w, 0.f);
        total += out[i];
    }
    if (total > 0)
        for (size_t i = 0; i < n; ++i)
            out[i] /= total;
    else
        out[0] = 1.f;
}

// Seconds for one loop of the blended motion: the weighted mean of the clip lengths, each divided
// by the size of its time scale. Clips of 1 s and 2 s weighted 0.75 and 0.25 give 1.25 s. The
// result stays above zero because StateRate divides by it.
float Animator::StateLength(int layer, int state, const std::vector<float>& weights) const {
    if (state < 0) return 1.f;
    const Motion& m = controller_->layers[layer].states[state].motion;
    float length = 0, total = 0;
    for (size_t i = 0; i < m.children.size(); ++i) {
        const MotionChild& c = m.children[i];
        float scale = std::abs(c.timeScale) > 1e-4f ? std::abs(c.timeScale) : 1e-4f;
        length += weights[i] * controller_->clips[c.clip]->length / scale;
        total += weights[i];
    }
    if (total <= 0) return m.children.empty() ? 1.f : controller_->clips[m.children[0].clip]->length;
    return std::max(length / total, 1e-4f);
}

// Loops per second, the unit of PlayingState::time. With an animator speed of 1, a state speed of
// 2, a multiplier of 0.5 and a length of 1.25 s, it is 0.8. A negative speed runs the time
// backwards.
float Animator::StateRate(int layer, int state, const std::vector<float>& weights) const {
    const AnimatorStateDef& s = controller_->layers[layer].states[state];
    float multiplier = s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.f;
    return speed * s.speed * multiplier / StateLength(layer, state, weights);
}

// All conditions must hold, so an empty list passes. Triggers are only read here; StartTransition
// clears them, so a transition that is turned down does not use one up.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        bool isInt = controller_->parameters[c.parameter].type == AnimatorParameterType::Int;
        float value = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v.b;
            break;
        case ConditionMode::IfNot:
            ok = !v.b;
            break;
        case ConditionMode::Greater:
            ok = value > c.threshold;
            break;
        case ConditionMode::Less:
            ok = value < c.threshold;
            break;
        case ConditionMode::Equals:
            ok = v.i == static_cast<int>(std::lround(c.threshold));
            break;
        case ConditionMode::NotEqual:
            ok = v.i != static_cast<int>(std::lround(c.threshold));
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, int layer, const PlayingState& p) const {
    const Motion& m = controller_->layers[layer].states[p.state].motion;
    bool loop = !m.children.empty() && controller_->clips[m.children[0].clip]->loop;
    float e = t.exitTime;
    // Without looping, or from 1 upwards, the exit time is a plain point on the unwrapped time:
    // 2.5 means halfway through the third loop, and it stays reached afterwards.
    if (!loop || e >= 1.f) return p.time >= e;
    // A looping state offers an exit below 1 once per cycle, when the cycle passes it.
    float a = std::min(p.prevTime, p.time), b = std::max(p.prevTime, p.time);
    // With e = 0.75, a step from 1.7 to 1.8 gives floor(1.05) = 1 against floor(0.95) = 0, so the
    // exit was crossed. Sorting the two times first makes this work for backward play too.
    if (std::floor(b - e) > std::floor(a - e)) return true;
    // A state that begins exactly on its exit time has no crossing to detect, so without this
    // check it would wait a whole loop.
    return p.fresh && a - std::floor(a) == e;
}

// Returns the first candidate that passes, so list order is priority, or -1 if none does.
int Animator::FindTransition(int layer, const std::vector<int>& candidates, const PlayingState& from) const {
    const AnimatorLayerDef& def = controller_->layers[layer];
    const LayerRuntime& lr = layers_[layer];
    for (int index : candidates) {
        const AnimatorTransition& t = def.transitions[index];
        if (t.from < 0 && !t.canTransitionToSelf) {
            // During a fade the state being entered counts as the playing one. Otherwise an
            // any-state transition whose conditions stay true could keep restarting its own fade.
            int playing = lr.inTransition ? lr.next.state : lr.current.state;
            if (t.to == playing) continue;
        }
        if (t.hasExitTime && !ExitTimeReached(t, layer, t.from < 0 ? lr.current : from)) continue;
        if (!ConditionsHold(t)) continue;
        return index;
    }
    return -1;
}

void Animator::StartTransition(int layer, int index) {
    const AnimatorTransition& t = controller_->layers[layer].transitions[index];
    // Triggers are cleared before any enter or exit hook runs, so one that a hook sets again
    // survives for a later step.
    for (const TransitionCondition& c : t.conditions)
        if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
            params_[c.parameter].b = false;
    LayerRuntime& lr = layers_[layer];
    if (lr.inTransition) {
        // Interrupted: from the next state the fade completes; from the current one the next is dropped.
        if (lr.interruption == InterruptionSource::Next) {
            FinishTransition(layer);
        } else {
            // The state is copied and the fade cleared before the exit call, so the hook sees a
            // layer that is no longer fading.
            PlayingState dropped = lr.next;
            lr.inTransition = false;
            lr.next = {};
            Exit(layer, dropped);
        }
    }
    const PlayingState& src = lr.current;
    // A duration that is not fixed is a fraction of the source state's length: 0.2 of a 1.25 s
    // state fades for 0.25 s. The interruption is settled first because it may change which state
    // is the source.
    float seconds =
        t.fixedDuration ? t.duration : t.duration * StateLength(layer, src.state, lr.weightsCurrent);
    BeginFade(layer, t.to, seconds, t.offset, t.interruption);
}

void Animator::BeginFade(int layer, int toState, float seconds, float offset, InterruptionSource src) {
    LayerRuntime& lr = layers_[layer];
    if (lr.inTransition) { // a fade called while one runs: the heavier side stays
        if (lr.progress >= 0.5f) {
            FinishTransition(layer);
        } else {
            PlayingState dropped = lr.next;
            lr.inTransition = false;
            lr.next = {};
            Exit(layer, dropped);
        }
    }
    PlayingState entering;
    entering.state = toState;
    // Equal times keep the starting offset from looking like time that has been played.
    entering.time = entering.prevTime = offset;
    entering.fresh = true;
    if (seconds <= 0) {
        // With no fade time the switch is immediate. The new state is in place before the old one
        // gets its exit call, and exit comes before enter; in a timed fade the new state enters
        // first and the old one exits when the fade ends.
        PlayingState leaving = lr.current;
        lr.current = entering;
        // Keeps StepLayer from sending a second enter call for this state.
        lr.started = true;
        if (leaving.state >= 0) Exit(layer, leaving);
        MotionWeights(controller_->layers[layer].states[toState].motion, lr.weightsCurrent);
        Enter(layer, lr.current);
        return;
    }
    lr.next = entering;
    lr.inTransition = true;
    lr.progress = 0;
    lr.seconds = seconds;
    lr.interruption = src;
    MotionWeights(controller_->layers[layer].states[toState].motion, lr.weightsNext);
    Enter(layer, lr.next);
}

void Animator::FinishTransition(int layer) {
    LayerRuntime& lr = layers_[layer];
    if (!lr.inTransition) return;
    PlayingState leaving = lr.current;
    lr.current = lr.next;
    lr.next = {};
    lr.inTransition = false;
    lr.progress = 0;
    // The weights must move along with their state. Swapping also keeps both buffers allocated at
    // their size.
    std::swap(lr.weightsCurrent, lr.weightsNext);
    Exit(layer, leaving);
}

// A behaviour may rebind the animator; the generation check stops the walk over a list that went stale.
void Animator::NotifyBehaviours(int layer, const PlayingState& p, BehaviourHook hook) {
    if (p.state < 0) return;
    auto& list = Behaviours(layer, p.state);
    if (list.empty()) return;
    // Taken once, so every behaviour in the list gets the same snapshot even if an earlier one
    // changes the animator.
    AnimatorStateInfo info = Info(layer, p);
    unsigned generation = generation_;
    for (size_t i = 0; i < list.size() && generation == generation_; ++i)
        (list[i].get()->*hook)(*this, info, layer);
}

void Animator::Enter(int layer, const PlayingState& p) {
    NotifyBehaviours(layer, p, &AnimatorStateBehaviour::OnStateEnter);
}

void Animator::Exit(int layer, const PlayingState& p) {
    NotifyBehaviours(layer, p, &AnimatorStateBehaviour::OnStateExit);
}

void Animator::UpdateBehaviours(int layer, const PlayingState& p) {
    NotifyBehaviours(layer, p, &AnimatorStateBehaviour::OnStateUpdate);
}

// Advances one layer by dt: play time first, then the running fade, then the choice of a new
// transition, and the update hooks last. Hooks can rebind the animator, which would leave def and
// lr stale, so the generation is compared after the calls that may run them.
void Animator::StepLayer(int layer, float dt) {
    const AnimatorLayerDef& def = controller_->layers[layer];
    LayerRuntime& lr = layers_[layer];
    unsigned generation = generation_;
    if (!lr.started) {
        lr.started = true;
        lr.current.fresh = true;
        Enter(layer, lr.current);
        if (generation != generation_) return;
    }
    // Weights come before time, because the rate depends on the blended length.
    MotionWeights(def.states[lr.current.state].motion, lr.weightsCurrent);
    lr.current.prevTime = lr.current.time;
    lr.current.time += StateRate(layer, lr.current.state, lr.weightsCurrent) * dt;
    if (lr.inTransition) {
        MotionWeights(def.states[lr.next.state].motion, lr.weightsNext);
        lr.next.prevTime = lr.next.time;
        lr.next.time += StateRate(layer, lr.next.state, lr.weightsNext) * dt;
        // Progress runs from 0 to 1 in real time, unaffected by state speed: a 0.25 s fade stepped
        // by 0.05 s gains 0.2.
        lr.progress = lr.seconds > 0 ? lr.progress + dt / lr.seconds : 1.f;
        if (lr.progress >= 1.f) {
            FinishTransition(layer);
            if (generation != generation_) return;
        }
    }

    // One search per step, so a layer starts at most one transition here even if the new state's
    // own conditions already hold. Any-state transitions are tried before the state's own.
    int found = -1;
    if (!lr.inTransition) {
        found = FindTransition(layer, def.anyStateTransitions, lr.current);
        if (found < 0) found = FindTransition(layer, def.states[lr.current.state].transitions, lr.current);
    } else if (lr.interruption != InterruptionSource::None) {
        // While fading, the interruption setting decides whose transitions may cut in; with None
        // the fade is left to run out.
        const PlayingState& source = lr.interruption == InterruptionSource::Current ? lr.current : lr.next;
        found = FindTransition(layer, def.anyStateTransitions, source);
        if (found < 0) found = FindTransition(layer, def.states[source.state].transitions, source);
    }
    if (found >= 0) {
        StartTransition(layer, found);
        if (generation != generation_) return;
    }

    // Runs after the transition has started, so a state entered in this step gets its first update
    // in the same step, after its enter call.
    UpdateBehaviours(layer, lr.current);
    if (generation != generation_) return;
    if (lr.inTransition) UpdateBehaviours(layer, lr.next);
}

} // namespace Engine
