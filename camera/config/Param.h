#pragma once
// One typed configuration parameter and its six kinds. A record is the parameter's list of values in
// the configuration file: the kind's tag first, then its values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camera/config/ConfigValue.h"
#include "core/profile/Codecs.h"
#include "engine/math/Math.h"

namespace Game {

using ParamRecord = std::vector<GlobalComponent::Value>;

class Param {
public:
    virtual ~Param() = default;
    virtual ConfigValue Type() const = 0;
    virtual ParamRecord Serialize() const = 0;
    // Throws ConfigError for a record too short for the kind or with values that do not convert.
    virtual void Deserialize(const ParamRecord& data) = 0;
    // This = the blend of p0 (from) and p1 (to) at t in [0, 1]. A p1 of another kind changes nothing;
    // a p0 of another kind blends from p1.
    virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
    // Copies the value of a parameter of the same kind; another kind changes nothing.
    virtual void Set(const Param& p) = 0;
    virtual std::unique_ptr<Param> Clone() const = 0;
};

using ParamPtr = std::unique_ptr<Param>;

class BoolParam final : public Param {
public:
    bool value = false;

    BoolParam() = default;
    explicit BoolParam(bool v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Bool; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<BoolParam>(*this); }
};

class RangeParam final : public Param {
public:
    float value = 0, min = 0, max = 0;

    RangeParam() = default;
    RangeParam(float v, float mn, float mx) : value(v), min(mn), max(mx) {}
    ConfigValue Type() const override { return ConfigValue::Range; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<RangeParam>(*this); }
};

class Vector3Param final : public Param {
public:
    Engine::Vector3 value{0};

    Vector3Param() = default;
    explicit Vector3Param(Engine::Vector3 v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Vector3; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<Vector3Param>(*this); }
};

class Vector2Param final : public Param {
public:
    Engine::Vector2 value{0};

    Vector2Param() = default;
    explicit Vector2Param(Engine::Vector2 v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Vector2; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<Vector2Param>(*this); }
};

class StringParam final : public Param {
public:
    std::string value;

    StringParam() = default;
    explicit StringParam(std::string v) : value(std::move(v)) {}
    ConfigValue Type() const override { return ConfigValue::String; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<StringParam>(*this); }
};

class SelectionParam final : public Param {
public:
    int32_t index = 0;
    std::vector<std::string> value; // the options

    SelectionParam() = default;
    SelectionParam(int32_t i, std::vector<std::string> options) : index(i), value(std::move(options)) {}
    ConfigValue Type() const override { return ConfigValue::Selection; }
    ParamRecord Serialize() const override;
    void Deserialize(const ParamRecord& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    // The index only: the option list stays.
    void Set(const Param& p) override;
    ParamPtr Clone() const override { return std::make_unique<SelectionParam>(*this); }
    // The first option equal to text, or -1.
    int Find(std::string_view text) const;
    // value[index], or none when the index lies outside the options.
    const std::string* Selected() const;
};

// A parameter of the kind with zero value, for reading a record of that kind.
ParamPtr MakeParam(ConfigValue kind);

} // namespace Game
