/*
 * Keeps stored parameter sets per mode and blends a separate working set toward the current one. A
 * switch freezes the working set into oldParams and restarts the clock; each Update then
 * recomputes currParams from oldParams, the current mode's stored set and the elapsed fraction.
 * Getters that take only a key and return a float or vector read the blended values, apart from
 * the Direct one, while those that take a mode read the stored ones. Setters touch only stored
 * sets, so an edit reaches the camera through the next Update.
 */
#include "camera/config/Config.h"

#include <cmath>

#include "camera/config/ConfigError.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Checked downcast: null for a null pointer or another kind. The temporary P exists only to ask
// which kind that class reports.
template <class P> const P* AsKind(const Param* p) {
    return p && p->Type() == P().Type() ? static_cast<const P*>(p) : nullptr;
}
template <class P> P* AsKind(Param* p) {
    return p && p->Type() == P().Type() ? static_cast<P*>(p) : nullptr;
}

bool Finite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Engine::Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

void Config::LoadDefault() {
    currentMode = "Default";
    transitionTime = 0;
    if (!Params || Params->empty()) return;
    const ParamSet* defaults = Params->Find(currentMode);
    // Without a "Default" mode the first one fills the working sets, although currentMode still
    // says "Default"; Update then finds no target and leaves these values standing.
    if (!defaults) defaults = &Params->front().second;
    CopyParams(*defaults, currParams);
    // With both sets equal, the first frames have nothing to glide from.
    CopyParams(*defaults, oldParams);
}

void Config::OnFrame() {
    Update();
}

void Config::Update() {
    Update(Engine::Time::deltaTime());
}

void Config::Update(float frameSeconds) {
    if (!Params || Params->empty()) return;
    // A paused, negative or non-finite frame adds no time, but the blend below still runs, so
    // edits to the stored set show even while paused.
    if (std::isfinite(frameSeconds) && frameSeconds > 0) transitionTime += frameSeconds;
    const float t = GetTransitionTime(currentMode);
    // Strictly between the ends: an immediate switch never reports progress, and neither does a
    // finished one.
    if (t > 0 && t < 1 && TransitCallback) TransitCallback(currentMode, t);
    // The callback may switch modes: look the target up afterwards.
    const ParamSet* target = Params->Find(currentMode);
    // The current mode may have been deleted; the camera then keeps its last values.
    if (!target) return;
    // The first mode's keys drive the blend, so a key found only in another mode is not blended
    // here.
    for (const auto& [key, unused] : Params->front().second) {
        ParamPtr* cur = currParams.Find(key);
        const ParamPtr* from = oldParams.Find(key);
        const ParamPtr* to = target->Find(key);
        // A key the current mode lacks keeps its working value.
        if (!cur || !from || !to) continue;
        (*cur)->Interpolate(**from, **to, t);
    }
}

bool Config::SetCameraMode(std::string_view mode) {
    // Asking for the mode already active is refused, so repeating the request each frame does not
    // restart its blend.
    if (!Params || !Params->Contains(mode) || mode == currentMode) return false;
    // Copied before the callback runs, since the view may point at text that the callback changes.
    const std::string next(mode);
    // Called before any state changes, so the callback still sees the old mode and its elapsed
    // time.
    if (TransitionStartCallback) TransitionStartCallback(currentMode, next);
    currentMode = next;
    transitionTime = 0;
    // The start point is what the camera shows now, not the old mode's stored values, so a switch
    // in the middle of a blend does not jump.
    CopyParams(currParams, oldParams);
    return true;
}

float Config::GetTransitionTime(std::string_view mode) const {
    const float* duration = Transitions.Find(mode);
    // A zero (or missing) duration would divide 0 by 0 in a paused frame: such a switch is immediate.
    if (!duration || !(*duration > 0) || !std::isfinite(*duration)) return 1.f;
    // With a duration of 0.25, an elapsed 0.1 gives 0.4, and an elapsed 0.5 gives 2, which is cut
    // to 1 below.
    const float t = transitionTime / *duration;
    if (!std::isfinite(t)) return 1.f;
    return t < 0 ? 0.f : (t > 1 ? 1.f : t);
}

// Merges rather than replaces: existing parameters are overwritten in place, missing ones are
// cloned so the sets share no objects, and keys found only in dst stay.
void Config::CopyParams(const ParamSet& src, ParamSet& dst) {
    for (const auto& [key, p] : src) {
        if (ParamPtr* d = dst.Find(key))
            (*d)->Set(*p);
        else
            dst.Insert(key, p->Clone());
    }
}

void Config::AddMode(const std::string& name) {
    if (!Params) Params.emplace();
    if (Params->Contains(name)) throw ConfigError("Config: mode '" + name + "' already exists");
    // The file stores durations under this name beside the modes, so a mode called that would be
    // read back as durations.
    if (name == "Transitions") throw ConfigError("Config: a mode cannot be named Transitions");
    ParamSet set;
    // Cloning "Default" gives the new mode the full key list, with values that can be edited
    // independently. Without a "Default" mode it starts empty.
    if (const ParamSet* defaults = Params->Find("Default"))
        for (const auto& [key, p] : *defaults)
            set.Insert(key, p->Clone());
    Params->Insert(name, std::move(set));
    Transitions.Insert(name, kDefaultTransition);
}

// Unknown names are harmless to the duration table and the mode table alike; currentMode is left
// as it is even when its own mode goes.
void Config::DeleteMode(std::string_view name) {
    if (Params) Params->Erase(name);
    Transitions.Erase(name);
    ModeIndex = 0;
}

// ---- working set ----

const Param& Config::Working(std::string_view key, ConfigValue kind) const {
    // The kind check here is what makes the unchecked static_casts in the getters below valid.
    const ParamPtr* p = currParams.Find(key);
    if (!p)
        throw ConfigError("Config " + std::string(ClassName()) + ": no parameter '" + std::string(key) + "'");
    if ((*p)->Type() != kind)
        throw ConfigError("Config " + std::string(ClassName()) + ": parameter '" + std::string(key) +
                          "' is not a " + ConfigValueName(kind));
    return **p;
}

float Config::GetFloat(std::string_view key) const {
    return static_cast<const RangeParam&>(Working(key, ConfigValue::Range)).value;
}
Engine::Vector3 Config::GetVector3(std::string_view key) const {
    return static_cast<const Vector3Param&>(Working(key, ConfigValue::Vector3)).value;
}
Engine::Vector2 Config::GetVector2(std::string_view key) const {
    return static_cast<const Vector2Param&>(Working(key, ConfigValue::Vector2)).value;
}

// ---- stored sets ----

Param* Config::StoredParam(std::string_view mode, std::string_view key) {
    // Returns a pointer into the stored set, which keeps ownership; do not hold it across a change
    // to the modes.
    if (!Params) return nullptr;
    ParamSet* set = Params->Find(mode);
    if (!set) return nullptr;
    ParamPtr* p = set->Find(key);
    return p ? p->get() : nullptr;
}
const Param* Config::StoredParam(std::string_view mode, std::string_view key) const {
    // The cast only reuses the lookup, which modifies nothing, and the result is const again.
    return const_cast<Config*>(this)->StoredParam(mode, key);
}

Engine::Vector3 Config::GetVector3Direct(std::string_view key) const {
    // Reads the value the blend is heading for, which differs from GetVector3(key) while a
    // transition runs.
    const auto* p = AsKind<Vector3Param>(StoredParam(currentMode, key));
    if (!p)
        throw ConfigError("Config " + std::string(ClassName()) + ": no Vector3 '" + std::string(key) +
                          "' in " + currentMode);
    return p->value;
}

bool Config::IsBool(std::string_view key) const {
    if (!Params) return false;
    const ParamSet* set = Params->Find(currentMode);
    return set && set->Contains(key);
}

bool Config::GetBool(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<BoolParam>(StoredParam(mode, key));
    return p ? p->value : false;
}
float Config::GetFloat(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<RangeParam>(StoredParam(mode, key));
    // The fallback of -1 cannot be told from a stored -1, so check the key first where negative
    // values are legal.
    return p ? p->value : -1.f;
}
float Config::GetFloatMin(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<RangeParam>(StoredParam(mode, key));
    return p ? p->min : -1.f;
}
float Config::GetFloatMax(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<RangeParam>(StoredParam(mode, key));
    return p ? p->max : -1.f;
}
Engine::Vector3 Config::GetVector3(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<Vector3Param>(StoredParam(mode, key));
    return p ? p->value : Engine::Vector3(0);
}
Engine::Vector2 Config::GetVector2(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<Vector2Param>(StoredParam(mode, key));
    return p ? p->value : Engine::Vector2(0);
}
std::optional<std::string> Config::GetString(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<StringParam>(StoredParam(mode, key));
    if (!p) return std::nullopt;
    return p->value;
}
std::optional<std::string> Config::GetSelection(std::string_view mode, std::string_view key) const {
    const auto* p = AsKind<SelectionParam>(StoredParam(mode, key));
    // A selection whose index names no option reads as no value, like a missing key.
    if (!p || !p->Selected()) return std::nullopt;
    return *p->Selected();
}

void Config::SetBool(std::string_view mode, std::string_view key, bool value) {
    if (auto* p = AsKind<BoolParam>(StoredParam(mode, key))) p->value = value;
}
void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    // Rejected values leave the previous one in place. Accepted ones are stored as given, without
    // consulting the parameter's min and max.
    if (!std::isfinite(value)) return;
    if (auto* p = AsKind<RangeParam>(StoredParam(mode, key))) p->value = value;
}
void Config::SetVector3(std::string_view mode, std::string_view key, const Engine::Vector3& value) {
    if (!Finite(value)) return;
    if (auto* p = AsKind<Vector3Param>(StoredParam(mode, key))) p->value = value;
}
void Config::SetVector2(std::string_view mode, std::string_view key, const Engine::Vector2& value) {
    if (!Finite(value)) return;
    if (auto* p = AsKind<Vector2Param>(StoredParam(mode, key))) p->value = value;
}
void Config::SetString(std::string_view mode, std::string_view key, std::string value) {
    if (auto* p = AsKind<StringParam>(StoredParam(mode, key))) p->value = std::move(value);
}
void Config::SetSelection(std::string_view mode, std::string_view key, int index) {
    if (auto* p = AsKind<SelectionParam>(StoredParam(mode, key))) p->index = index;
}
void Config::SetSelection(std::string_view mode, std::string_view key, std::string_view option) {
    auto* p = AsKind<SelectionParam>(StoredParam(mode, key));
    if (!p) return;
    const int i = p->Find(option);
    // An unknown option keeps the current selection.
    if (i >= 0) p->index = i;
}

} // namespace Game
