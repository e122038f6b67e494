/*
 * Reads key, mouse and gamepad bindings from JSON and turns device state into virtual axes and
 * buttons each frame. Load passes the text to Parse, which hands the JSON and a line index to
 * FromJson; ReadList then builds each binding through a reader for axis or button sources. Inside
 * those readers a bad entry is an exception, caught per entry or per source and reported, so it
 * costs no more than its own binding. Override may then replace sources, and Apply writes the
 * result to a VirtualInput without changing the bindings.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <set>

#include "engine/input/InputState.h"
#include "engine/input/JsonLines.h"
#include "engine/input/LoadReport.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
using BadEntry = LoadReport::BadEntry;

// Gives up on one entry or source from any depth of the readers below. ReadList catches it, so
// call it only from code that runs inside one of its try blocks.
[[noreturn]] void Fail(const std::string& what) {
    throw BadEntry(what);
}

// Refusing unknown fields brings misspellings to light: "deadzone" is reported instead of silently
// leaving the default dead zone in use.
void OnlyFields(const Json& j, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
            Fail("unknown field \"" + it.key() + "\"");
}

std::string String(const Json& j, const char* field) {
    // The contains test has to come first, because operator[] on a const JSON object must not be
    // given a key that is absent.
    if (!j.contains(field) || !j[field].is_string()) Fail(std::string("\"") + field + "\" must be a string");
    return j[field].get<std::string>();
}

// The fallback stands in only for an absent field. One that is present but null, or a number
// written as a string, is an error.
float Number(const Json& j, const char* field, float fallback) {
    if (!j.contains(field)) return fallback;
    const Json& v = j[field];
    // Beyond float range a value would read as infinite and poison every axis it reaches.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > FLT_MAX)
        Fail(std::string("\"") + field + "\" must be a finite number");
    return v.get<float>();
}

KeyCode Key(const Json& j, const char* field) {
    std::string name = String(j, field);
    auto key = KeyCodeFromName(name);
    // A name that maps to KeyCode::None is refused too, so a source that loads has a real key.
    if (!key || *key == KeyCode::None) Fail("unknown key \"" + name + "\"");
    return *key;
}

GamepadButton PadButton(const Json& j, const char* field) {
    std::string name = String(j, field);
    auto b = GamepadButtonFromName(name);
    if (!b) Fail("unknown gamepad button \"" + name + "\"");
    return *b;
}

GamepadAxis PadAxis(const Json& j, const char* field) {
    std::string name = String(j, field);
    auto a = GamepadAxisFromName(name);
    if (!a) Fail("unknown gamepad axis \"" + name + "\"");
    return *a;
}

// The fields present choose the kind, and OnlyFields then refuses mixtures: "negative" next to
// "gamepadAxis" fails instead of one quietly winning. Either half of a pair selects that kind,
// after which the missing half is reported as an error.
InputSource ReadAxisSource(const Json& j) {
    if (!j.is_object()) Fail("a source must be an object");
    InputSource s;
    s.scale = Number(j, "scale", 1.f);
    if (j.contains("negative") || j.contains("positive")) {
        OnlyFields(j, {"negative", "positive", "scale"});
        s.kind = InputSource::Kind::Keys;
        s.negativeKey = Key(j, "negative");
        s.positiveKey = Key(j, "positive");
    } else if (j.contains("gamepadAxis")) {
        OnlyFields(j, {"gamepadAxis", "deadZone", "scale"});
        s.kind = InputSource::Kind::GamepadAxis;
        s.padAxis = PadAxis(j, "gamepadAxis");
        s.deadZone = Number(j, "deadZone", 0.15f);
        // Keeps DeadZoned meaningful. At 1 its divisor would be zero and no stick reading could
        // get through; at -0.1 a stick at rest would read 0.1 / 1.1, about 0.09.
        if (s.deadZone < 0.f || s.deadZone >= 1.f) Fail("\"deadZone\" must be in [0, 1)");
    } else if (j.contains("gamepadNegative") || j.contains("gamepadPositive")) {
        OnlyFields(j, {"gamepadNegative", "gamepadPositive", "scale"});
        s.kind = InputSource::Kind::GamepadButtons;
        s.negativePad = PadButton(j, "gamepadNegative");
        s.positivePad = PadButton(j, "gamepadPositive");
    } else if (j.contains("mouse")) {
        OnlyFields(j, {"mouse", "scale"});
        std::string m = String(j, "mouse");
        if (m == "x")
            s.kind = InputSource::Kind::MouseX;
        else if (m == "y")
            s.kind = InputSource::Kind::MouseY;
        else if (m == "scroll")
            s.kind = InputSource::Kind::MouseScroll;
        else
            Fail("\"mouse\" must be \"x\", \"y\" or \"scroll\", not \"" + m + "\"");
    } else {
        Fail("an axis source needs \"negative\"/\"positive\", \"gamepadAxis\", \"gamepadNegative\"/"
             "\"gamepadPositive\" or \"mouse\"");
    }
    return s;
}

// The same field "gamepadAxis" is read differently here than for an axis: it takes a threshold,
// and "scale" or "deadZone" is refused.
InputSource ReadButtonSource(const Json& j) {
    if (!j.is_object()) Fail("a source must be an object");
    InputSource s;
    if (j.contains("key")) {
        OnlyFields(j, {"key"});
        s.kind = InputSource::Kind::Key;
        s.positiveKey = Key(j, "key");
    } else if (j.contains("mouseButton")) {
        OnlyFields(j, {"mouseButton"});
        s.kind = InputSource::Kind::MouseButton;
        const Json& b = j["mouseButton"];
        // The range is checked in 64 bits before narrowing, since 4294967296 cut down to an int
        // would pass as button 0.
        if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() >= InputState::kMouseButtons)
            Fail("\"mouseButton\" must be 0 to " + std::to_string(InputState::kMouseButtons - 1));
        s.mouseButton = b.get<int>();
    } else if (j.contains("gamepadButton")) {
        OnlyFields(j, {"gamepadButton"});
        s.kind = InputSource::Kind::GamepadButton;
        s.positivePad = PadButton(j, "gamepadButton");
    } else if (j.contains("gamepadAxis")) {
        OnlyFields(j, {"gamepadAxis", "threshold"});
        s.kind = InputSource::Kind::GamepadAxis;
        s.padAxis = PadAxis(j, "gamepadAxis");
        s.threshold = Number(j, "threshold", 0.5f);
        // At 0 the button would be held for ever, stick at rest or not.
        if (!(s.threshold > 0.f) || s.threshold > 1.f) Fail("\"threshold\" must be in (0, 1]");
    } else {
        Fail("a button source needs \"key\", \"mouseButton\", \"gamepadButton\" or \"gamepadAxis\"");
    }
    return s;
}

// Reads one top-level list in two stages. Faults in the entry itself, such as a missing name, drop
// it at once; after that each source is read in its own try block, so one bad source does not take
// the others with it. An absent list gives an empty result without a message, while one that is
// not a list is reported.
template <class Binding, class ReadSource>
std::vector<Binding> ReadList(const Json& root, const char* list, const LoadReport& report, ReadSource read) {
    std::vector<Binding> out;
    if (!root.contains(list)) return out;
    const std::string listPointer = std::string("/") + list;
    if (!root[list].is_array()) {
        report.LeftOut(listPointer, "", "\"" + std::string(list) + "\" must be a list");
        return out;
    }
    std::set<std::string, std::less<>> seen;
    const Json& entries = root[list];
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string pointer = listPointer + "/" + std::to_string(i);
        std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        const Json& e = entries[i];
        Binding b;
        // Stored with the binding because Override may need it long after the JSON and its line
        // index are gone.
        b.line = report.LineOf(pointer);
        try {
            if (!e.is_object()) Fail("an entry must be an object");
            b.name = String(e, "name");
            where += " \"" + b.name + "\"";
            OnlyFields(e, {"name", "sources"});
            if (!e.contains("sources") || !e["sources"].is_array()) Fail("\"sources\" must be a list");
            if (seen.contains(b.name)) Fail("the name is bound twice");
        } catch (const BadEntry& bad) {
            report.LeftOut(pointer, where, bad.what());
            continue;
        }
        const Json& sources = e["sources"];
        struct Bad {
            size_t index;
            std::string what;
        };
        // Failures are gathered before being reported because the wording depends on whether any
        // source survives. With one bad source of two, only that one is left out; with both bad,
        // each message says the binding goes.
        std::vector<Bad> bad;
        for (size_t k = 0; k < sources.size(); ++k) {
            try {
                b.sources.push_back(read(sources[k]));
            } catch (const BadEntry& e) {
                bad.push_back({k, e.what()});
            }
        }
        // A binding none of whose sources can be used is dropped, not kept as one that binds nothing.
        const bool dropped = b.sources.empty() && !sources.empty();
        for (const Bad& one : bad)
            report.LeftOut(pointer + "/sources/" + std::to_string(one.index),
                           where + " sources[" + std::to_string(one.index) + "]", one.what,
                           dropped ? "the binding is left out" : "left out");
        // A list written as empty gets past this test and is kept, so in an overriding file it
        // clears the action.
        if (dropped) continue;
        // Recorded only when the binding is kept: the first usable entry wins a name, and one that
        // was dropped does not block a later entry with the same name.
        seen.insert(b.name);
        out.push_back(std::move(b));
    }
    return out;
}

// The pointer leads into the vector, so it must not be held across a change to the list.
template <class Binding> const Binding* FindIn(const std::vector<Binding>& list, std::string_view name) {
    for (const Binding& b : list)
        if (b.name == name) return &b;
    return nullptr;
}

template <class Binding>
void OverrideList(std::vector<Binding>& mine, const std::vector<Binding>& theirs, const char* list,
                  const std::string& mineFile, const LoadReport& report) {
    for (const Binding& b : theirs) {
        auto it = std::find_if(mine.begin(), mine.end(), [&](const Binding& m) { return m.name == b.name; });
        if (it == mine.end()) {
            Log::Error(report.Place(b.line) + ": " + list + " \"" + b.name + "\": " + mineFile +
                       " has no such action; left out");
            continue;
        }
        // The sources are replaced as a whole, not merged: if the override gives Jump one key, the
        // pad button it had before is gone. The name, line and place in the list stay as they
        // were.
        it->sources = b.sources;
    }
}

// Rescales what lies beyond the dead zone so output starts from 0 at its edge and still reaches 1.
// With a dead zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
float DeadZoned(float v, float deadZone) {
    float m = std::fabs(v);
    if (m <= deadZone) return 0.f;
    return std::copysign((m - deadZone) / (1.f - deadZone), v);
}

// Both held cancel out to 0.
float Digital(bool negative, bool positive) {
    return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f);
}

// wentDown is kept apart from held so that a tap shorter than a frame is not lost.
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
        // Either direction counts: at a threshold of 0.5, -0.7 holds the button. An axis reports
        // no press edge, so it counts only while it is past the threshold when read.
        return {std::fabs(st.GetGamepadAxis(s.padAxis)) >= s.threshold, false};
    default:
        return {};
    }
}

} // namespace

InputBindings InputBindings::Load(const std::string& relativePath) {
    const std::optional<std::string> text = Resources::LoadText(relativePath);
    if (!text)
        throw AssetError(relativePath, "Asset '" + relativePath + "': cannot read '" +
                                           Resources::Resolve(relativePath).string() + "'");
    return Parse(*text, relativePath);
}

InputBindings InputBindings::Parse(std::string_view text, const std::string& file) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parser reports a byte offset, which is turned into a line and column of the same
        // text.
        const auto [line, column] = JsonLines::LineAndColumn(text, e.byte);
        throw AssetError(file, file + ":" + std::to_string(line) + ": not JSON (column " +
                                   std::to_string(column) + "): " + e.what());
    }
    // Built from the very text that was parsed, so entry pointers lead to the right lines. It need
    // only live through FromJson, as bindings keep plain line numbers.
    const JsonLines lines(text);
    return FromJson(json, file, &lines);
}

InputBindings InputBindings::FromJson(const nlohmann::json& json, const std::string& file,
                                      const JsonLines* lines) {
    if (!json.is_object()) throw AssetError(file, file + ": the bindings must be an object");
    const LoadReport report(file, lines);
    // Unknown top-level fields are reported, but the two known lists are still read.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "axes" && it.key() != "buttons")
            report.LeftOut("/" + it.key(), "", "unknown field \"" + it.key() + "\"");
    InputBindings b;
    b.file = file;
    b.axes = ReadList<AxisBinding>(json, "axes", report, ReadAxisSource);
    b.buttons = ReadList<ButtonBinding>(json, "buttons", report, ReadButtonSource);
    return b;
}

void InputBindings::Override(const InputBindings& overrides) {
    // No line index is needed here, since each overriding binding carries its own line.
    const LoadReport report(overrides.file, nullptr);
    OverrideList(axes, overrides.axes, "axes", file, report);
    OverrideList(buttons, overrides.buttons, "buttons", file, report);
}

const AxisBinding* InputBindings::FindAxis(std::string_view name) const {
    return FindIn(axes, name);
}

const ButtonBinding* InputBindings::FindButton(std::string_view name) const {
    return FindIn(buttons, name);
}

std::string InputBindings::KeyNameOf(std::string_view button) const {
    const ButtonBinding* b = FindButton(button);
    if (!b) return {};
    // Keys are searched in a first pass and mouse buttons in a second, so a key wins even when
    // listed later: mouse button 0 followed by space gives "space".
    for (const InputSource& s : b->sources)
        if (s.kind == InputSource::Kind::Key) return std::string(KeyCodeName(s.positiveKey));
    static const char* const kMouseNames[] = {"left mouse", "right mouse", "middle mouse", "mouse 4",
                                              "mouse 5"};
    // Ties the table to the range ReadButtonSource accepts, so a loaded button number is a valid
    // index.
    static_assert(std::size(kMouseNames) == InputState::kMouseButtons);
    for (const InputSource& s : b->sources)
        if (s.kind == InputSource::Kind::MouseButton) return kMouseNames[s.mouseButton];
    return {};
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
        // Scale comes before the clamp, so a key with scale 2 still gives 1 and one with 0.5 gives
        // 0.5. Mouse movement stays unclamped and can therefore outweigh a fully pushed stick.
        if (!mouse) v = std::clamp(v, -1.f, 1.f);
        // The strict comparison lets the earlier source win a tie: keys at 1 listed before a stick
        // at -1 give 1.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Every axis is written each frame, zero included, so a let-go stick does not leave its last value
// standing.
void InputBindings::Apply(const InputState& st, VirtualInput& out, VirtualInput::Feeder feeder) const {
    for (const AxisBinding& a : axes)
        out.SetAxis(a.name, AxisValue(a, st), feeder);
    for (const ButtonBinding& b : buttons) {
        ButtonRead r;
        // Sources are merged before anything is sent, so letting go of the key while the pad
        // button is still down does not release the action.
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
