/*
 * Ties a controller to the skeleton under its object and plays it one Update at a time. Bind turns
 * the controller's parameters, clips, layers and states into runtime tables with matching indices,
 * and the other methods work on those tables. Update steps the layers, evaluates the pose, fires
 * events, handles root motion and runs the IK pass, in that order. A callback may rebind in the
 * middle of this, so Update compares generation_ between stages and stops when it has changed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

Animator::Animator() : avatar_(Avatar::Humanoid()) {}
Animator::~Animator() = default;

// The avatar must be ready before the controller, because SetController binds at once and looks
// the bones up through avatar_. AnimationSystem asks updateMode_ and not the name, so assigning
// updateModeName after this point does not change the mode; SetUpdateMode does.
void Animator::OnCreate() {
    if (updateModeName == "AnimatePhysics")
        updateMode_ = AnimatorUpdateMode::AnimatePhysics;
    else if (updateModeName == "UnscaledTime")
        updateMode_ = AnimatorUpdateMode::UnscaledTime;
    else if (updateModeName != "Normal")
        Log::Warning("unknown update mode '" + updateModeName + "', using Normal", gameObject().name());
    BuildAuthoredAvatar();
    LoadAuthoredController();
}

// Starts from a copy of the standard avatar and overwrites the listed roles, so the others keep
// their names. An unknown role is logged and skipped, and the remaining entries still apply.
void Animator::BuildAuthoredAvatar() {
    if (avatarBones.empty()) return;
    auto avatar = std::make_shared<Avatar>(*Avatar::Humanoid());
    for (const auto& [role, bone] : avatarBones) {
        std::optional<HumanBone> which = HumanBoneFromName(role);
        if (!which) {
            Log::Error("avatar: '" + role + "' is no bone role", gameObject().name());
            continue;
        }
        avatar->boneNames[static_cast<int>(*which)] = bone;
    }
    avatar_ = std::move(avatar);
}

// A controller that is already set wins over the authored path. A load that throws is logged and
// leaves the animator without a controller, which makes Update return at once.
void Animator::LoadAuthoredController() {
    if (controller_ || controllerPath.empty()) return;
    try {
        SetController(AnimatorController::Load(controllerPath));
    } catch (const std::exception& e) {
        Log::Error(std::string("animator controller did not load: ") + e.what(), gameObject().name());
    }
}

void Animator::OnEnable() {
    scene().System<AnimationSystem>().Add(*this);
}
void Animator::OnDisable() {
    if (auto* s = scene().FindSystem<AnimationSystem>()) s->Remove(*this);
}

// Writes the name along with the mode, since updateModeName is the field Describe exposes.
void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    updateMode_ = mode;
    updateModeName = mode == AnimatorUpdateMode::AnimatePhysics ? "AnimatePhysics"
                     : mode == AnimatorUpdateMode::UnscaledTime ? "UnscaledTime"
                                                                : "Normal";
}

// The generation is raised for a null controller too, so an Update under way stops in either case.
// With null, the old runtime tables stay filled, but bound_ is false and the layer queries check
// it before they index them.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bound_ = false;
    ++generation_;
    if (controller_) Bind();
}

// Null falls back to the standard avatar, because Bind and GetBoneTransform use avatar_ without a
// check. With a controller set, the rebind also resets parameters and state machines.
void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
    avatar_ = avatar ? std::move(avatar) : Avatar::Humanoid();
    if (controller_) Bind();
}

void Animator::Rebind() {
    if (controller_) Bind();
}

void Animator::EnsureBound() {
    if (!bound_ && controller_) Bind();
}

// Needs a controller, which the callers check for. Parameter values, playing states and behaviour
// instances are all discarded and built anew. The order matters: masks need bones_ to resolve
// roles and need the finished channels_, as they hold one entry per channel.
void Animator::Bind() {
    ++generation_;
    const AnimatorController& c = *controller_;
    Transform& root = transform();

    params_.assign(c.parameters.size(), {});
    for (size_t i = 0; i < c.parameters.size(); ++i) {
        params_[i].f = c.parameters[i].defaultFloat;
        params_[i].i = c.parameters[i].defaultInt;
        params_[i].b = c.parameters[i].defaultBool;
    }

    for (int b = 0; b < kHumanBoneCount; ++b)
        bones_[b] = avatar_->Find(root, static_cast<HumanBone>(b));
    Quaternion bodyRot = root.rotation();
    // Stores the body's rotation as seen from the bone, so bone rotation * boneForward_ gives the
    // body's rotation in the pose held at bind. A missing bone gets identity.
    for (int b = 0; b < kHumanBoneCount; ++b)
        boneForward_[b] = bones_[b] ? glm::inverse(bones_[b]->rotation()) * bodyRot : Math::Identity();

    // Channels: every bone some clip animates, found by path, else by its last name.
    channels_.clear();
    std::vector<std::string> paths;
    clipChannels_.assign(c.clips.size(), {});
    for (size_t ci = 0; ci < c.clips.size(); ++ci) {
        for (const BoneCurve& curve : c.clips[ci]->curves) {
            auto it = std::find(paths.begin(), paths.end(), curve.path);
            int channel = -1;
            if (it != paths.end()) {
                channel = static_cast<int>(it - paths.begin());
            } else {
                Transform* bone = root.Find(curve.path);
                if (!bone) {
                    // For "Hips/Spine" the full path is tried first and then "Spine" alone. A path
                    // without a slash is its own last name.
                    size_t slash = curve.path.rfind('/');
                    const std::string last =
                        slash == std::string::npos ? curve.path : curve.path.substr(slash + 1);
                    bone = root.FindDeep(last);
                    // A skeleton named its own way: the bone playing the role the standard name stands for.
                    if (!bone)
                        if (std::optional<HumanBone> role = HumanBoneFromName(last))
                            bone = avatar_->Find(root, *role);
                }
                // paths and channels_ grow together, so an index into one is valid in the other;
                // the lookup above and the mirror pass rely on this. A path with no bone enters
                // neither.
                if (bone) {
                    paths.push_back(curve.path);
                    Channel ch;
                    ch.bone = bone;
                    // Rest values are the local pose the bone has at this moment, not something
                    // read from the avatar or a clip.
                    ch.restPosition = bone->localPosition();
                    ch.restRotation = bone->localRotation();
                    channels_.push_back(ch);
                    channel = static_cast<int>(channels_.size() - 1);
                }
            }
            // The -1 of a curve without a bone is stored too, which keeps the entries lined up
            // with the clip's curves.
            clipChannels_[ci].push_back(channel);
        }
    }
    // Mirror partners swap Left and Right in the path.
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string swapped = paths[i];
        // The skip after a swap keeps the new word from being swapped back. For "LeftArm", Right
        // is written at 0, at moves to 4 and the loop's increment takes it to 5, the "A" of
        // "RightArm".
        for (size_t at = 0; at < swapped.size(); ++at) {
            if (swapped.compare(at, 4, "Left") == 0) {
                swapped.replace(at, 4, "Right");
                at += 4;
            } else if (swapped.compare(at, 5, "Right") == 0) {
                swapped.replace(at, 5, "Left");
                at += 3;
            }
        }
        auto it = std::find(paths.begin(), paths.end(), swapped);
        // A path without Left or Right finds itself, and one whose partner has no channel falls
        // back to itself, so mirror is a valid index either way.
        channels_[i].mirror = it == paths.end() ? static_cast<int>(i) : static_cast<int>(it - paths.begin());
    }

    layers_.assign(c.layers.size(), {});
    stateOffset_.clear();
    behaviours_.clear();
    for (size_t l = 0; l < c.layers.size(); ++l) {
        const AnimatorLayerDef& def = c.layers[l];
        LayerRuntime& lr = layers_[l];
        lr.weight = l == 0 ? 1.f : def.weight;
        lr.current.state = def.defaultState;
        // Both weight buffers fit the state with the most motion children and hold at least one
        // entry: states with 1, 3 and 0 children give 3. The layer's states can then share them
        // without resizing.
        size_t widest = 1;
        for (const AnimatorStateDef& s : def.states)
            widest = std::max(widest, s.motion.children.size());
        lr.weightsCurrent.assign(widest, 0.f);
        lr.weightsNext.assign(widest, 0.f);
        // Without a mask each channel counts in full. With one, channels start at 0 and the
        // entries open them. An entry is tried as a bone role first, then as a path under the
        // root.
        lr.mask.assign(channels_.size(), def.mask.empty() ? 1.f : 0.f);
        for (const std::string& entry : def.mask) {
            Transform* covered = nullptr;
            if (auto role = HumanBoneFromName(entry)) covered = bones_[static_cast<int>(*role)];
            if (!covered) covered = root.Find(entry);
            if (!covered) {
                Log::Warning("layer '" + def.name + "' masks '" + entry + "', which is not in the skeleton",
                             gameObject().name());
                continue;
            }
            for (size_t ch = 0; ch < channels_.size(); ++ch)
                if (channels_[ch].bone->IsChildOf(*covered)) lr.mask[ch] = 1.f;
        }
        // behaviours_ is one flat list over all layers. If layer 0 has 3 states, layer 1 starts at
        // offset 3 and its state 1 sits at 4. A state without behaviours still adds an empty list,
        // or the slots after it would shift.
        stateOffset_.push_back(static_cast<int>(behaviours_.size()));
        for (const AnimatorStateDef& s : def.states) {
            std::vector<std::unique_ptr<AnimatorStateBehaviour>> list;
            for (const BehaviourSpec& entry : s.behaviours) {
                std::unique_ptr<AnimatorStateBehaviour> b;
                // A behaviour that throws while being created is logged and left out; the bind
                // goes on and the state keeps its others.
                try {
                    b = StateBehaviourRegistry::Create(entry.type, entry.fields);
                } catch (const std::exception& e) {
                    Log::Error(c.source + ": state '" + s.fullPath + "': behaviour '" + entry.type +
                                   "': " + e.what(),
                               gameObject().name());
                }
                if (!b && !StateBehaviourRegistry::Has(entry.type))
                    Log::Error(c.source + ": state '" + s.fullPath + "': no state behaviour type '" +
                                   entry.type + "'",
                               gameObject().name());
                if (b) list.push_back(std::move(b));
            }
            behaviours_.push_back(std::move(list));
        }
    }
    for (auto& g : goals_)
        g = {};
    deltaPosition_ = Vector3(0);
    deltaRotation_ = Math::Identity();
    velocity_ = Vector3(0);
    bound_ = true;
}

std::vector<std::unique_ptr<AnimatorStateBehaviour>>& Animator::Behaviours(int layer, int state) {
    return behaviours_[stateOffset_[layer] + state];
}

void Animator::Update(float dt) {
    if (!controller_) return;
    EnsureBound();
    std::shared_ptr<const AnimatorController> hold = controller_; // a callback may swap it
    // Taken after EnsureBound, which may raise the count itself. A later change means the
    // controller was swapped or rebound, so the rest of this step is dropped instead of running on
    // other tables.
    unsigned generation = generation_;
    lastDeltaTime_ = dt;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        StepLayer(l, dt);
        if (generation != generation_) return;
    }
    EvaluatePose();
    // Events fire for both states of a cross-fade: the fading-out clip still shows (a footstep at its end
    // belongs to it) and the fading-in one has started. A layer at weight 0 shows nothing and fires nothing.
    for (int l = 0; l < static_cast<int>(layers_.size()) && generation == generation_; ++l) {
        LayerRuntime& lr = layers_[l];
        if (lr.weight <= 0) continue;
        if (!lr.inTransition || lr.progress < 1) FireEvents(l, lr.current, lr.weightsCurrent);
        if (generation != generation_) return;
        if (lr.inTransition) FireEvents(l, lr.next, lr.weightsNext);
    }
    if (generation != generation_) return;
    // Cleared only after the event loop, because fresh is what lets an event at the start time
    // fire. Layers at weight 0 are cleared as well.
    for (LayerRuntime& lr : layers_)
        lr.current.fresh = lr.next.fresh = false;
    RootMotion(dt);
    if (generation != generation_) return;
    IKPass();
}

// Returns an index that serves both the controller's parameters and params_, which Bind fills in
// the same order. -1 tells the caller to change nothing or return its default; without a
// controller this happens with no warning.
int Animator::Param(int hash, AnimatorParameterType type, const char* what) const {
    if (!controller_) return -1;
    int p = controller_->FindParameter(hash);
    if (p < 0 || controller_->parameters[p].type != type) {
        Log::Warning(std::string(what) + ": no such parameter of that kind (hash " + std::to_string(hash) +
                         ")",
                     gameObject().name());
        return -1;
    }
    if (static_cast<size_t>(p) >= params_.size()) return -1;
    return p;
}

void Animator::SetFloat(int hash, float value) {
    if (int p = Param(hash, AnimatorParameterType::Float, "SetFloat"); p >= 0) params_[p].f = value;
}

void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    int p = Param(hash, AnimatorParameterType::Float, "SetFloat");
    if (p < 0) return;
    ParamValue& v = params_[p];
    // A dampTime of 0 or less jumps to the target and clears the velocity. With a positive
    // dampTime but no elapsed time, value and velocity stay as they are.
    if (dampTime <= 0 || deltaTime <= 0) {
        if (dampTime <= 0) v.f = value, v.velocity = 0;
        return;
    }
    // Critically damped spring reaching the target in about dampTime.
    float omega = 2.f / dampTime;
    float x = omega * deltaTime;
    // e approximates exp(-x). From 0 at rest toward 1 with dampTime 0.1 and deltaTime 0.02, omega
    // is 20, x 0.4, e about 0.67, change -1 and temp -0.4, which gives a value near 0.06 and a
    // velocity near 5.4.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = v.f - value;
    float temp = (v.velocity + omega * change) * deltaTime;
    v.velocity = (v.velocity - omega * temp) * e;
    v.f = value + (change + temp) * e;
}

float Animator::GetFloat(int hash) const {
    int p = Param(hash, AnimatorParameterType::Float, "GetFloat");
    return p < 0 ? 0.f : params_[p].f;
}
void Animator::SetInt(int hash, int value) {
    if (int p = Param(hash, AnimatorParameterType::Int, "SetInt"); p >= 0) params_[p].i = value;
}
int Animator::GetInt(int hash) const {
    int p = Param(hash, AnimatorParameterType::Int, "GetInt");
    return p < 0 ? 0 : params_[p].i;
}
void Animator::SetBool(int hash, bool value) {
    if (int p = Param(hash, AnimatorParameterType::Bool, "SetBool"); p >= 0) params_[p].b = value;
}
bool Animator::GetBool(int hash) const {
    if (!controller_) return false;
    // Triggers are looked at before Param is called, since Param asked for a Bool would warn about
    // them and return -1.
    int p = controller_->FindParameter(hash);
    if (p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Trigger &&
        static_cast<size_t>(p) < params_.size())
        return params_[p].b; // a trigger reads as whether it is set
    p = Param(hash, AnimatorParameterType::Bool, "GetBool");
    return p < 0 ? false : params_[p].b;
}
void Animator::SetTrigger(int hash) {
    if (int p = Param(hash, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) params_[p].b = true;
}
void Animator::ResetTrigger(int hash) {
    if (int p = Param(hash, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) params_[p].b = false;
}

AnimatorStateInfo Animator::Info(int layer, const PlayingState& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorStateDef& s = controller_->layers[layer].states[p.state];
    const LayerRuntime& lr = layers_[layer];
    // Chosen by address, so p must be a reference into this layer's runtime. A copy of next would
    // be measured with the current state's weights.
    const std::vector<float>& w = &p == &lr.next ? lr.weightsNext : lr.weightsCurrent;
    info.fullPathHash = s.fullHash;
    info.pathHash = s.pathHash;
    info.shortNameHash = s.shortHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    info.length = StateLength(layer, p.state, w);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.f;
    // A blend reports the loop flag of its first child; a state with no children reports false.
    info.loop = !s.motion.children.empty() && controller_->clips[s.motion.children[0].clip]->loop;
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!bound_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!bound_ || layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].inTransition)
        return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return bound_ && layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].inTransition;
}

const AnimationClip* Animator::GetCurrentClip(int layer) const {
    if (!bound_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const LayerRuntime& lr = layers_[layer];
    if (lr.current.state < 0) return nullptr;
    const Motion& m = controller_->layers[layer].states[lr.current.state].motion;
    // The strict comparison lets the earlier child win a tie: weights 0.2, 0.4, 0.4 pick child 1.
    size_t best = 0;
    for (size_t i = 1; i < m.children.size(); ++i)
        if (lr.weightsCurrent[i] > lr.weightsCurrent[best]) best = i;
    return m.children.empty() ? nullptr : controller_->clips[m.children[best].clip].get();
}

// layer is both input and output. A negative value searches the layers in order and is replaced by
// the first one that has the state, which callers then use as an index. When nothing is found it
// stays as it was.
int Animator::ResolveState(std::string_view name, int& layer) const {
    if (!controller_) return -1;
    int hash = StringToHash(name);
    if (layer >= 0) return controller_->FindState(layer, hash);
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l)
        if (int s = controller_->FindState(l, hash); s >= 0) {
            layer = l;
            return s;
        }
    return -1;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedOffset) {
    EnsureBound();
    int s = ResolveState(state, layer);
    if (s < 0) {
        Log::Warning("CrossFade: no state '" + std::string(state) + "'", gameObject().name());
        return;
    }
    LayerRuntime& lr = layers_[layer];
    // The duration is a share of the current state's length: 0.25 of a 2 second state fades for
    // 0.5 seconds.
    float length = StateLength(layer, lr.current.state, lr.weightsCurrent);
    BeginFade(layer, s, normalizedDuration * length, normalizedOffset, InterruptionSource::None);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float normalizedOffset) {
    EnsureBound();
    int s = ResolveState(state, layer);
    if (s < 0) {
        Log::Warning("CrossFadeInFixedTime: no state '" + std::string(state) + "'", gameObject().name());
        return;
    }
    BeginFade(layer, s, seconds, normalizedOffset, InterruptionSource::None);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureBound();
    int s = ResolveState(state, layer);
    if (s < 0) {
        Log::Warning("Play: no state '" + std::string(state) + "'", gameObject().name());
        return;
    }
    // A fade of zero seconds, so Play takes the same path as the cross-fades. An infinite or NaN
    // start time becomes 0.
    BeginFade(layer, s, 0.f, std::isfinite(normalizedTime) ? normalizedTime : 0.f, InterruptionSource::None);
}

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int l = 0; l < layerCount(); ++l)
        if (controller_->layers[l].name == name) return l;
    return -1;
}

const std::string& Animator::GetLayerName(int layer) const {
    // The result is a reference, so a bad index needs a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < layerCount() ? controller_->layers[layer].name : none;
}

float Animator::GetLayerWeight(int layer) const {
    return bound_ && layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0.f;
}

// Layer 0 is ignored and keeps the weight of 1 that Bind gives it.
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer > 0 && layer < static_cast<int>(layers_.size())) layers_[layer].weight = Math::Clamp01(weight);
}

Vector3 Animator::rootPosition() const {
    return transform().position() + deltaPosition_;
}
Quaternion Animator::rootRotation() const {
    // The delta goes on the right because it is relative to the root's own rotation; normalizing
    // removes the rounding error of the product.
    return glm::normalize(transform().rotation() * deltaRotation_);
}

// Once bound, this answers from the table Bind filled, so bones added or replaced later show up
// after a Rebind. Before that, each call searches through the avatar.
Transform* Animator::GetBoneTransform(HumanBone bone) const {
    int i = static_cast<int>(bone);
    if (i < 0 || i >= kHumanBoneCount) return nullptr;
    if (bound_) return bones_[i];
    return avatar_->Find(transform(), bone);
}

} // namespace Engine
