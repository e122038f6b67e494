/*
 * Turns a JSON list of timed events into a list sorted by time, then plays it into an InputState
 * as game time passes. Text is parsed to JSON, and each entry is checked and built on its own, so
 * a bad one is reported and dropped without losing its neighbours. Advance() moves a cursor over
 * the sorted list and Apply() carries out each due event, either on the virtual input or as an SDL
 * event passed to HandleEvent(). Apply() also records which keys, buttons and fingers are down,
 * and Rewind() uses that record to release them before the cursor returns to the start.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include <SDL.h>

#include "engine/input/InputBindings.h"
#include "engine/input/InputState.h"
#include "engine/input/JsonLines.h"
#include "engine/input/LoadReport.h"
#include "engine/persist/Resources.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
using BadEntry = LoadReport::BadEntry;

// Far enough outside any window; keeps every coordinate a safe integer for the window's events.
constexpr double kMaxCoordinate = 65536;
// More than any wheel turns in one go; keeps the window's integer notches in range.
constexpr double kMaxWheelNotches = 100;
// The device the script's fingers claim to be on.
constexpr SDL_TouchID kScriptTouchDevice = 0x5C41;

// FromJson() catches this exception around each entry, so a failure costs one event and not the
// script. Since it never returns, readers such as ReadPhase() can end on it without a return
// value.
[[noreturn]] void Fail(const std::string& what) {
    throw BadEntry(what);
}

// The time field is accepted for each kind, so callers list just the fields of their own kind. The
// entry must already be known to be an object, because it.key() throws on an array or a plain
// value.
void OnlyFields(const Json& e, std::initializer_list<const char*> allowed) {
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it.key() != "t" &&
            std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
            Fail("unknown field \"" + it.key() + "\"");
}

// The presence test has to come first: indexing a const Json with a missing key is undefined.
// Numbers such as 1 are refused, not read as true.
bool ReadDown(const Json& e) {
    if (!e.contains("down") || !e["down"].is_boolean()) Fail("\"down\" must be true or false");
    return e["down"].get<bool>();
}

// The caller must have checked that the field exists, since the const index below has no defined
// result for a missing key.
std::string ReadName(const Json& e, const char* field) {
    if (!e[field].is_string() || e[field].get<std::string>().empty())
        Fail(std::string("\"") + field + "\" must be a non-empty string");
    return e[field].get<std::string>();
}

Vector2 ReadPoint(const Json& e, const char* field) {
    const Json& p = e[field];
    // The limit is inclusive and applies to both signs: 65536 and -65536 pass, 65537 is refused.
    const auto coordinate = [](const Json& v) {
        return v.is_number() && std::isfinite(v.get<double>()) &&
               std::fabs(v.get<double>()) <= kMaxCoordinate;
    };
    if (!p.is_array() || p.size() != 2 || !coordinate(p[0]) || !coordinate(p[1]))
        Fail(std::string("\"") + field + "\" must be [x, y] in window pixels");
    return Vector2(p[0].get<float>(), p[1].get<float>());
}

int ReadMouseButton(const Json& e) {
    const Json& b = e["mouseButton"];
    // The range is tested on 64 bits before narrowing to int. A value like 4294967296 could
    // otherwise shrink to 0 and pass as the left button.
    if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() >= InputState::kMouseButtons)
        Fail("\"mouseButton\" must be 0 to " + std::to_string(InputState::kMouseButtons - 1));
    return b.get<int>();
}

// The script's own finger numbers; a real device rarely has more than ten.
int ReadFinger(const Json& e) {
    const Json& f = e["touch"];
    if (!f.is_number_integer() || f.get<int64_t>() < 0 || f.get<int64_t>() > 99)
        Fail("\"touch\" must be 0 to 99");
    return f.get<int>();
}

InputScript::TouchEvent::Phase ReadPhase(const Json& e) {
    using Phase = InputScript::TouchEvent::Phase;
    const std::string phase =
        e.contains("phase") && e["phase"].is_string() ? e["phase"].get<std::string>() : "";
    if (phase == "down") return Phase::Down;
    if (phase == "move") return Phase::Move;
    if (phase == "up") return Phase::Up;
    Fail("\"phase\" must be \"down\", \"move\" or \"up\"");
}

// Names are left unchecked when there are no bindings, or when the bindings hold neither axes nor
// buttons. As soon as either list has an entry, both kinds of name are looked up.
void CheckName(const InputBindings* names, bool axis, const std::string& name) {
    if (!names || (names->axes.empty() && names->buttons.empty())) return;
    const bool known = axis ? names->FindAxis(name) != nullptr : names->FindButton(name) != nullptr;
    if (!known)
        Fail(std::string("unknown ") + (axis ? "axis" : "button") + " \"" + name + "\" (" + names->file +
             " does not bind it)");
}

InputScript::Event ReadEvent(const Json& e, const InputBindings* names) {
    if (!e.is_object()) Fail("must be an object");
    if (!e.contains("t") || !e["t"].is_number() || !std::isfinite(e["t"].get<double>()) ||
        e["t"].get<double>() < 0)
        Fail("\"t\" must be a number of seconds, 0 or more");
    // The empty axis event is a placeholder: each branch below either replaces it or throws. The
    // line number stays 0 until FromJson() fills it in.
    InputScript::Event ev{e["t"].get<double>(), InputScript::AxisEvent{}, 0};
    // Kinds are collected before the fields are checked so that a mixed event gets a fitting
    // message. With both "axis" and "key" present, OnlyFields() would merely call "key" an unknown
    // field.
    std::vector<std::string> kinds;
    for (const char* kind : {"axis", "button", "key", "mouseMove", "mouseButton", "mouseWheel", "touch"})
        if (e.contains(kind)) kinds.emplace_back(kind);
    if (kinds.size() > 1)
        Fail("an event is of one kind; this one has \"" + kinds[0] + "\" and \"" + kinds[1] + "\"");
    if (e.contains("axis")) {
        OnlyFields(e, {"axis", "value"});
        const std::string name = ReadName(e, "axis");
        CheckName(names, true, name);
        // The number is read as a double and compared with FLT_MAX first, because converting a
        // double beyond the float range is undefined. So 1e39 is refused, while 5 passes: no -1 to
        // 1 range is imposed here.
        if (!e.contains("value") || !e["value"].is_number() || !std::isfinite(e["value"].get<double>()) ||
            std::fabs(e["value"].get<double>()) > FLT_MAX)
            Fail("\"value\" must be a finite number");
        ev.what = InputScript::AxisEvent{name, e["value"].get<float>()};
    } else if (e.contains("button")) {
        OnlyFields(e, {"button", "down"});
        const std::string name = ReadName(e, "button");
        CheckName(names, false, name);
        ev.what = InputScript::ButtonEvent{name, ReadDown(e)};
    } else if (e.contains("key")) {
        OnlyFields(e, {"key", "down"});
        const std::string name = ReadName(e, "key");
        auto key = KeyCodeFromName(name);
        // KeyCode::None is refused as well, because InputState::SetKey() ignores it and the event
        // would do nothing without a word.
        if (!key || *key == KeyCode::None) Fail("unknown key \"" + name + "\"");
        ev.what = InputScript::KeyEvent{*key, ReadDown(e)};
    } else if (e.contains("mouseMove")) {
        OnlyFields(e, {"mouseMove"});
        ev.what = InputScript::MouseMoveEvent{ReadPoint(e, "mouseMove")};
    } else if (e.contains("mouseButton")) {
        OnlyFields(e, {"mouseButton", "down", "at"});
        // Without "at" the position stays empty, and Apply() then clicks wherever the mouse is at
        // that moment, not where it was at load time.
        InputScript::MouseButtonEvent m{ReadMouseButton(e), ReadDown(e), std::nullopt};
        if (e.contains("at")) m.at = ReadPoint(e, "at");
        ev.what = m;
    } else if (e.contains("mouseWheel")) {
        OnlyFields(e, {"mouseWheel"});
        const Json& n = e["mouseWheel"];
        if (!n.is_number() || !std::isfinite(n.get<double>()) || std::fabs(n.get<double>()) > kMaxWheelNotches)
            Fail("\"mouseWheel\" must be a number of notches, -100 to 100");
        ev.what = InputScript::MouseWheelEvent{n.get<float>()};
    } else if (e.contains("touch")) {
        OnlyFields(e, {"touch", "phase", "at"});
        const int finger = ReadFinger(e);
        const auto phase = ReadPhase(e);
        // ReadPoint() indexes the field without a presence test, so the test is made here. A
        // finger going up needs a position too.
        if (!e.contains("at")) Fail("\"at\" must be [x, y] in window pixels");
        ev.what = InputScript::TouchEvent{finger, phase, ReadPoint(e, "at")};
    } else {
        Fail("needs one of \"axis\", \"button\", \"key\", \"mouseMove\", \"mouseButton\", \"mouseWheel\", \"touch\"");
    }
    return ev;
}

// SDL numbers left 1, middle 2, right 3, then the side buttons; the game numbers left 0, right 1, middle 2.
Uint8 SdlMouseButton(int button) {
    // Indexed by the game's button number, so 1 gives SDL_BUTTON_RIGHT. InputState::HandleEvent()
    // maps the number back with its own table, and the two must stay inverses of each other.
    static constexpr Uint8 kToSdl[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1,
                                       SDL_BUTTON_X2};
    static_assert(std::size(kToSdl) == InputState::kMouseButtons);
    // There is no bounds check here: ReadMouseButton() has already kept the number within the
    // table.
    return kToSdl[button];
}

// Rounds to the nearest whole number with halves away from zero: 10.5 gives 11 and -10.5 gives
// -11. kMaxCoordinate keeps scripted positions well inside Sint32.
Sint32 Pixel(float v) {
    return static_cast<Sint32>(std::lround(v));
}

} // namespace

InputScript InputScript::Load(const std::string& relativePath, const InputBindings* names) {
    const std::optional<std::string> text = Resources::LoadText(relativePath);
    if (!text)
        throw AssetError(relativePath, "Asset '" + relativePath + "': cannot read '" +
                                           Resources::Resolve(relativePath).string() + "'");
    return Parse(*text, relativePath, names);
}

InputScript InputScript::Parse(std::string_view text, const std::string& file, const InputBindings* names) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parser reports a byte offset into the text, which is turned into a line and column
        // that an editor can jump to.
        const auto [line, column] = JsonLines::LineAndColumn(text, e.byte);
        throw AssetError(file, file + ":" + std::to_string(line) + ": not JSON (column " +
                                   std::to_string(column) + "): " + e.what());
    }
    const JsonLines lines(text);
    return FromJson(json, file, names, &lines);
}

InputScript InputScript::FromJson(const Json& json, const std::string& file, const InputBindings* names,
                                  const JsonLines* lines) {
    if (!json.is_array()) throw AssetError(file, file + ": an input script must be a list of events");
    const LoadReport report(file, lines);
    InputScript s;
    for (size_t i = 0; i < json.size(); ++i) {
        // A JSON pointer to the entry, "/2" for the third one. The index counts entries in the
        // file, not in events_, so after entry 1 is dropped, entry 2 is still reported as event 2.
        const std::string pointer = "/" + std::to_string(i);
        try {
            Event ev = ReadEvent(json[i], names);
            ev.line = report.LineOf(pointer);
            s.events_.push_back(std::move(ev));
        } catch (const BadEntry& bad) {
            report.LeftOut(pointer, "event " + std::to_string(i), bad.what());
        }
    }
    // Advance() stops at the first event that is not yet due, so times must ascend. The sort is
    // stable to keep file order among equals: times 2, 1, 1 become the two 1s as written, then the
    // 2.
    std::stable_sort(s.events_.begin(), s.events_.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    return s;
}

void InputScript::Advance(double gameTime, InputState& state) {
    // The feeder id comes from the InputState, which is unknown at load time, so it is fetched on
    // the first call. Later calls must pass the same state, because the id is not fetched again.
    if (!hasFeeder_) {
        feeder_ = state.virtualInput().NewFeeder();
        hasFeeder_ = true;
    }
    // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // slightly less than 1.0, yet an event at 1.0 still applies on that step. A long step applies
    // several events in one call, and a time that goes backwards applies none again.
    for (; next_ < events_.size() && events_[next_].t <= gameTime + 1e-9; ++next_)
        Apply(events_[next_], state);
}

void InputScript::MoveMouse(Vector2 at, InputState& state) {
    // The first move is measured from where the state has the mouse, converted back to window
    // coordinates. Later moves start from the last scripted point.
    const Vector2 from = mouseAt_ ? *mouseAt_ : state.ScreenToWindow(state.mousePosition());
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Pixel(at.x);
    e.motion.y = Pixel(at.y);
    // Subtracting rounded positions keeps the relative moves in step with the absolute ones. Going
    // 0, 0.4, 0.8, 1.2 yields steps of 0, 1 and 0, which add up to pixel 1; rounding each 0.4 step
    // would yield no movement at all.
    e.motion.xrel = Pixel(at.x) - Pixel(from.x);
    e.motion.yrel = Pixel(at.y) - Pixel(from.y);
    state.HandleEvent(e);
    mouseAt_ = at;
}

void InputScript::Apply(const Event& event, InputState& state) {
    VirtualInput& vi = state.virtualInput();
    const auto& what = event.what;
    if (auto* a = std::get_if<AxisEvent>(&what)) {
        vi.SetAxis(a->name, a->value, feeder_);
    } else if (auto* b = std::get_if<ButtonEvent>(&what)) {
        b->down ? vi.Press(b->name, feeder_) : vi.Release(b->name, feeder_);
    } else if (auto* k = std::get_if<KeyEvent>(&what)) {
        // Zeroing the event matters: the repeat field stays 0, and HandleEvent() skips key events
        // marked as repeats.
        SDL_Event e{};
        e.type = k->down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = k->down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = ScancodeOf(k->key);
        state.HandleEvent(e);
        // Erasing before adding keeps a key in the list once even if the script presses it twice,
        // and it makes a release drop the key.
        std::erase(keysHeld_, k->key);
        if (k->down) keysHeld_.push_back(k->key);
    } else if (auto* m = std::get_if<MouseMoveEvent>(&what)) {
        MoveMouse(m->at, state);
    } else if (auto* mb = std::get_if<MouseButtonEvent>(&what)) {
        // The move is sent first so that the mouse delta and the pointer move come before the
        // press.
        if (mb->at) MoveMouse(*mb->at, state);
        // HandleEvent() sets the mouse position from the button event too, so the event must carry
        // the current point. Left at zero, it would throw the mouse into the window's top left
        // corner.
        const Vector2 at = mouseAt_ ? *mouseAt_ : state.ScreenToWindow(state.mousePosition());
        SDL_Event e{};
        e.type = mb->down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SdlMouseButton(mb->button);
        e.button.state = mb->down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = Pixel(at.x);
        e.button.y = Pixel(at.y);
        state.HandleEvent(e);
        std::erase(mouseHeld_, mb->button);
        if (mb->down) mouseHeld_.push_back(mb->button);
    } else if (auto* w = std::get_if<MouseWheelEvent>(&what)) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // The whole-number field gets the rounded notches, but HandleEvent() reads the precise
        // one, so 0.4 notches still scroll by 0.4.
        e.wheel.y = static_cast<Sint32>(std::lround(w->notches));
        e.wheel.preciseY = w->notches;
        state.HandleEvent(e);
    } else if (auto* t = std::get_if<TouchEvent>(&what)) {
        SDL_Event e{};
        e.type = t->phase == TouchEvent::Phase::Down   ? SDL_FINGERDOWN
                 : t->phase == TouchEvent::Phase::Move ? SDL_FINGERMOTION
                                                       : SDL_FINGERUP;
        e.tfinger.touchId = kScriptTouchDevice;
        e.tfinger.fingerId = t->finger;
        // The window reports fingers as fractions of its size.
        e.tfinger.x = t->at.x / static_cast<float>(state.windowWidth());
        // SetScreenSize() keeps the window size at 1 or more, so this cannot divide by zero. In a
        // 720 high window, y 540 becomes 0.75, which HandleEvent() turns into a quarter of the
        // screen height above the bottom.
        e.tfinger.y = t->at.y / static_cast<float>(state.windowHeight());
        e.tfinger.pressure = t->phase == TouchEvent::Phase::Up ? 0.f : 1.f;
        state.HandleEvent(e);
        // The old entry is replaced with the newest position, so that Rewind() lifts the finger
        // where it last was.
        std::erase_if(touchesHeld_, [&](const auto& held) { return held.first == t->finger; });
        if (t->phase != TouchEvent::Phase::Up) touchesHeld_.emplace_back(t->finger, t->at);
    }
}

void InputScript::Rewind(InputState& state) {
    if (hasFeeder_) state.virtualInput().DropFeeder(feeder_);
    // These loops run over copies because Apply() erases from the held lists as it releases, which
    // would invalidate iterators into the members. Going through Apply() also gives the state
    // ordinary release events, with their up edges and pointer changes.
    for (KeyCode k : std::vector<KeyCode>(keysHeld_))
        Apply({0, KeyEvent{k, false}}, state);
    for (int b : std::vector<int>(mouseHeld_))
        Apply({0, MouseButtonEvent{b, false, std::nullopt}}, state);
    for (const auto& [finger, at] : std::vector<std::pair<int, Vector2>>(touchesHeld_))
        Apply({0, TouchEvent{finger, TouchEvent::Phase::Up, at}}, state);
    // The events themselves are untouched, so the next Advance() plays the same list from its
    // first entry.
    next_ = 0;
}

} // namespace Engine
