#pragma once
// Plays an AnimatorController on the object's skeleton: parameters, layered state machines with
// cross-fades, animation events (sent as named operations to the object), root motion, and the IK pass.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate };

class Animator : public Component {
    VANTAGE_COMPONENT("Animator")
public:
    // Authored.
    std::string controllerPath;
    bool applyRootMotion = false;
    float speed = 1.f;
    std::string updateModeName = "Normal"; // Normal, AnimatePhysics or UnscaledTime
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Bone names by role ("Hips": "hips", ...) for a skeleton named its own way; roles left out keep
    // the standard names. Clips written for the standard skeleton play on it through these roles.
    std::map<std::string, std::string> avatarBones;

    template <class B> static void Describe(B& t) {
        t.Field("controller", &Animator::controllerPath);
        t.Field("applyRootMotion", &Animator::applyRootMotion);
        t.Field("speed", &Animator::speed);
        t.Field("updateMode", &Animator::updateModeName);
        t.Field("avatar", &Animator::avatarBones);
    }

    Animator();
    ~Animator() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Controller, swappable at run time (the animator rebinds and starts from the default states).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }
    bool hasController() const { return controller_ != nullptr; }
    bool isInitialized() const { return bound_; }
    void SetAvatar(std::shared_ptr<const Avatar> avatar);
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode);

    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Parameters. Unknown names and wrong kinds log a warning once per call and change nothing.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    // Moves toward value with critically damped smoothing over dampTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInt(std::string_view name, int value) { SetInt(StringToHash(name), value); }
    void SetInt(int hash, int value);
    int GetInt(std::string_view name) const { return GetInt(StringToHash(name)); }
    int GetInt(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    // States.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clip with the most weight in the current state of the layer (null when none).
    const AnimationClip* GetCurrentClip(int layer) const;
    // layer -1: the first layer with a state of that name. Duration normalized to the current state.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedOffset = 0);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;
    const std::string& GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Root motion of the last update: position delta in world space, rotation delta (new = old * delta).
    const Vector3& deltaPosition() const { return deltaPosition_; }
    const Quaternion& deltaRotation() const { return deltaRotation_; }
    Vector3 rootPosition() const;
    Quaternion rootRotation() const;
    Vector3 velocity() const { return velocity_; }
    float lastDeltaTime() const { return lastDeltaTime_; }

    // Bones.
    Transform* GetBoneTransform(HumanBone bone) const;

    // IK, inside OnAnimatorIK. Weights start at 0 every pass.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);

    // Re-finds the bones under the object and resets the state machines and parameters to their defaults.
    void Rebind();
    // One step of `dt` game seconds (the animation system calls it; tools and tests may too).
    void Update(float dt);

private:
    struct PlayingState {
        int state = -1;
        float time = 0, prevTime = 0;
        bool fresh = true; // entered since the last advance: an event at the start time still fires
    };
    struct LayerRuntime {
        PlayingState current, next;
        bool inTransition = false;
        float progress = 0, seconds = 0;
        InterruptionSource interruption = InterruptionSource::None;
        float weight = 1;
        bool started = false;
        std::vector<float> weightsCurrent, weightsNext;
        std::vector<float> mask; // per channel
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;
    };
    struct Channel {
        Transform* bone = nullptr;
        int mirror = -1;
        Vector3 restPosition{0};
        Quaternion restRotation{1, 0, 0, 0};
        Vector3 outPosition{0};
        Quaternion outRotation{1, 0, 0, 0};
        Vector4 accRotation{0};
        Vector3 accPosition{0};
        float rotWeight = 0, posWeight = 0;
    };
    struct IKGoal {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
        Vector3 hint{0};
        float hintWeight = 0;
    };

    // Animator.cpp
    int Param(int hash, AnimatorParameterType type, const char* what) const;
    void LoadAuthoredController();
    void BuildAuthoredAvatar();
    void EnsureBound();
    void Bind();
    AnimatorStateInfo Info(int layer, const PlayingState& p) const;
    int ResolveState(std::string_view name, int& layer) const;
    // AnimatorStateMachine.cpp
    void StepLayer(int layer, float dt);
    float StateLength(int layer, int state, const std::vector<float>& weights) const;
    float StateRate(int layer, int state, const std::vector<float>& weights) const;
    void MotionWeights(const Motion& m, std::vector<float>& out) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, int layer, const PlayingState& p) const;
    int FindTransition(int layer, const std::vector<int>& candidates, const PlayingState& from) const;
    void StartTransition(int layer, int transition);
    void BeginFade(int layer, int toState, float seconds, float offset, InterruptionSource src);
    void FinishTransition(int layer);
    using BehaviourHook = void (AnimatorStateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    void NotifyBehaviours(int layer, const PlayingState& p, BehaviourHook hook);
    void Enter(int layer, const PlayingState& p);
    void Exit(int layer, const PlayingState& p);
    void UpdateBehaviours(int layer, const PlayingState& p);
    std::vector<std::unique_ptr<AnimatorStateBehaviour>>& Behaviours(int layer, int state);
    // AnimatorPose.cpp
    void EvaluatePose();
    void AccumulateState(int layer, const PlayingState& p, const std::vector<float>& weights, float blend,
                         bool additive);
    void FireEvents(int layer, const PlayingState& p, const std::vector<float>& weights);
    void RootMotion(float dt);
    // AnimatorIK.cpp
    void IKPass();
    void SolveIK();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const Avatar> avatar_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool registered_ = false;
    bool bound_ = false;
    bool inIKPass_ = false;
    std::vector<ParamValue> params_;
    std::vector<LayerRuntime> layers_;
    std::vector<Channel> channels_;
    std::vector<std::vector<int>> clipChannels_; // per controller clip, per curve: channel or -1
    std::vector<int> stateOffset_;               // first behaviour slot of each layer
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> behaviours_;
    std::array<Transform*, kHumanBoneCount> bones_{};
    std::array<Quaternion, kHumanBoneCount> boneForward_{}; // rotation from bone to body frame, at bind
    std::array<IKGoal, 4> goals_{};
    Vector3 lookAtPosition_{0};
    float lookAt_[5] = {0, 0, 1, 0, 0.5f};
    Vector3 deltaPosition_{0};
    Quaternion deltaRotation_{1, 0, 0, 0};
    Vector3 velocity_{0};
    float lastDeltaTime_ = 0;
    friend class AnimationSystem;
    int systemSlot_ = -1;
    unsigned generation_ = 0; // bumped by every bind: callbacks may swap the controller under us
};

} // namespace Engine
