#pragma once
// Everything the player's devices say this frame: keys, mouse, touches, gamepad, and the virtual
// axes and buttons on top. Fed by HandleEvent() with the events the window pumps, or by the setters
// (tests, scripts); needs no SDL video.
//
// Edges (GetKeyDown, GetMouseButtonUp, touch Began/Ended, ...) last from the event until the next
// BeginFrame().
//
// Positions are screen pixels with the origin bottom-left. The window reports the mouse in its own
// coordinates, which a high-density display scales: SetScreenSize takes both sizes.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Math.h"

namespace Engine {

// One pointer going down, moving, going up or being cancelled, in the order the devices reported it.
// The left mouse button is pointer kMousePointer; a touch is its Touch::fingerId.
struct PointerChange {
    enum class Kind { Down, Move, Up, Cancel };
    int pointerId;
    Kind kind;
    Vector2 position; // screen pixels, origin bottom-left
};

class InputState {
public:
    static constexpr int kMouseButtons = 5; // 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    static constexpr int kMousePointer = -1;

    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Once per frame, before the frame's events.
    void BeginFrame();
    void HandleEvent(const SDL_Event& event);

    // The frame's size in pixels (what the UI lays out in), and the window's size in the coordinates its
    // mouse events use (0: the same as the pixels). Touches arrive as fractions of the window.
    void SetScreenSize(int width, int height, int windowWidth = 0, int windowHeight = 0);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // A point in window coordinates (origin top-left) as screen pixels (origin bottom-left).
    Vector2 WindowToScreen(float x, float y) const;
    Vector2 ScreenToWindow(Vector2 screen) const;

    // Counts BeginFrame() calls: tells one frame's pointer changes from the next one's.
    uint64_t frame() const { return frame_; }
    // Every pointer change since BeginFrame(), oldest first; what the UI replays, so a tap that goes down
    // and up within one frame is still a tap.
    const std::vector<PointerChange>& pointerChanges() const { return pointerChanges_; }
    // Whether the player's last press came from a touch screen (rather than keys, mouse buttons or a
    // gamepad): the on-screen sticks and pads only show then.
    bool touchInUse() const { return touchInUse_; }

    bool GetKey(KeyCode key) const { return Valid(key) && keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && keys_[Index(key)].up; }
    bool anyKey() const { return keysHeld_ > 0; }
    void SetKey(KeyCode key, bool held);

    Vector2 mousePosition() const { return mousePosition_; }
    // Movement this frame in pixels, Y up.
    Vector2 mouseDelta() const { return mouseDelta_; }
    // Wheel movement this frame; Y positive away from the player.
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    bool GetMouseButton(int button) const { return ValidMouse(button) && mouse_[button].held; }
    bool GetMouseButtonDown(int button) const { return ValidMouse(button) && mouse_[button].down; }
    bool GetMouseButtonUp(int button) const { return ValidMouse(button) && mouse_[button].up; }
    void SetMousePosition(Vector2 position);
    void AddMouseDelta(Vector2 delta) { mouseDelta_ += delta; }
    void AddScroll(Vector2 delta) { scrollDelta_ += delta; }
    void SetMouseButton(int button, bool held);
    // While the mouse is captured to turn the camera it points at nothing: its clicks are the game's
    // (Fire), not the UI's, wherever the hidden cursor happens to be. Capturing cancels a press in progress.
    void SetMouseCaptured(bool captured);
    bool mouseCaptured() const { return mouseCaptured_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range reads a default touch.
    Touch GetTouch(int index) const;
    // The left mouse button then also makes touch 0 (for playing touch controls with a mouse).
    void SetSimulateTouchWithMouse(bool on) { simulateTouch_ = on; }
    bool simulateTouchWithMouse() const { return simulateTouch_; }
    // Fingers by their device id, position in pixels with origin bottom-left.
    void TouchDown(int64_t deviceFinger, Vector2 position);
    void TouchMove(int64_t deviceFinger, Vector2 position);
    void TouchUp(int64_t deviceFinger, Vector2 position);
    // Every current touch ends as Canceled (focus lost).
    void CancelTouches();

    float GetGamepadAxis(GamepadAxis axis) const;
    bool GetGamepadButton(GamepadButton b) const { return pad_[static_cast<int>(b)].held; }
    bool GetGamepadButtonDown(GamepadButton b) const { return pad_[static_cast<int>(b)].down; }
    bool GetGamepadButtonUp(GamepadButton b) const { return pad_[static_cast<int>(b)].up; }
    void SetGamepadAxis(GamepadAxis axis, float value);
    void SetGamepadButton(GamepadButton b, bool held);
    int gamepadCount() const { return static_cast<int>(controllers_.size()); }

    VirtualInput& virtualInput() { return virtual_; }
    const VirtualInput& virtualInput() const { return virtual_; }

private:
    struct Switch {
        bool held = false, down = false, up = false;
        void Set(bool on);
    };
    struct LiveTouch {
        int64_t deviceFinger;
        Touch touch;
    };
    struct ControllerClose {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    using Controller = std::unique_ptr<SDL_GameController, ControllerClose>;

    static bool Valid(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
    static int Index(KeyCode k) { return static_cast<int>(k); }
    static bool ValidMouse(int b) { return b >= 0 && b < kMouseButtons; }
    LiveTouch* FindTouch(int64_t deviceFinger);
    void CancelTouchOf(int64_t deviceFinger);
    void NotePointer(int pointerId, PointerChange::Kind kind, Vector2 position);
    void HandleResize(Uint32 windowId, int width, int height);
    void HandleControllerAdded(int deviceIndex);
    void HandleControllerRemoved(SDL_JoystickID id);

    std::array<Switch, kKeyCodeCount> keys_{};
    int keysHeld_ = 0;
    std::array<Switch, kMouseButtons> mouse_{};
    Vector2 mousePosition_{0.f};
    Vector2 mouseDelta_{0.f};
    Vector2 scrollDelta_{0.f};
    std::vector<LiveTouch> touches_;
    bool simulateTouch_ = false;
    std::array<float, kGamepadAxisCount> padAxes_{};
    std::array<Switch, kGamepadButtonCount> pad_{};
    std::vector<Controller> controllers_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    int windowWidth_ = 1280;
    int windowHeight_ = 720;
    Vector2 pixelsPerPoint_{1.f, 1.f};
    uint64_t frame_ = 0;
    std::vector<PointerChange> pointerChanges_;
    bool touchInUse_ = false;
    bool mouseCaptured_ = false;
    VirtualInput virtual_;
};

} // namespace Engine
