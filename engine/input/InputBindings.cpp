#include "engine/input/InputBindings.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/input/InputState.h"
#include "engine/persist/Resources.h"
#include "engine/scene/JsonMath.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Reads one entry and turns every failure into an AssetError naming the file and the entry.
class EntryReader {
public:
    EntryReader(const std::string& file, std::string where) : file_(file), where_(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw AssetError(file_, file_ + ": " + where_ + ": " + what);
    }
    std::string String(const Json& j, const char* field) const {
        if (!j.contains(field) || !j[field].is_string())
            Fail(std::string("\"") + field + "\" must be a string");
        return j[field].get<std::string>();
    }
    float Number(const Json& j, const char* field, float fallback) const {
        if (!j.contains(field)) return fallback;
        if (!j[field].is_number()) Fail(std::string("\"") + field + "\" must be a number");
        try {
            return ContentNumber<float>(j[field]);
        } catch (const std::exception& e) {
            Fail(std::string("\"") + field + "\": " + e.what());
        }
    }
    KeyCode Key(const Json& j, const char* field) const {
        std::string name = String(j, field);
        auto key = KeyCodeFromName(name);
        if (!key || *key == KeyCode::None) Fail("unknown key \"" + name + "\"");
        return *key;
    }
    GamepadButton PadButton(const Json& j, const char* field) const {
        std::string name = String(j, field);
        auto b = GamepadButtonFromName(name);
        if (!b) Fail("unknown gamepad button \"" + name + "\"");
        return *b;
    }
    GamepadAxis PadAxis(const Json& j, const char* field) const {
        std::string name = String(j, field);
        auto a = GamepadAxisFromName(name);
        if (!a) Fail("unknown gamepad axis \"" + name + "\"");
        return *a;
    }

private:
    const std::string& file_;
    std::string where_;
};

InputSource ReadAxisSource(const Json& j, const EntryReader& r) {
    if (!j.is_object()) r.Fail("a source must be an object");
    InputSource s;
    s.scale = r.Number(j, "scale", 1.f);
    if (j.contains("negative") || j.contains("positive")) {
        s.kind = InputSource::Kind::Keys;
        s.negativeKey = r.Key(j, "negative");
        s.positiveKey = r.Key(j, "positive");
    } else if (j.contains("gamepadAxis")) {
        s.kind = InputSource::Kind::GamepadAxis;
        s.padAxis = r.PadAxis(j, "gamepadAxis");
        s.deadZone = r.Number(j, "deadZone", 0.15f);
        if (s.deadZone < 0.f || s.deadZone >= 1.f) r.Fail("\"deadZone\" must be in [0, 1)");
    } else if (j.contains("gamepadNegative") || j.contains("gamepadPositive")) {
        s.kind = InputSource::Kind::GamepadButtons;
        s.negativePad = r.PadButton(j, "gamepadNegative");
        s.positivePad = r.PadButton(j, "gamepadPositive");
    } else if (j.contains("mouse")) {
        std::string m = r.String(j, "mouse");
        if (m == "x")
            s.kind = InputSource::Kind::MouseX;
        else if (m == "y")
            s.kind = InputSource::Kind::MouseY;
        else if (m == "scroll")
            s.kind = InputSource::Kind::MouseScroll;
        else
            r.Fail("\"mouse\" must be \"x\", \"y\" or \"scroll\", not \"" + m + "\"");
    } else {
        r.Fail("an axis source needs \"negative\"/\"positive\", \"gamepadAxis\", \"gamepadNegative\"/"
               "\"gamepadPositive\" or \"mouse\"");
    }
    return s;
}

InputSource ReadButtonSource(const Json& j, const EntryReader& r) {
    if (!j.is_object()) r.Fail("a source must be an object");
    InputSource s;
    if (j.contains("key")) {
        s.kind = InputSource::Kind::Key;
        s.positiveKey = r.Key(j, "key");
    } else if (j.contains("mouseButton")) {
        s.kind = InputSource::Kind::MouseButton;
        const Json& button = j["mouseButton"];
        if (!button.is_number_integer()) r.Fail("\"mouseButton\" must be an integer");
        // Compared before narrowing: 4294967296 must not wrap round to button 0.
        if ((button.is_number_unsigned() && button.get<uint64_t>() >= InputState::kMouseButtons) ||
            button.get<int64_t>() < 0 || button.get<int64_t>() >= InputState::kMouseButtons)
            r.Fail("\"mouseButton\" must be 0 to " + std::to_string(InputState::kMouseButtons - 1));
        s.mouseButton = static_cast<int>(button.get<int64_t>());
    } else if (j.contains("gamepadButton")) {
        s.kind = InputSource::Kind::GamepadButton;
        s.positivePad = r.PadButton(j, "gamepadButton");
    } else if (j.contains("gamepadAxis")) {
        s.kind = InputSource::Kind::GamepadAxis;
        s.padAxis = r.PadAxis(j, "gamepadAxis");
        s.threshold = r.Number(j, "threshold", 0.5f);
    } else {
        r.Fail("a button source needs \"key\", \"mouseButton\", \"gamepadButton\" or \"gamepadAxis\"");
    }
    return s;
}

template <class Binding, class ReadSource>
std::vector<Binding> ReadList(const Json& root, const char* list, const std::string& file, ReadSource read) {
    std::vector<Binding> out;
    if (!root.contains(list)) return out;
    if (!root[list].is_array())
        throw AssetError(file, file + ": \"" + std::string(list) + "\" must be a list");
    std::set<std::string> seen;
    const Json& entries = root[list];
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        EntryReader r(file, where);
        const Json& e = entries[i];
        if (!e.is_object()) r.Fail("an entry must be an object");
        Binding b;
        b.name = r.String(e, "name");
        EntryReader named(file, where + " \"" + b.name + "\"");
        if (!seen.insert(b.name).second) named.Fail("the name is bound twice");
        if (!e.contains("sources") || !e["sources"].is_array()) named.Fail("\"sources\" must be a list");
        const Json& sources = e["sources"];
        for (size_t k = 0; k < sources.size(); ++k)
            b.sources.push_back(read(sources[k], EntryReader(file, where + " \"" + b.name + "\" sources[" +
                                                                       std::to_string(k) + "]")));
        out.push_back(std::move(b));
    }
    return out;
}

float DeadZoned(float v, float deadZone) {
    float m = std::fabs(v);
    if (m <= deadZone) return 0.f;
    return std::copysign((m - deadZone) / (1.f - deadZone), v);
}

float Digital(bool negative, bool positive) {
    return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f);
}

struct ButtonRead {
    bool held = false;
    bool wentDown = false;
};

ButtonRead ReadButton(const InputSource& s, const InputState& st) {
    switch (s.kind) {
    case InputSource::Kind::Key:
        return {st.GetKey(s.positiveKey), st.GetKeyDown(s.positiveKey)};
    case InputSource::Kind::MouseButton:
        return {st.GetMouseButton(s.mouseButton), st.GetMouseButtonDown(s.mouseButton)};
    case InputSource::Kind::GamepadButton:
        return {st.GetGamepadButton(s.positivePad), st.GetGamepadButtonDown(s.positivePad)};
    case InputSource::Kind::GamepadAxis:
        return {std::fabs(st.GetGamepadAxis(s.padAxis)) >= s.threshold, false};
    default:
        return {};
    }
}

} // namespace

InputBindings InputBindings::Load(const std::string& relativePath) {
    return FromJson(Resources::LoadJson(relativePath), relativePath);
}

InputBindings InputBindings::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw AssetError(file, file + ": the bindings must be an object");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "axes" && it.key() != "buttons")
            throw AssetError(file, file + ": unknown field \"" + it.key() + "\"");
    InputBindings b;
    b.axes = ReadList<AxisBinding>(json, "axes", file, ReadAxisSource);
    b.buttons = ReadList<ButtonBinding>(json, "buttons", file, ReadButtonSource);
    return b;
}

float InputBindings::AxisValue(const AxisBinding& axis, const InputState& st) const {
    float best = 0.f;
    for (const InputSource& s : axis.sources) {
        float v = 0.f;
        switch (s.kind) {
        case InputSource::Kind::Keys:
            v = Digital(st.GetKey(s.negativeKey), st.GetKey(s.positiveKey));
            break;
        case InputSource::Kind::GamepadAxis:
            v = DeadZoned(st.GetGamepadAxis(s.padAxis), s.deadZone);
            break;
        case InputSource::Kind::GamepadButtons:
            v = Digital(st.GetGamepadButton(s.negativePad), st.GetGamepadButton(s.positivePad));
            break;
        case InputSource::Kind::MouseX:
            v = st.mouseDelta().x;
            break;
        case InputSource::Kind::MouseY:
            v = st.mouseDelta().y;
            break;
        case InputSource::Kind::MouseScroll:
            v = st.mouseScrollDelta().y;
            break;
        default:
            break;
        }
        v *= s.scale;
        bool mouse = s.kind == InputSource::Kind::MouseX || s.kind == InputSource::Kind::MouseY ||
                     s.kind == InputSource::Kind::MouseScroll;
        if (!mouse) v = std::clamp(v, -1.f, 1.f);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

void InputBindings::Apply(const InputState& st, VirtualInput& out, VirtualInput::Feeder feeder) const {
    for (const AxisBinding& a : axes)
        out.SetAxis(a.name, AxisValue(a, st), feeder);
    for (const ButtonBinding& b : buttons) {
        ButtonRead r;
        for (const InputSource& s : b.sources) {
            ButtonRead one = ReadButton(s, st);
            r.held |= one.held;
            r.wentDown |= one.wentDown;
        }
        if (r.held) {
            out.Press(b.name, feeder);
        } else if (r.wentDown) {
            // Pressed and let go within one frame: still one press.
            out.Press(b.name, feeder);
            out.Release(b.name, feeder);
        } else {
            out.Release(b.name, feeder);
        }
    }
}

} // namespace Engine
