// Pose evaluation, animation events and root motion.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/HookProbe.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
Vector4 AsVec4(const Quaternion& q) {
    return Vector4(q.x, q.y, q.z, q.w);
}
// Weighted sums of quaternions are built as plain vectors and brought back to unit length here. A
// sum close to zero has no usable direction, so it becomes the identity.
Quaternion AsQuat(const Vector4& v) {
    float len = glm::length(v);
    return len > 1e-8f ? Math::Quat(v.x / len, v.y / len, v.z / len, v.w / len) : Math::Identity();
}
// Mirrored across the body's YZ plane (left and right swap).
Quaternion MirrorRotation(const Quaternion& q) {
    // Reflecting x keeps a turn about x and reverses turns about y and z: 30 degrees about y
    // becomes -30.
    return Math::Quat(q.x, -q.y, -q.z, q.w);
}

// Ties go to the earliest child: weights 0.5 and 0.5 give 0.
int DominantChild(const std::vector<float>& weights, size_t count) {
    size_t best = 0;
    for (size_t i = 1; i < count; ++i)
        if (weights[i] > weights[best]) best = i;
    return static_cast<int>(best);
}
} // namespace

// Adds one state's clips to the channels' accumulators, each scaled by its blend tree weight times
// blend: 0.25 at blend 0.5 adds 0.125. The accumulators must have been cleared for this layer, and
// outRotation must hold the pose built so far.
void Animator::AccumulateState(int layer, const PlayingState& p, const std::vector<float>& weights,
                               float blend, bool additive) {
    if (p.state < 0 || blend <= 0) return;
    const AnimatorStateDef& s = controller_->layers[layer].states[p.state];
    for (size_t i = 0; i < s.motion.children.size(); ++i) {
        float w = weights[i] * blend;
        if (w <= 0) continue;
        int clipIndex = s.motion.children[i].clip;
        const AnimationClip& clip = *controller_->clips[clipIndex];
        float seconds = clip.ClipSeconds(p.time + s.cycleOffset);
        const std::vector<int>& map = clipChannels_[clipIndex];
        for (size_t k = 0; k < clip.curves.size(); ++k) {
            int ch = map[k];
            if (ch < 0) continue;
            // A mirrored state feeds the channel's counterpart; the sampled values are reflected
            // below to match.
            Channel& target = channels_[s.mirror ? channels_[ch].mirror : ch];
            const BoneCurve& curve = clip.curves[k];
            if (!curve.rotation.empty()) {
                Quaternion q = SampleKeys(curve.rotation, seconds);
                if (additive) q = glm::inverse(curve.rotation.front().value) * q;
                if (s.mirror) q = MirrorRotation(q);
                Vector4 v = AsVec4(q);
                Vector4 ref = additive ? Vector4(0, 0, 0, 1) : AsVec4(target.outRotation);
                // q and -q are the same rotation, yet they cancel when summed. Each sample is
                // flipped to the side of a common reference before it is added.
                if (glm::dot(v, ref) < 0) v = -v;
                target.accRotation += v * w;
                target.rotWeight += w;
            }
            if (!curve.position.empty()) {
                Vector3 pos = SampleKeys(curve.position, seconds);
                if (additive) pos -= curve.position.front().value;
                if (s.mirror) pos.x = -pos.x;
                target.accPosition += pos * w;
                target.posWeight += w;
            }
        }
    }
}

// Starts from the rest pose, lays each layer over the result of those before it and writes to the
// bones once, at the end. Layer 0 counts in full whatever its weight says.
void Animator::EvaluatePose() {
    for (Channel& ch : channels_) {
        ch.outPosition = ch.restPosition;
        ch.outRotation = ch.restRotation;
    }
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerRuntime& lr = layers_[l];
        float layerWeight = l == 0 ? 1.f : lr.weight;
        if (layerWeight <= 0) continue;
        bool additive = controller_->layers[l].blending == LayerBlending::Additive;
        for (Channel& ch : channels_) {
            ch.accRotation = Vector4(0);
            ch.accPosition = Vector3(0);
            ch.rotWeight = ch.posWeight = 0;
        }
        float progress = lr.inTransition ? Math::Clamp01(lr.progress) : 0.f;
        AccumulateState(static_cast<int>(l), lr.current, lr.weightsCurrent, 1.f - progress, additive);
        if (lr.inTransition)
            AccumulateState(static_cast<int>(l), lr.next, lr.weightsNext, progress, additive);
        for (size_t c = 0; c < channels_.size(); ++c) {
            Channel& ch = channels_[c];
            float m = layerWeight * lr.mask[c];
            if (m <= 0) continue;
            if (ch.rotWeight > 0) {
                // The share that no clip covered. At progress 0.3 into a state without a curve for
                // this bone, with outgoing weights that sum to 1, rotWeight is 0.7; the other 0.3
                // comes from the pose below, or from the identity when additive.
                float rest = std::max(0.f, 1.f - ch.rotWeight);
                if (additive) {
                    Quaternion delta = AsQuat(ch.accRotation + Vector4(0, 0, 0, rest));
                    ch.outRotation = glm::normalize(ch.outRotation * Math::Lerp(Math::Identity(), delta, m));
                } else {
                    Quaternion pose = AsQuat(ch.accRotation + AsVec4(ch.outRotation) * rest);
                    ch.outRotation = Math::Lerp(ch.outRotation, pose, m);
                }
            }
            if (ch.posWeight > 0) {
                if (additive) {
                    ch.outPosition += ch.accPosition * m;
                } else {
                    // With accPosition 1, posWeight 0.25 and outPosition 2 on one axis the pose is
                    // 1 + 1.5 = 2.5, and m = 0.5 then moves the output to 2.25.
                    Vector3 pose = ch.accPosition + ch.outPosition * std::max(0.f, 1.f - ch.posWeight);
                    ch.outPosition += (pose - ch.outPosition) * m;
                }
            }
        }
    }
    for (Channel& ch : channels_)
        ch.bone->SetLocalPose(ch.outPosition, ch.outRotation, ch.bone->localScale());
}

void Animator::FireEvents(int layer, const PlayingState& p, const std::vector<float>& weights) {
    if (p.state < 0) return;
    const AnimatorStateDef& s = controller_->layers[layer].states[p.state];
    if (s.motion.children.empty()) return;
    // A blend tree fires the events of its heaviest clip only: blended footsteps would double up.
    const MotionChild& child = s.motion.children[DominantChild(weights, s.motion.children.size())];
    // This copy of the pointer keeps the events alive if a receiver makes the controller drop the
    // clip.
    std::shared_ptr<const AnimationClip> clip = controller_->clips[child.clip];
    if (clip->events.empty()) return;
    // Times count passes through the clip. A forward step covers what lies after a, up to and
    // including b, so an event exactly on a frame boundary fires once, not twice.
    float a = p.prevTime + s.cycleOffset, b = p.time + s.cycleOffset;
    if (a == b && !p.fresh) return;
    unsigned generation = generation_;
    for (const AnimationEvent& ev : clip->events) {
        float e = ev.time;
        int count = 0;
        if (clip->loop) {
            // Counts the whole numbers n for which e + n lies in the step. From 0.9 to 1.2 with e
            // = 0.1: floor(1.1) - floor(0.8) = 1. A fresh state includes its start: a = 0, b =
            // 0.2, e = 0 gives 0 - 0 + 1 = 1. Backwards from 1.2 to 0.9 gives ceil(1.1) -
            // ceil(0.8) = 1.
            const float passes = b >= a ? (p.fresh ? std::floor(b - e) - std::ceil(a - e) + 1
                                                   : std::floor(b - e) - std::floor(a - e))
                                        : std::ceil(a - e) - std::ceil(b - e);
            // At most 8: a stalled frame, not a reason to flood receivers. Capped before the cast, which a
            // huge or non-finite time would make undefined.
            count = passes >= 8 ? 8 : (passes > 0 ? static_cast<int>(passes) : 0);
        } else {
            // Clamping holds a finished clip at its end: a step from 0.95 to 1.05 fires an event
            // at 1, and the next step, clamped to 1 and 1, fires nothing.
            float ca = Math::Clamp01(a), cb = Math::Clamp01(b);
            if (cb >= ca)
                count = (ca < e && e <= cb) || (p.fresh && e == ca) ? 1 : 0;
            else
                count = cb <= e && e < ca ? 1 : 0;
        }
        for (int i = 0; i < count; ++i) {
            gameObject().SendMessage(ev.name, ev.argument);
            if (generation != generation_) return;
        }
    }
}

// Blends the root movement of the base layer's clips over this step; other layers do not
// contribute. The deltas are stored before the callbacks run, so they are up to date when
// OnAnimatorMove is called.
void Animator::RootMotion(float dt) {
    Vector3 accP(0);
    Vector4 accQ(0);
    float total = 0;
    if (!layers_.empty()) {
        const LayerRuntime& lr = layers_[0];
        auto add = [&](const PlayingState& p, const std::vector<float>& weights, float blend) {
            if (p.state < 0 || blend <= 0) return;
            const AnimatorStateDef& s = controller_->layers[0].states[p.state];
            for (size_t i = 0; i < s.motion.children.size(); ++i) {
                float w = weights[i] * blend;
                if (w <= 0) continue;
                const AnimationClip& clip = *controller_->clips[s.motion.children[i].clip];
                Vector3 dp;
                Quaternion dq;
                clip.RootDelta(p.prevTime + s.cycleOffset, p.time + s.cycleOffset, dp, dq);
                if (s.mirror) {
                    dp.x = -dp.x;
                    dq = MirrorRotation(dq);
                }
                Vector4 v = AsVec4(dq);
                if (v.w < 0) v = -v;
                accP += dp * w;
                accQ += v * w;
                total += w;
            }
        };
        float progress = lr.inTransition ? Math::Clamp01(lr.progress) : 0.f;
        add(lr.current, lr.weightsCurrent, 1.f - progress);
        if (lr.inTransition) add(lr.next, lr.weightsNext, progress);
    }
    Transform& t = transform();
    deltaPosition_ = t.rotation() * accP;
    // Missing weight counts as no turn: a total of 0.6 adds 0.4 of the identity. accP needs no
    // such term, since absent movement is zero.
    deltaRotation_ = AsQuat(accQ + Vector4(0, 0, 0, std::max(0.f, 1.f - total)));
    velocity_ = dt > 0 ? deltaPosition_ / dt : Vector3(0);

    bool handed = false;
    unsigned generation = generation_;
    const auto& comps = gameObject().components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c == this || c->destroying() || !c->isActiveAndEnabled() || !OverridesAnimatorMove(*c)) continue;
        handed = true;
        c->OnAnimatorMove();
        if (generation != generation_) return;
    }
    // One OnAnimatorMove override is enough to take the movement over; nothing is applied here
    // then.
    if (!handed && applyRootMotion && (accP != Vector3(0) || total > 0))
        t.SetPositionAndRotation(t.position() + deltaPosition_,
                                 glm::normalize(t.rotation() * deltaRotation_));
}

} // namespace Engine
