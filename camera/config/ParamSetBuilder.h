/*
 * Builds the parameter sets a configuration starts from in code. ParamSetBuilder collects typed
 * parameters through chained calls and gives up the finished set in Build. BuildModes calls a
 * factory once per mode name and then replaces the configuration's modes and transition times
 * together.
 */
#pragma once
// Terse building of a configuration's code defaults.
#include <initializer_list>
#include <string>
#include <vector>

#include "camera/config/Config.h"

namespace Game {

// Keys keep the order of the calls. Repeating a key replaces its parameter but leaves it in its
// first position.
class ParamSetBuilder {
public:
    // The value is stored as given, without clamping it to min and max.
    ParamSetBuilder& Range(std::string key, float value, float min, float max) {
        set_.Insert(std::move(key), std::make_unique<RangeParam>(value, min, max));
        return *this;
    }
    ParamSetBuilder& Bool(std::string key, bool value) {
        set_.Insert(std::move(key), std::make_unique<BoolParam>(value));
        return *this;
    }
    ParamSetBuilder& Vector3(std::string key, Engine::Vector3 value) {
        set_.Insert(std::move(key), std::make_unique<Vector3Param>(value));
        return *this;
    }
    ParamSetBuilder& Vector2(std::string key, Engine::Vector2 value) {
        set_.Insert(std::move(key), std::make_unique<Vector2Param>(value));
        return *this;
    }
    ParamSetBuilder& String(std::string key, std::string value) {
        set_.Insert(std::move(key), std::make_unique<StringParam>(std::move(value)));
        return *this;
    }
    ParamSetBuilder& Selection(std::string key, int index, std::vector<std::string> options) {
        set_.Insert(std::move(key), std::make_unique<SelectionParam>(index, std::move(options)));
        return *this;
    }
    // Moves the set out, so Build is the last call on a builder.
    ParamSet Build() { return std::move(set_); }

private:
    ParamSet set_;
};

// The given modes, in order, each with its own copy of the set `make` builds; every mode 0.25 s.
template <class F> void BuildModes(Config& config, std::initializer_list<const char*> modes, F&& make) {
    ModeSets sets;
    OrderedMap<float> durations;
    for (const char* mode : modes) {
        sets.Insert(mode, make(std::string(mode)));
        durations.Insert(mode, Config::kDefaultTransition);
    }
    // Assigned only after the loop, so if make throws, the configuration keeps its former sets and
    // times.
    config.Params = std::move(sets);
    config.Transitions = std::move(durations);
}

} // namespace Game
