/*
 * Owns the camera input table and has the active preset refill it on each GameUpdate. Instance
 * finds or builds the manager, OnCreate prepares and enables the slots, and SetInputPreset picks
 * the preset from the components on the same object. While no preset is found, OnStart and every
 * GameUpdate look again.
 */
#include "camera/input/InputManager.h"

#include "camera/input/ThirdPersonInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace Game {

InputManager::~InputManager() {
    if (instance_ == this) instance_ = nullptr;
}

InputManager* InputManager::Instance() {
    if (instance_) return instance_;
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return nullptr;
    Engine::Scene& scene = rt->scene();
    if (auto* found = scene.FindObjectOfType<InputManager>()) return instance_ = found;
    Engine::SceneObject* root = scene.Find("GameCamera");
    if (!root) root = scene.CreateObject("GameCamera");
    Engine::SceneObject* holder = scene.CreateObject("CameraInput", root);
    // The preset goes on before the manager so that the manager's first SetInputPreset can find
    // it.
    holder->AddComponent<ThirdPersonInput>();
    auto* manager = holder->AddComponent<InputManager>();
    instance_ = manager;
    return manager;
}

void InputManager::OnCreate() {
    if (!instance_) instance_ = this;
    for (int i = 0; i < kInputSlotCount; ++i) {
        inputs[static_cast<size_t>(i)] = Input{};
        inputs[static_cast<size_t>(i)].Type = static_cast<InputType>(i);
    }
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    // Presets added after the manager are found once everything on the object exists.
    if (!currInput) SetInputPreset(InputPreset);
}

void InputManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// The component list is read afresh on each call, so presets added later are seen. Without a match
// both currInput and InputPreset keep their values.
void InputManager::SetInputPreset(Game::InputPreset preset) {
    GameInputs = gameObject().GetComponents<GameInput>();
    for (GameInput* g : GameInputs)
        if (g->PresetType() == preset) {
            currInput = g;
            InputPreset = preset;
            return;
        }
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    // An empty range: with None the loop below does not run. All also covers slot 18, which
    // neither of the other groups reaches.
    int first = 0, last = -1;
    switch (group) {
    case InputGroup::CameraMove:
        first = 0, last = 5;
        break;
    case InputGroup::Character:
        first = 6, last = 17;
        break;
    case InputGroup::All:
        first = 0, last = kInputSlotCount - 1;
        break;
    case InputGroup::None:
        break;
    }
    for (int i = first; i <= last; ++i)
        inputs[static_cast<size_t>(i)].Enabled = status;
}

// Only the flag is cleared; the old Value stays behind, so readers must check Valid first.
void InputManager::ResetInputArray() {
    for (Input& slot : inputs)
        slot.Valid = false;
}

void InputManager::GameUpdate() {
    // The engine's virtual-axis layer has no mobile switch; MobileInput is kept for readers.
    IsValid = true;
    if (!currInput) SetInputPreset(InputPreset);
    if (!currInput) return;
    // Must come before UpdateInput. It also clears disabled slots, which SetInput then skips, so
    // they read as the caller's default.
    if (currInput->ResetInputArray) ResetInputArray();
    // Catches an InputPreset that was assigned directly instead of through SetInputPreset.
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

} // namespace Game
