#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/persist/Resources.h"
#include "engine/scene/JsonMath.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

bool ReadDown(const Json& e, const std::string& where, const std::string& file) {
    if (!e.contains("down") || !e["down"].is_boolean())
        throw AssetError(file, where + ": \"down\" must be true or false");
    return e["down"].get<bool>();
}

std::string ReadName(const Json& e, const char* field, const std::string& where, const std::string& file) {
    if (!e[field].is_string() || e[field].get<std::string>().empty())
        throw AssetError(file, where + ": \"" + field + "\" must be a non-empty string");
    return e[field].get<std::string>();
}

} // namespace

InputScript InputScript::Load(const std::string& relativePath) {
    return FromJson(Resources::LoadJson(relativePath), relativePath);
}

InputScript InputScript::FromJson(const Json& json, const std::string& file) {
    if (!json.is_array()) throw AssetError(file, file + ": an input script must be a list of events");
    InputScript s;
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& e = json[i];
        std::string where = file + ": event " + std::to_string(i);
        if (!e.is_object()) throw AssetError(file, where + ": must be an object");
        if (!e.contains("t") || !e["t"].is_number() || !std::isfinite(e["t"].get<double>()) ||
            e["t"].get<double>() < 0)
            throw AssetError(file, where + ": \"t\" must be a number of seconds, 0 or more");
        Event ev{e["t"].get<double>(), AxisEvent{}};
        if (e.contains("axis")) {
            if (!e.contains("value") || !e["value"].is_number())
                throw AssetError(file, where + ": \"value\" must be a number");
            float value = 0;
            try {
                value = ContentNumber<float>(e["value"]);
            } catch (const std::exception& error) {
                throw AssetError(file, where + ": \"value\": " + error.what());
            }
            ev.what = AxisEvent{ReadName(e, "axis", where, file), value};
        } else if (e.contains("button")) {
            ev.what = ButtonEvent{ReadName(e, "button", where, file), ReadDown(e, where, file)};
        } else if (e.contains("key")) {
            std::string name = ReadName(e, "key", where, file);
            auto key = KeyCodeFromName(name);
            if (!key || *key == KeyCode::None)
                throw AssetError(file, where + ": unknown key \"" + name + "\"");
            ev.what = KeyEvent{*key, ReadDown(e, where, file)};
        } else if (e.contains("mouseButton")) {
            // Compared before narrowing: 4294967296 must not wrap round to button 0.
            const Json& b = e["mouseButton"];
            if (!b.is_number_integer() || (b.is_number_unsigned() && b.get<uint64_t>() >= InputState::kMouseButtons) ||
                b.get<int64_t>() < 0 || b.get<int64_t>() >= InputState::kMouseButtons)
                throw AssetError(file, where + ": \"mouseButton\" must be 0 to 4");
            ev.what = MouseButtonEvent{static_cast<int>(b.get<int64_t>()), ReadDown(e, where, file)};
        } else {
            throw AssetError(file, where + ": needs one of \"axis\", \"button\", \"key\", \"mouseButton\"");
        }
        s.events_.push_back(std::move(ev));
    }
    std::stable_sort(s.events_.begin(), s.events_.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    return s;
}

void InputScript::Advance(double gameTime, InputState& state) {
    VirtualInput& vi = state.virtualInput();
    if (!hasFeeder_) {
        feeder_ = vi.NewFeeder();
        hasFeeder_ = true;
    }
    for (; next_ < events_.size() && events_[next_].t <= gameTime + 1e-9; ++next_) {
        const auto& what = events_[next_].what;
        if (auto* a = std::get_if<AxisEvent>(&what))
            vi.SetAxis(a->name, a->value, feeder_);
        else if (auto* b = std::get_if<ButtonEvent>(&what))
            b->down ? vi.Press(b->name, feeder_) : vi.Release(b->name, feeder_);
        else if (auto* k = std::get_if<KeyEvent>(&what))
            state.SetKey(k->key, k->down);
        else if (auto* m = std::get_if<MouseButtonEvent>(&what))
            state.SetMouseButton(m->button, m->down);
    }
}

void InputScript::Rewind(InputState& state) {
    if (hasFeeder_) state.virtualInput().DropFeeder(feeder_);
    next_ = 0;
}

} // namespace Engine
