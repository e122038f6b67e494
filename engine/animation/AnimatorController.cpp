/*
 * Turns controller JSON into an AnimatorController whose cross references are plain indices into
 * its own vectors. Load goes through Resources, whose registered loader calls FromJson; that
 * checks the nesting depth and runs a Loader over a Reader. Names are looked up by hash the moment
 * they are read, so the order is fixed: parameters first, then the states of a layer, then that
 * layer's transitions.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/JsonRead.h"
#include "engine/persist/JsonLimits.h"
#include "engine/persist/Resources.h"

namespace Engine {

using AnimationData::Reader;

// Folds in one byte at a time, so spelling and case both count. The product wraps as unsigned
// arithmetic and the final cast keeps the bits, so a hash can be negative and its sign means
// nothing.
int AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (char c : name) {
        // Going through unsigned char stops bytes above 127, as in UTF-8 text, from being
        // sign-extended where char is signed, which would give another hash.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Two passes let an exact path beat a short name wherever the states stand. With the states
// "Locomotion.Walk" and "Walk", the hash of "Walk" returns 1: the first pass finds the second
// state by its path before short names are tried. Among equal short names the earliest state wins.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullHash == hash || states[i].pathHash == hash) return static_cast<int>(i);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortHash == hash) return static_cast<int>(i);
    return -1;
}

namespace {

// Fills the controller behind c in place; the methods are const but write through the reference.
// Code after a Fail call uses the checked value directly, for instance as an index, so it depends
// on Fail not returning.
struct Loader {
    AnimatorController& c;
    const std::string& file;

    int Parameter(const Reader& r, const char* key) const {
        std::string name = r.String(key);
        int p = c.FindParameter(AnimatorStringToHash(name));
        if (p < 0) r.At(key).Fail("no parameter named '" + name + "'");
        return p;
    }

    // Returns an index into c.clips. An object is parsed in place under a label made of file and
    // field; a string is a bare name, or a path used unchanged when it ends in ".json".
    int Clip(const Reader& r) const {
        std::shared_ptr<const AnimationClip> clip;
        if (r.IsObject()) {
            clip = AnimationClip::FromJson(r.json(), file + ":" + r.field());
        } else {
            std::string name = r.AsString();
            std::string path = name.ends_with(".json") ? name : "animation/clips/" + name + ".json";
            try {
                clip = AnimationClip::Load(path);
            } catch (const AssetError& e) {
                r.Fail(std::string("clip '") + name + "': " + e.what());
            }
            if (!clip) r.Fail("clip '" + name + "' did not load");
        }
        // Compared by pointer, not by content: states that resolve to the same clip object share
        // one index.
        auto it = std::find(c.clips.begin(), c.clips.end(), clip);
        if (it != c.clips.end()) return static_cast<int>(it - c.clips.begin());
        c.clips.push_back(std::move(clip));
        return static_cast<int>(c.clips.size() - 1);
    }

    // A plain clip becomes a motion with one child, the default type Clip and both parameter
    // indices at -1. If a state has both keys, 'clip' wins and 'blendTree' is not read.
    Motion ReadMotion(const Reader& s) const {
        Motion m;
        if (s.Has("clip")) {
            MotionChild child;
            child.clip = Clip(s.At("clip"));
            m.children.push_back(child);
            return m;
        }
        if (!s.Has("blendTree")) s.Fail("a state needs a 'clip' or a 'blendTree'");
        Reader t = s.At("blendTree");
        std::string type = t.String("type", "1D");
        if (type == "1D")
            m.type = BlendTreeType::Simple1D;
        else if (type == "2D")
            m.type = BlendTreeType::Freeform2D;
        else
            t.At("type").Fail("expected \"1D\" or \"2D\", got '" + type + "'");
        m.parameterX = Parameter(t, "parameter");
        if (m.type == BlendTreeType::Freeform2D) m.parameterY = Parameter(t, "parameterY");
        Reader children = t.At("children");
        if (children.Size() == 0) children.Fail("a blend tree needs at least one child");
        for (size_t i = 0; i < children.Size(); ++i) {
            Reader ch = children.At(i);
            MotionChild child;
            child.clip = Clip(ch.At("clip"));
            child.timeScale = ch.Float("timeScale", 1.f);
            if (m.type == BlendTreeType::Simple1D) {
                child.threshold = ch.Float("threshold");
                // Equal neighbours pass and a drop fails: 0, 0.5, 0.5 is accepted, 0, 1, 0.5 is
                // refused at the third child. The children of a 1D tree therefore stay sorted by
                // threshold.
                if (!m.children.empty() && child.threshold < m.children.back().threshold)
                    ch.At("threshold").Fail("thresholds must not decrease");
            } else {
                Reader p = ch.At("position");
                if (p.Size() != 2) p.Fail("expected [x, y]");
                child.position = Vector2(p.At(size_t{0}).AsFloat(), p.At(size_t{1}).AsFloat());
            }
            m.children.push_back(child);
        }
        return m;
    }

    // The parameter is resolved before the mode because its type decides which modes fit: If or
    // IfNot for bool and trigger, Greater or Less for float, the four comparing modes for int. An
    // omitted mode means If, so a condition on a float or int has to state one.
    TransitionCondition ReadCondition(const Reader& r) const {
        TransitionCondition cond;
        cond.parameter = Parameter(r, "parameter");
        std::string mode = r.String("mode", "If");
        static const std::pair<const char*, ConditionMode> kModes[] = {
            {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
            {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
            {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
        bool found = false;
        for (auto& [name, m] : kModes)
            if (mode == name) cond.mode = m, found = true;
        if (!found) r.At("mode").Fail("unknown mode '" + mode + "'");
        AnimatorParameterType type = c.parameters[cond.parameter].type;
        bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        bool boolMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
        if (boolish != boolMode)
            r.At("mode").Fail("mode '" + mode + "' does not fit parameter '" +
                              c.parameters[cond.parameter].name + "'");
        if (type == AnimatorParameterType::Float &&
            (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual))
            r.At("mode").Fail("a float parameter takes Greater or Less");
        cond.threshold = r.Float("threshold", 0);
        return cond;
    }

    void ReadTransitions(const Reader& list, AnimatorLayerDef& layer) const {
        for (size_t i = 0; i < list.Size(); ++i) {
            Reader t = list.At(i);
            AnimatorTransition tr;
            std::string from = t.String("from");
            // Subtracting the vector's start yields the layer's index, so layer must be an element
            // of c.layers and not a copy. The layer's states are all stored by now, which lets a
            // transition name a state further down the list.
            auto stateIndex = [&](const std::string& name, const char* key) {
                int s = c.FindState(static_cast<int>(&layer - c.layers.data()), AnimatorStringToHash(name));
                if (s < 0) t.At(key).Fail("no state named '" + name + "'");
                return s;
            };
            // Both special words are tested before any lookup, so a state whose path is "Any" can
            // be a source only through its full path, such as "Base Layer.Any".
            tr.from = from == "AnyState" || from == "Any" ? -1 : stateIndex(from, "from");
            tr.to = stateIndex(t.String("to"), "to");
            if (t.Has("conditions")) {
                Reader conds = t.At("conditions");
                for (size_t k = 0; k < conds.Size(); ++k)
                    tr.conditions.push_back(ReadCondition(conds.At(k)));
            }
            tr.hasExitTime = t.Bool("hasExitTime", false);
            tr.exitTime = t.Float("exitTime", tr.hasExitTime ? 1.f : 0.f);
            tr.duration = t.Float("duration", 0.25f);
            if (tr.duration < 0) t.At("duration").Fail("must not be negative");
            tr.fixedDuration = t.Bool("fixedDuration", false);
            tr.offset = t.Float("offset", 0);
            std::string src = t.String("interruptionSource", "none");
            if (src == "none")
                tr.interruption = InterruptionSource::None;
            else if (src == "current")
                tr.interruption = InterruptionSource::Current;
            else if (src == "next")
                tr.interruption = InterruptionSource::Next;
            else
                t.At("interruptionSource").Fail("expected none, current or next, got '" + src + "'");
            tr.canTransitionToSelf = t.Bool("canTransitionToSelf", false);
            if (!tr.hasExitTime && tr.conditions.empty())
                t.Fail("a transition without exit time needs at least one condition");
            // The transition is stored once in the layer, and its source state or the any-state
            // list holds the index. Appending in file order makes that order the priority order.
            int index = static_cast<int>(layer.transitions.size());
            layer.transitions.push_back(std::move(tr));
            // tr has been moved from, so the source is read from the stored element.
            if (layer.transitions.back().from < 0)
                layer.anyStateTransitions.push_back(index);
            else
                layer.states[layer.transitions.back().from].transitions.push_back(index);
        }
    }

    void ReadLayer(const Reader& l, AnimatorLayerDef& layer) const {
        layer.name = l.String("name");
        layer.weight = l.Float("weight", 1.f);
        std::string blending = l.String("blending", "override");
        if (blending == "override")
            layer.blending = LayerBlending::Override;
        else if (blending == "additive")
            layer.blending = LayerBlending::Additive;
        else
            l.At("blending").Fail("expected override or additive, got '" + blending + "'");
        if (l.Has("mask")) {
            Reader mask = l.At("mask");
            for (size_t i = 0; i < mask.Size(); ++i)
                layer.mask.push_back(mask.At(i).AsString());
        }
        layer.ikPass = l.Bool("ikPass", false);
        Reader states = l.At("states");
        if (states.Size() == 0) states.Fail("a layer needs at least one state");
        for (size_t i = 0; i < states.Size(); ++i) {
            Reader s = states.At(i);
            AnimatorStateDef st;
            st.path = s.String("name");
            if (st.path.empty()) s.At("name").Fail("must not be empty");
            // For "Locomotion.Walk" in "Base Layer" the last dot gives the short name "Walk";
            // without a dot, short name and path are the same. Each of the three forms gets its
            // own hash so that FindState can accept any of them.
            size_t dot = st.path.rfind('.');
            st.name = dot == std::string::npos ? st.path : st.path.substr(dot + 1);
            st.fullPath = layer.name + "." + st.path;
            st.shortHash = AnimatorStringToHash(st.name);
            st.pathHash = AnimatorStringToHash(st.path);
            st.fullHash = AnimatorStringToHash(st.fullPath);
            // Only the path has to be unique. "Ground.Idle" and "Air.Idle" may coexist, and a
            // lookup of "Idle" then yields the one listed first.
            for (const AnimatorStateDef& other : layer.states)
                if (other.path == st.path) s.At("name").Fail("a second state named '" + st.path + "'");
            st.tag = s.String("tag", "");
            st.tagHash = AnimatorStringToHash(st.tag);
            st.motion = ReadMotion(s);
            st.speed = s.Float("speed", 1.f);
            if (s.Has("speedParameter")) {
                st.speedParameter = Parameter(s, "speedParameter");
                if (c.parameters[st.speedParameter].type != AnimatorParameterType::Float)
                    s.At("speedParameter").Fail("must name a float parameter");
            }
            st.mirror = s.Bool("mirror", false);
            st.cycleOffset = s.Float("cycleOffset", 0);
            if (s.Has("behaviours")) {
                Reader b = s.At("behaviours");
                for (size_t k = 0; k < b.Size(); ++k) {
                    Reader one = b.At(k);
                    BehaviourSpec entry;
                    if (one.IsString()) {
                        entry.type = one.AsString();
                    } else {
                        entry.type = one.String("type");
                        if (one.Has("fields")) entry.fields = one.At("fields").json();
                    }
                    st.behaviours.push_back(std::move(entry));
                }
            }
            layer.states.push_back(std::move(st));
        }
        int layerIndex = static_cast<int>(&layer - c.layers.data());
        // Runs after the states are stored, since it searches them. With the key absent
        // defaultState keeps 0, which is valid because an empty state list was refused above.
        if (l.Has("defaultState")) {
            std::string name = l.String("defaultState");
            layer.defaultState = c.FindState(layerIndex, AnimatorStringToHash(name));
            if (layer.defaultState < 0) l.At("defaultState").Fail("no state named '" + name + "'");
        }
        if (l.Has("transitions")) ReadTransitions(l.At("transitions"), layer);
    }

    void Read(const Reader& r) const {
        if (!r.IsObject()) r.Fail("expected a controller object");
        if (r.Has("parameters")) {
            Reader params = r.At("parameters");
            for (size_t i = 0; i < params.Size(); ++i) {
                Reader p = params.At(i);
                AnimatorParameter param;
                param.name = p.String("name");
                param.hash = AnimatorStringToHash(param.name);
                // The check is on the hash, so it refuses a repeated name and also two different
                // names that collide, which later lookups could not tell apart.
                if (c.FindParameter(param.hash) >= 0)
                    p.At("name").Fail("a second parameter '" + param.name + "'");
                std::string type = p.String("type");
                if (type == "float") {
                    param.type = AnimatorParameterType::Float;
                    param.defaultFloat = p.Float("default", 0);
                } else if (type == "int") {
                    param.type = AnimatorParameterType::Int;
                    param.defaultInt = p.Int("default", 0);
                } else if (type == "bool") {
                    param.type = AnimatorParameterType::Bool;
                    param.defaultBool = p.Bool("default", false);
                } else if (type == "trigger") {
                    param.type = AnimatorParameterType::Trigger;
                } else {
                    p.At("type").Fail("expected float, int, bool or trigger, got '" + type + "'");
                }
                c.parameters.push_back(std::move(param));
            }
        }
        Reader layers = r.At("layers");
        if (layers.Size() == 0) layers.Fail("a controller needs at least one layer");
        c.layers.resize(layers.Size()); // sized first: layers refer to their own index while reading
        for (size_t i = 0; i < layers.Size(); ++i)
            ReadLayer(layers.At(i), c.layers[i]);
    }
};

} // namespace

// The controller is built locally and returned only once the whole read has succeeded, so a failed
// read hands no half-filled controller to the caller.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 const std::string& file) {
    CheckJsonDepth(j, file); // the reader recurses through sub-state machines and copies behaviour fields
    auto c = std::make_shared<AnimatorController>();
    c->source = file;
    Loader{*c, file}.Read(Reader(j, file));
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    // The initializer runs once, on the first call, and ahead of the request below, so Resources
    // knows by then how to build this type.
    static const bool registered = [] {
        Resources::RegisterLoader<AnimatorController>(
            [](const std::string& p) { return FromJson(Resources::LoadJson(p), p); });
        return true;
    }();
    (void)registered;
    return Resources::Load<AnimatorController>(path);
}

} // namespace Engine
