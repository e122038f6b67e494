#pragma once
// The state machine data an Animator plays: parameters, layers, states (a clip or a blend tree) and
// transitions. Data lives in assets/animation/controllers/*.json; the loader checks every field and names
// the file and the field on error. States of a sub-state machine carry its name as a prefix
// ("Locomotion.Walk"); the full path adds the layer ("Base Layer.Locomotion.Walk").
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

enum class InterruptionSource { None, Current, Next };

struct AnimatorTransition {
    int from = -1; // -1: any state
    int to = -1;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.25f;
    bool fixedDuration = false; // duration in seconds rather than in the source state's length
    float offset = 0;           // normalized start time in the destination
    InterruptionSource interruption = InterruptionSource::None;
    bool canTransitionToSelf = false;
};

enum class BlendTreeType { Clip, Simple1D, Freeform2D };

struct MotionChild {
    int clip = -1; // index into AnimatorController::clips
    float threshold = 0;
    Vector2 position{0};
    float timeScale = 1.f;
};

struct Motion {
    BlendTreeType type = BlendTreeType::Clip;
    int parameterX = -1, parameterY = -1;
    std::vector<MotionChild> children; // one child for a plain clip
};

struct BehaviourSpec {
    std::string type;
    nlohmann::json fields; // null when none
};

struct AnimatorStateDef {
    std::string name;     // short name
    std::string path;     // within the layer ("Locomotion.Walk")
    std::string fullPath; // "Base Layer.Locomotion.Walk"
    int shortHash = 0, pathHash = 0, fullHash = 0, tagHash = 0;
    std::string tag;
    Motion motion;
    float speed = 1.f;
    int speedParameter = -1;
    bool mirror = false;
    float cycleOffset = 0;
    std::vector<BehaviourSpec> behaviours;
    std::vector<int> transitions; // indices into the layer's transitions, in priority order
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.f;
    LayerBlending blending = LayerBlending::Override;
    // Bone roles or bone paths; each covers the bone and everything under it. Empty covers all.
    std::vector<std::string> mask;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;
};

class AnimatorController {
public:
    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    int FindParameter(int hash) const;
    // By full path, path within the layer, or short name; -1 when none.
    int FindState(int layer, int hash) const;

    // Clips named by a string load from assets ("walk" = animation/clips/walk.json); a clip written
    // inline as an object is read in place.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& file);
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
};

int AnimatorStringToHash(std::string_view name);

} // namespace Engine
