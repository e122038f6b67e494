/*
 * Forwards static input calls to whichever InputState is current, so game code needs no reference
 * to one. Device reads go straight to that state, while named axes and buttons pass through its
 * virtual layer. The state and the bindings are held in two separate pointers, and setting one
 * leaves the other alone. Set the state before registering axes or asking for a feeder, because
 * nothing is queued for later.
 */
#include "engine/input/Input.h"

#include "engine/input/InputBindings.h"

namespace Engine {
namespace {
// Neither object is owned here. Whoever sets a pointer must replace or clear it before the object
// dies, since the calls below check only for null. There is no lock, so set them on the thread
// that reads them.
InputState* gCurrent = nullptr;
const InputBindings* gBindings = nullptr;

// Shared by the three overloads that take a name; each passes the InputState member to call. The
// name is looked up again on every call, work that the KeyCode overloads avoid.
bool KeyByName(std::string_view name, bool (InputState::*read)(KeyCode) const) {
    if (!gCurrent) return false;
    auto key = KeyCodeFromName(name);
    return key && (gCurrent->*read)(*key);
}
} // namespace

InputState* Input::Current() {
    return gCurrent;
}
void Input::SetCurrent(InputState* state) {
    gCurrent = state;
}
const InputBindings* Input::CurrentBindings() {
    return gBindings;
}
void Input::SetCurrentBindings(const InputBindings* bindings) {
    gBindings = bindings;
}

bool Input::touchInUse() {
    return gCurrent && gCurrent->touchInUse();
}
// Depends on the bindings alone, so it can answer even while no state is current.
std::string Input::KeyNameOf(std::string_view button) {
    return gBindings ? gBindings->KeyNameOf(button) : std::string();
}

bool Input::GetKey(KeyCode key) {
    return gCurrent && gCurrent->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return gCurrent && gCurrent->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return gCurrent && gCurrent->GetKeyUp(key);
}
bool Input::GetKey(std::string_view name) {
    return KeyByName(name, &InputState::GetKey);
}
bool Input::GetKeyDown(std::string_view name) {
    return KeyByName(name, &InputState::GetKeyDown);
}
bool Input::GetKeyUp(std::string_view name) {
    return KeyByName(name, &InputState::GetKeyUp);
}
bool Input::anyKey() {
    return gCurrent && gCurrent->anyKey();
}

Vector2 Input::mousePosition() {
    return gCurrent ? gCurrent->mousePosition() : Vector2(0.f);
}
Vector2 Input::mouseDelta() {
    return gCurrent ? gCurrent->mouseDelta() : Vector2(0.f);
}
Vector2 Input::mouseScrollDelta() {
    return gCurrent ? gCurrent->mouseScrollDelta() : Vector2(0.f);
}
bool Input::GetMouseButton(int b) {
    return gCurrent && gCurrent->GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    return gCurrent && gCurrent->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return gCurrent && gCurrent->GetMouseButtonUp(b);
}

int Input::touchCount() {
    return gCurrent ? gCurrent->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return gCurrent ? gCurrent->GetTouch(index) : Touch{};
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    return gCurrent ? gCurrent->GetGamepadAxis(axis) : 0.f;
}
bool Input::GetGamepadButton(GamepadButton b) {
    return gCurrent && gCurrent->GetGamepadButton(b);
}

float Input::GetAxis(std::string_view name) {
    return gCurrent ? gCurrent->virtualInput().GetAxis(name) : 0.f;
}
float Input::GetAxisRaw(std::string_view name) {
    return gCurrent ? gCurrent->virtualInput().GetAxisRaw(name) : 0.f;
}
bool Input::GetButton(std::string_view name) {
    return gCurrent && gCurrent->virtualInput().GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return gCurrent && gCurrent->virtualInput().GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return gCurrent && gCurrent->virtualInput().GetButtonUp(name);
}

// Without a state the default feeder comes back, so a control set up that early shares it with
// callers that name no feeder.
VirtualInput::Feeder Input::NewFeeder() {
    return gCurrent ? gCurrent->virtualInput().NewFeeder() : VirtualInput::kDefaultFeeder;
}
void Input::RegisterAxis(std::string_view name, VirtualInput::Feeder f) {
    if (gCurrent) gCurrent->virtualInput().RegisterAxis(name, f);
}
void Input::RemoveAxis(std::string_view name, VirtualInput::Feeder f) {
    if (gCurrent) gCurrent->virtualInput().RemoveAxis(name, f);
}
void Input::SetAxis(std::string_view name, float value, VirtualInput::Feeder f) {
    if (gCurrent) gCurrent->virtualInput().SetAxis(name, value, f);
}
void Input::Press(std::string_view name, VirtualInput::Feeder f) {
    if (gCurrent) gCurrent->virtualInput().Press(name, f);
}
void Input::Release(std::string_view name, VirtualInput::Feeder f) {
    if (gCurrent) gCurrent->virtualInput().Release(name, f);
}

} // namespace Engine
