#pragma once
// The camera input table and its active preset. Read by the hero, the AI and dummy controllers,
// vehicles and the camera modes; refilled once per frame by the camera manager.
#include <stdexcept>
#include <string>
#include <vector>

#include "camera/input/GameInput.h"

namespace Game {

class InputManager : public Engine::Component {
    VANTAGE_COMPONENT("InputManager")
public:
    static constexpr float DoubleClickTimeout = 0.25f;

    bool FilterInput = true;
    Game::InputPreset InputPreset = Game::InputPreset::ThirdPerson; // the requested preset
    bool MobileInput = false;
    bool IsValid = false;
    InputArray inputs;
    std::vector<GameInput*> GameInputs; // the presets beside the manager
    GameInput* currInput = nullptr;

    ~InputManager() override;

    // The scene's manager; when there is none, one is made on "CameraInput" under the "GameCamera"
    // root, with the third-person preset beside it.
    static InputManager* Instance();

    const Input& GetInput(InputType type) const { return inputs[static_cast<size_t>(type)]; }
    // The slot's value when it is valid, else the default. Throws std::logic_error when a valid slot
    // holds another kind of value.
    template <class T> T GetInput(InputType type, T defaultValue) const {
        const Input& slot = GetInput(type);
        if (!slot.Valid) return defaultValue;
        if (const T* v = std::get_if<T>(&slot.Value)) return *v;
        throw std::logic_error("InputManager: slot " + std::to_string(static_cast<int>(type)) +
                               " holds another kind of value");
    }

    // The first preset beside the manager of that type becomes the active one; none: nothing changes.
    void SetInputPreset(Game::InputPreset preset);
    void EnableInputGroup(InputGroup group, bool status);
    void ResetInputArray();
    InputArray& GetInputArray() { return inputs; }
    GameInput* GetInputPresetCurrent() const { return currInput; }
    // The per-frame refill.
    void GameUpdate();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("FilterInput", &InputManager::FilterInput);
        t.Field("MobileInput", &InputManager::MobileInput);
    }

private:
    static inline InputManager* instance_ = nullptr;
};

} // namespace Game
