/*
 * Converts the six parameter kinds to and from records, blends them and copies them. MakeParam
 * gives an empty parameter of a kind, whose Deserialize then fills it from a record. The helpers
 * at the top check the record's length and turn conversion failures into ConfigError. Ranges and
 * vectors blend number by number, while bools, strings and selections cannot be mixed and take the
 * target's value at once, whatever t is.
 */
#include "camera/config/Param.h"

#include <cmath>
#include <limits>

#include "camera/config/ConfigError.h"
#include "camera/utils/Interpolation.h"

namespace Game {

using GlobalComponent::Value;
using GlobalComponent::ValueTypeError;

namespace {

// The length counts the tag: a Range needs 4, the tag plus value, min and max. Extra elements are
// accepted, which lets a selection carry any number of options.
void NeedLength(const ParamRecord& data, size_t length, ConfigValue kind) {
    if (data.size() < length)
        throw ConfigError(std::string("a ") + ConfigValueName(kind) + " record needs " +
                          std::to_string(length) + " elements, it has " + std::to_string(data.size()));
}

// Non-finite numbers are refused so that no NaN can reach a blended camera value.
float ToFloat(const Value& v) {
    double d = 0;
    try {
        d = v.To<double>();
    } catch (const ValueTypeError& e) {
        // Rethrown as ConfigError so that a caller of Deserialize has one exception type to handle
        // for a bad record.
        throw ConfigError(e.what());
    }
    // The size is tested on the double, before the cast: 1e300 is finite as a double but does not
    // fit a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw ConfigError("a number out of range");
    return static_cast<float>(d);
}

int32_t ToIndex(const Value& v) {
    const float f = ToFloat(v);
    // INT32_MAX becomes 2147483648 as a float, one above the largest int32_t, so the upper test is
    // >=, while INT32_MIN is exact and allowed. The cast below drops the fraction: 2.7 gives 2.
    if (f < float(std::numeric_limits<int32_t>::min()) || f >= float(std::numeric_limits<int32_t>::max()))
        throw ConfigError("an index out of range");
    return static_cast<int32_t>(f);
}

bool ToBool(const Value& v) {
    try {
        return v.To<bool>();
    } catch (const ValueTypeError& e) {
        throw ConfigError(e.what());
    }
}

std::string ToText(const Value& v) {
    // An empty value reads as empty text and never reaches the conversion.
    if (v.empty()) return {};
    try {
        return v.To<std::string>();
    } catch (const ValueTypeError& e) {
        throw ConfigError(e.what());
    }
}

// The tag is the kind's name as text, not its enum number.
Value Tag(ConfigValue kind) {
    return Value::From(std::string(ConfigValueName(kind)));
}

// A blend that fell off the finite numbers lands on the target, or stays put when that is not finite.
float Safe(float blended, float target, float current) {
    if (std::isfinite(blended)) return blended;
    return std::isfinite(target) ? target : current;
}

// Gives p as a P, or nullptr when it is of another kind. A default-built P supplies the kind to
// compare with, so P must be default constructible, and Type() must be unique to each class for
// the static_cast to be valid.
template <class P> const P* As(const Param& p) {
    return p.Type() == P().Type() ? static_cast<const P*>(&p) : nullptr;
}

} // namespace

// ---- Bool ----

ParamRecord BoolParam::Serialize() const {
    return {Tag(Type()), Value::From(value)};
}
void BoolParam::Deserialize(const ParamRecord& data) {
    NeedLength(data, 2, Type());
    // The tag in data[0] is not compared with Type(); choosing the parameter that fits the record
    // is left to the caller.
    value = ToBool(data[1]);
}
void BoolParam::Interpolate(const Param&, const Param& p1, float) {
    Set(p1);
}
void BoolParam::Set(const Param& p) {
    if (const auto* b = As<BoolParam>(p)) value = b->value;
}

// ---- Range ----

ParamRecord RangeParam::Serialize() const {
    return {Tag(Type()), Value::From(value), Value::From(min), Value::From(max)};
}
void RangeParam::Deserialize(const ParamRecord& data) {
    NeedLength(data, 4, Type());
    // All three numbers are converted before the first is stored, so a throw leaves the parameter
    // as it was. The other kinds keep the same rule.
    const float v = ToFloat(data[1]), mn = ToFloat(data[2]), mx = ToFloat(data[3]);
    value = v, min = mn, max = mx;
}
void RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto* to = As<RangeParam>(p1);
    if (!to) return;
    const auto* from = As<RangeParam>(p0);
    if (!from) from = to;
    // Each field is computed from p0 and p1 before it is written, so this parameter may itself be
    // p0 or p1. The limits blend along with the value, and the result is not clamped to them.
    value = Safe(Interpolation::LerpS2(from->value, to->value, t), to->value, value);
    min = Safe(Interpolation::LerpS2(from->min, to->min, t), to->min, min);
    max = Safe(Interpolation::LerpS2(from->max, to->max, t), to->max, max);
}
void RangeParam::Set(const Param& p) {
    if (const auto* r = As<RangeParam>(p)) value = r->value, min = r->min, max = r->max;
}

// ---- Vector3 ----

ParamRecord Vector3Param::Serialize() const {
    return {Tag(Type()), Value::From(value.x), Value::From(value.y), Value::From(value.z)};
}
void Vector3Param::Deserialize(const ParamRecord& data) {
    NeedLength(data, 4, Type());
    value = {ToFloat(data[1]), ToFloat(data[2]), ToFloat(data[3])};
}
void Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto* to = As<Vector3Param>(p1);
    if (!to) return;
    const auto* from = As<Vector3Param>(p0);
    if (!from) from = to;
    // The whole blend is taken first, then checked per component, so one non-finite component does
    // not spoil the other two.
    const Engine::Vector3 b = Interpolation::LerpS2(from->value, to->value, t);
    for (int i = 0; i < 3; ++i)
        value[i] = Safe(b[i], to->value[i], value[i]);
}
void Vector3Param::Set(const Param& p) {
    if (const auto* v = As<Vector3Param>(p)) value = v->value;
}

// ---- Vector2 ----

ParamRecord Vector2Param::Serialize() const {
    return {Tag(Type()), Value::From(value.x), Value::From(value.y)};
}
void Vector2Param::Deserialize(const ParamRecord& data) {
    NeedLength(data, 3, Type());
    value = {ToFloat(data[1]), ToFloat(data[2])};
}
void Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto* to = As<Vector2Param>(p1);
    if (!to) return;
    const auto* from = As<Vector2Param>(p0);
    if (!from) from = to;
    const Engine::Vector2 b = Interpolation::LerpS2(from->value, to->value, t);
    for (int i = 0; i < 2; ++i)
        value[i] = Safe(b[i], to->value[i], value[i]);
}
void Vector2Param::Set(const Param& p) {
    if (const auto* v = As<Vector2Param>(p)) value = v->value;
}

// ---- String ----

ParamRecord StringParam::Serialize() const {
    return {Tag(Type()), Value::From(value)};
}
void StringParam::Deserialize(const ParamRecord& data) {
    NeedLength(data, 2, Type());
    value = ToText(data[1]);
}
void StringParam::Interpolate(const Param&, const Param& p1, float) {
    Set(p1);
}
void StringParam::Set(const Param& p) {
    if (const auto* s = As<StringParam>(p)) value = s->value;
}

// ---- Selection ----

ParamRecord SelectionParam::Serialize() const {
    // Index 1 with the options "A" and "B" gives the tag, 1, "A", "B".
    ParamRecord r{Tag(Type()), Value::From(index)};
    for (const auto& option : value)
        r.push_back(Value::From(option));
    return r;
}
void SelectionParam::Deserialize(const ParamRecord& data) {
    // The tag and the index are enough: a record without options gives an empty list.
    NeedLength(data, 2, Type());
    const int32_t i = ToIndex(data[1]);
    std::vector<std::string> options;
    for (size_t k = 2; k < data.size(); ++k)
        options.push_back(ToText(data[k]));
    // The index is not checked against the options; Selected answers nullptr when it points
    // outside them.
    index = i;
    value = std::move(options);
}
void SelectionParam::Interpolate(const Param&, const Param& p1, float) {
    Set(p1);
}
void SelectionParam::Set(const Param& p) {
    // The index is copied as a number, not matched by option text, so the same index can name
    // another option if the two lists differ.
    if (const auto* s = As<SelectionParam>(p)) index = s->index;
}
int SelectionParam::Find(std::string_view text) const {
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i] == text) return static_cast<int>(i);
    return -1;
}
const std::string* SelectionParam::Selected() const {
    return index >= 0 && static_cast<size_t>(index) < value.size() ? &value[static_cast<size_t>(index)]
                                                                   : nullptr;
}

ParamPtr MakeParam(ConfigValue kind) {
    switch (kind) {
    case ConfigValue::Bool:
        return std::make_unique<BoolParam>();
    case ConfigValue::Range:
        return std::make_unique<RangeParam>();
    case ConfigValue::Vector3:
        return std::make_unique<Vector3Param>();
    case ConfigValue::Vector2:
        return std::make_unique<Vector2Param>();
    case ConfigValue::String:
        return std::make_unique<StringParam>();
    case ConfigValue::Selection:
        return std::make_unique<SelectionParam>();
    }
    // Reached only by a value outside the six kinds, so a caller that casts a number to
    // ConfigValue must test for nullptr.
    return nullptr;
}

} // namespace Game
