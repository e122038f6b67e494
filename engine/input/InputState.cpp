/*
 * Folds device events into the state that the game and the UI read during a frame. HandleEvent()
 * translates SDL's numbering, units and axis directions, then calls the same setters that other
 * code may call directly; the setters decide what counts as a change. Held state lasts across
 * frames, while edges, deltas and the ordered pointer changes build up until BeginFrame() clears
 * them, so that call must come before the frame's events. Mouse presses and touches meet in one
 * list of pointer changes, where left button presses may also be turned into a simulated touch.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Engine {
namespace {
// A simulated touch uses a device id no touch screen hands out.
constexpr int64_t kMouseFinger = -1;

// Sint16 reaches one step further below zero than above it, so each side is divided by its own
// extreme: -32768 gives exactly -1 and 32767 exactly 1.
float AxisValue(Sint16 raw) {
    return raw < 0 ? raw / 32768.f : raw / 32767.f;
}
} // namespace

// An edge is recorded on a real change, so setting a held switch again gives no second press. A
// press and release within one frame leaves held false with both down and up true, so a quick tap
// is not lost.
void InputState::Switch::Set(bool on) {
    if (on == held) return;
    held = on;
    (on ? down : up) = true;
}

InputState::InputState() {
    touches_.reserve(10);
    pointerChanges_.reserve(32);
}
InputState::~InputState() = default;

void InputState::BeginFrame() {
    for (auto& k : keys_)
        k.down = k.up = false;
    for (auto& m : mouse_)
        m.down = m.up = false;
    for (auto& b : pad_)
        b.down = b.up = false;
    mouseDelta_ = Vector2(0.f);
    scrollDelta_ = Vector2(0.f);
    // Finished touches stay listed until here so that the frame they ended in can still read them.
    // They must go before the loop below, which would otherwise turn them back into Stationary
    // ones that no device event ends.
    std::erase_if(touches_, [](const LiveTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2(0.f);
    }
    pointerChanges_.clear();
    ++frame_;
    virtual_.BeginFrame();
}

// Sizes are kept at 1 or more because the scale is divided by them and ScreenToWindow() divides by
// the scale. A 2560x1440 frame in a 1280x720 window gives 2 pixels per point; a window size of 0
// falls back to the frame's size, a scale of 1.
void InputState::SetScreenSize(int width, int height, int windowWidth, int windowHeight) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
    windowWidth_ = windowWidth > 0 ? windowWidth : screenWidth_;
    windowHeight_ = windowHeight > 0 ? windowHeight : screenHeight_;
    pixelsPerPoint_ = Vector2(static_cast<float>(screenWidth_) / static_cast<float>(windowWidth_),
                              static_cast<float>(screenHeight_) / static_cast<float>(windowHeight_));
}

// Scales first, then flips Y against the height in pixels. With a 1440 high frame at 2 pixels per
// point, window point (640, 560) becomes (1280, 320).
Vector2 InputState::WindowToScreen(float x, float y) const {
    return Vector2(x * pixelsPerPoint_.x, static_cast<float>(screenHeight_) - y * pixelsPerPoint_.y);
}

// The exact reverse, undoing the flip before the scale: (1280, 320) in the same frame returns to
// (640, 560).
Vector2 InputState::ScreenToWindow(Vector2 screen) const {
    return Vector2(screen.x / pixelsPerPoint_.x,
                   (static_cast<float>(screenHeight_) - screen.y) / pixelsPerPoint_.y);
}

void InputState::HandleResize(Uint32 windowId, int width, int height) {
    // The event gives the window's own coordinates; a high-density window has more pixels than that.
    int pixelsWide = width, pixelsHigh = height;
    // Without SDL video, or with an id that matches no window, the event's own size serves as the
    // pixel size too, so the scale becomes 1.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        if (SDL_Window* window = SDL_GetWindowFromID(windowId))
            SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        pixelsWide = width;
        pixelsHigh = height;
    }
    SetScreenSize(pixelsWide, pixelsHigh, width, height);
}

void InputState::NotePointer(int pointerId, PointerChange::Kind kind, Vector2 position) {
    // Many motion events arrive per frame; the UI only needs where a pointer went between other changes.
    if (kind == PointerChange::Kind::Move && !pointerChanges_.empty()) {
        // Merging looks at the last entry alone, which keeps the order of changes intact. Down,
        // Move, Move from one finger becomes Down and one Move at the latest position, while moves
        // of two alternating fingers stay separate.
        PointerChange& last = pointerChanges_.back();
        if (last.kind == PointerChange::Kind::Move && last.pointerId == pointerId) {
            last.position = position;
            return;
        }
    }
    pointerChanges_.push_back({pointerId, kind, position});
}

void InputState::SetKey(KeyCode key, bool held) {
    if (!Valid(key)) return;
    Switch& k = keys_[Index(key)];
    // Must run before Set(), which overwrites the old value compared here. Counting real changes
    // alone keeps anyKey() right when a held key is set again.
    if (k.held != held) keysHeld_ += held ? 1 : -1;
    if (held) touchInUse_ = false;
    k.Set(held);
}

void InputState::SetMousePosition(Vector2 position) {
    // Button events pass through here as well, mostly with an unchanged position, and those should
    // not add a pointer move.
    const bool moved = position != mousePosition_;
    mousePosition_ = position;
    // A simulated finger exists just while the left button is down, so moving the mouse without it
    // reports nothing: a finger cannot hover.
    if (simulateTouch_) {
        if (mouse_[0].held) TouchMove(kMouseFinger, position);
    } else if (moved && !mouseCaptured_) {
        NotePointer(kMousePointer, PointerChange::Kind::Move, position);
    }
}

void InputState::SetMouseButton(int button, bool held) {
    if (!ValidMouse(button)) return;
    bool was = mouse_[button].held;
    // Set before the capture test, so the game still reads clicks of a captured mouse while the UI
    // receives no pointer change for them.
    mouse_[button].Set(held);
    if (was == held) return;
    // This comes before the simulated touch below, because TouchDown() sets the flag again and
    // must have the last word.
    if (held) touchInUse_ = false;
    if (button != 0 || mouseCaptured_) return;
    if (!simulateTouch_)
        NotePointer(kMousePointer, held ? PointerChange::Kind::Down : PointerChange::Kind::Up,
                    mousePosition_);
    else if (held)
        TouchDown(kMouseFinger, mousePosition_);
    else
        TouchUp(kMouseFinger, mousePosition_);
}

void InputState::SetMouseCaptured(bool captured) {
    if (captured == mouseCaptured_) return;
    // Once captured, the release of the button is no longer passed on as a pointer change. Without
    // this Cancel, the UI would wait for an Up that never comes. The button itself stays held for
    // the game.
    if (captured && mouse_[0].held) {
        if (simulateTouch_)
            CancelTouchOf(kMouseFinger);
        else
            NotePointer(kMousePointer, PointerChange::Kind::Cancel, mousePosition_);
    }
    mouseCaptured_ = captured;
}

// The index also covers touches that ended or were cancelled this frame, so callers need to look
// at the phase.
Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[index].touch;
}

// Finished touches are skipped because a device may reuse a finger id within the frame, and the
// new press must not revive the old entry. The returned pointer is valid until touches_ is next
// added to or erased from.
InputState::LiveTouch* InputState::FindTouch(int64_t deviceFinger) {
    for (auto& t : touches_)
        if (t.deviceFinger == deviceFinger && t.touch.phase != TouchPhase::Ended &&
            t.touch.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputState::TouchDown(int64_t deviceFinger, Vector2 position) {
    // A second press of a finger that is already down counts as a move, so one device finger never
    // has two live touches.
    if (FindTouch(deviceFinger)) return TouchMove(deviceFinger, position);
    // Takes the smallest id not in the list, counting touches that ended this frame. With 0 just
    // lifted and 1 still down, a new finger gets 2 now, but would get 0 in the next frame. One
    // frame's pointer changes therefore never mix two touches under one id.
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const LiveTouch& t) { return t.touch.fingerId == id; }))
        ++id;
    touches_.push_back({deviceFinger, Touch{id, TouchPhase::Began, position, Vector2(0.f)}});
    touchInUse_ = true;
    NotePointer(id, PointerChange::Kind::Down, position);
}

void InputState::TouchMove(int64_t deviceFinger, Vector2 position) {
    LiveTouch* t = FindTouch(deviceFinger);
    if (!t) return;
    // The delta adds up over the frame and needs the old position, so it comes before the
    // assignment: moves from 10 to 14 to 20 leave a delta of 10.
    t->touch.deltaPosition += position - t->touch.position;
    t->touch.position = position;
    // A touch that began this frame reads Began until the next frame.
    if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
    NotePointer(t->touch.fingerId, PointerChange::Kind::Move, position);
}

void InputState::TouchUp(int64_t deviceFinger, Vector2 position) {
    LiveTouch* t = FindTouch(deviceFinger);
    if (!t) return;
    t->touch.deltaPosition += position - t->touch.position;
    t->touch.position = position;
    // This overwrites Began for a tap that starts and ends within one frame; its press then
    // survives in pointerChanges_ alone.
    t->touch.phase = TouchPhase::Ended;
    NotePointer(t->touch.fingerId, PointerChange::Kind::Up, position);
}

void InputState::CancelTouchOf(int64_t deviceFinger) {
    if (LiveTouch* t = FindTouch(deviceFinger)) {
        t->touch.phase = TouchPhase::Canceled;
        NotePointer(t->touch.fingerId, PointerChange::Kind::Cancel, t->touch.position);
    }
}

void InputState::CancelTouches() {
    // Touches that have already finished are skipped, so a pointer that went up does not get a
    // Cancel after its Up.
    for (auto& t : touches_)
        if (t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled) {
            t.touch.phase = TouchPhase::Canceled;
            NotePointer(t.touch.fingerId, PointerChange::Kind::Cancel, t.touch.position);
        }
}

float InputState::GetGamepadAxis(GamepadAxis axis) const {
    int i = static_cast<int>(axis);
    return i >= 0 && i < kGamepadAxisCount ? padAxes_[i] : 0.f;
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
    int i = static_cast<int>(axis);
    if (i < 0 || i >= kGamepadAxisCount) return;
    // Triggers rest at 0 and have no negative side, so -0.2 is stored as 0 for a trigger but kept
    // as it is for a stick.
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    padAxes_[i] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

void InputState::SetGamepadButton(GamepadButton b, bool held) {
    int i = static_cast<int>(b);
    if (i < 0 || i >= kGamepadButtonCount) return;
    if (held) touchInUse_ = false;
    pad_[i].Set(held);
}

void InputState::HandleControllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad can be announced more than once. The device index may change as pads come and go, so
    // the instance id decides whether this one is already open.
    for (auto& c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == id) return;
    Controller c(SDL_GameControllerOpen(deviceIndex));
    if (!c) {
        Log::Warning(std::string("could not open the gamepad: ") + SDL_GetError(), "Input");
        return;
    }
    controllers_.push_back(std::move(c));
}

void InputState::HandleControllerRemoved(SDL_JoystickID id) {
    std::erase_if(controllers_, [id](const Controller& c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == id;
    });
    // All pads write to the same axes and buttons, so the shared state is reset when the last one
    // is gone.
    if (!controllers_.empty()) return;
    // No pad left: nothing may stay held.
    padAxes_.fill(0.f);
    // Set() gives each button that was held an up edge, so the game sees an ordinary release.
    for (auto& b : pad_)
        b.Set(false);
}

void InputState::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) break;
        SetKey(KeyCodeFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as finger events too
        // Window Y grows downwards and the delta is Y up, hence the minus: a yrel of -3 at 2
        // pixels per point adds 6. The delta grows while the mouse is captured too, which is what
        // turns the camera.
        AddMouseDelta(Vector2(static_cast<float>(e.motion.xrel) * pixelsPerPoint_.x,
                              static_cast<float>(-e.motion.yrel) * pixelsPerPoint_.y));
        SetMousePosition(WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // SDL numbers left 1, middle 2, right 3; the game numbers left 0, right 1, middle 2.
        static constexpr int kFromSdl[] = {-1, 0, 2, 1, 3, 4};
        // SDL's 3, the right button, gives 1. Zero and numbers past the table give -1, which
        // SetMouseButton() ignores.
        int b = e.button.button < std::size(kFromSdl) ? kFromSdl[e.button.button] : -1;
        // The position goes first, because SetMouseButton() records the press at the stored mouse
        // position.
        SetMousePosition(WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // SDL marks natural scrolling as flipped and reports it with the opposite sign;
        // multiplying by -1 restores positive as away from the player.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        AddScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY) * sign);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives fractions from the top left, so Y is turned over before scaling: 0.75 on a 720
        // high screen is 180 from the bottom.
        Vector2 p(e.tfinger.x * static_cast<float>(screenWidth_),
                  (1.f - e.tfinger.y) * static_cast<float>(screenHeight_));
        if (e.type == SDL_FINGERDOWN)
            TouchDown(e.tfinger.fingerId, p);
        else if (e.type == SDL_FINGERMOTION)
            TouchMove(e.tfinger.fingerId, p);
        else
            TouchUp(e.tfinger.fingerId, p);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        HandleControllerAdded(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        HandleControllerRemoved(e.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        int a = e.caxis.axis;
        if (a < 0 || a >= kGamepadAxisCount) break;
        float v = AxisValue(e.caxis.value);
        // SDL's sticks read Y down positive; the game is Y up.
        if (a == SDL_CONTROLLER_AXIS_LEFTY || a == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
        SetGamepadAxis(static_cast<GamepadAxis>(a), v);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (e.cbutton.button < kGamepadButtonCount)
            SetGamepadButton(static_cast<GamepadButton>(e.cbutton.button),
                             e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            HandleResize(e.window.windowID, e.window.data1, e.window.data2);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Keys released while the window is away never arrive.
            for (int k = 1; k < kKeyCodeCount; ++k)
                SetKey(static_cast<KeyCode>(k), false);
            // With touch simulation on, releasing the left button ends its touch with an Up, so
            // the CancelTouches() below affects just the fingers still down.
            for (int b = 0; b < kMouseButtons; ++b)
                SetMouseButton(b, false);
            CancelTouches();
        }
        break;
    default:
        break;
    }
}

} // namespace Engine
