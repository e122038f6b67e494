#pragma once
// A camera configuration: named modes of typed parameters, switched with a timed blend. The camera
// reads the working set, which glides from the values shown at the last switch to the current mode's
// stored set. Each configuration class builds its defaults in code and overlays them from its file.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "camera/config/OrderedMap.h"
#include "camera/config/Param.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Game {

using ParamSet = OrderedMap<ParamPtr>;
using ModeSets = OrderedMap<ParamSet>;

class ConfigEditorControls;

class Config : public Engine::Component {
    VANTAGE_COMPONENT("Config")
public:
    static constexpr float kDefaultTransition = 0.25f;

    // mode -> key -> parameter; the first mode is "Default" and holds the full key list.
    std::optional<ModeSets> Params;
    // mode -> seconds of the blend into that mode.
    OrderedMap<float> Transitions;
    // The text of the configuration resource, once loaded.
    std::optional<std::string> ResourceAsset;
    // While a transition runs (0 < t < 1): (new mode, t).
    std::function<void(const std::string& newMode, float t)> TransitCallback;
    // When a switch starts: (old mode, new mode).
    std::function<void(const std::string& oldMode, const std::string& newMode)> TransitionStartCallback;
    int ModeIndex = 0;
    std::string currentMode;
    float transitionTime = 0;
    ParamSet currParams; // the working set the camera reads
    ParamSet oldParams;  // the working set as it was at the last switch
    // Live editor window.
    bool enableLiveGUI = false;
    Engine::Vector2 scrolling{0, 0};
    Engine::Vector2 WindowPos{10, 10};
    Engine::Vector2 WindowSize{400, 800};
    int modeIndex = 0;
    bool showTransitions = false;

    // The class name, which names the configuration file.
    virtual const char* ClassName() const { return kTypeName; }
    // Builds the code defaults and overlays the file; the base part selects "Default" and fills the
    // working sets, and derived classes call it last.
    virtual void LoadDefault();

    void OnFrame() override;

    // ---- modes ----
    bool SetCameraMode(std::string_view mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    // min(transitionTime / duration, 1); a mode without a positive duration is reached at once.
    float GetTransitionTime(std::string_view mode) const;
    static void CopyParams(const ParamSet& src, ParamSet& dst);
    // Throws ConfigError when the mode exists or would be named "Transitions".
    void AddMode(const std::string& name);
    void DeleteMode(std::string_view name);
    // One blending step with the frame's length (what the frame hook runs).
    void Update();
    void Update(float frameSeconds);

    // ---- the working set (blended); throw ConfigError for a missing key or another kind ----
    float GetFloat(std::string_view key) const;
    Engine::Vector3 GetVector3(std::string_view key) const;
    Engine::Vector2 GetVector2(std::string_view key) const;
    bool IsFloat(std::string_view key) const { return currParams.Contains(key); }
    bool IsVector3(std::string_view key) const { return currParams.Contains(key); }

    // ---- the current mode's stored set ----
    bool GetBool(std::string_view key) const { return GetBool(currentMode, key); }
    std::optional<std::string> GetString(std::string_view key) const { return GetString(currentMode, key); }
    std::optional<std::string> GetSelection(std::string_view key) const {
        return GetSelection(currentMode, key);
    }
    float GetFloatMin(std::string_view key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(std::string_view key) const { return GetFloatMax(currentMode, key); }
    // Throws ConfigError for a missing key or another kind.
    Engine::Vector3 GetVector3Direct(std::string_view key) const;
    bool IsBool(std::string_view key) const;

    // ---- any mode's stored set: reads fall back, writes to a missing mode or key do nothing ----
    bool GetBool(std::string_view mode, std::string_view key) const;
    float GetFloat(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view mode, std::string_view key) const;
    float GetFloatMax(std::string_view mode, std::string_view key) const;
    Engine::Vector3 GetVector3(std::string_view mode, std::string_view key) const;
    Engine::Vector2 GetVector2(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetString(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetSelection(std::string_view mode, std::string_view key) const;
    // Non-finite numbers are not stored: they would poison the blend.
    void SetBool(std::string_view mode, std::string_view key, bool value);
    void SetFloat(std::string_view mode, std::string_view key, float value);
    void SetVector3(std::string_view mode, std::string_view key, const Engine::Vector3& value);
    void SetVector2(std::string_view mode, std::string_view key, const Engine::Vector2& value);
    void SetString(std::string_view mode, std::string_view key, std::string value);
    void SetSelection(std::string_view mode, std::string_view key, int index);
    void SetSelection(std::string_view mode, std::string_view key, std::string_view option);

    // ---- files ----
    // Writes every mode (and, with more than one, the durations) to the file at `file`.
    void Serialize(const std::string& file) const;
    // Overlays from the file at `file`, else from the resource "Config/<ClassName>".
    void Deserialize(const std::string& file);
    void RefreshResourceAsset();
    // Where the shipped files live: assets/Config/ (the live editor writes back there too).
    static std::string ResourceDir();
    static std::string ResourceDirRel() { return "Config/"; }
    std::string DefaultConfigPath() const { return ResourceDir() + ClassName() + ".json"; }

    // ---- live editor ----
    void EnableLiveGUI(bool status) { enableLiveGUI = status; }
    // The window content through the given controls; returns whether a stored value changed.
    bool GUIWindow(ConfigEditorControls& controls);

    template <class B> static void Describe(B& t) {
        t.Field("enableLiveGUI", &Config::enableLiveGUI);
        t.Field("WindowPos", &Config::WindowPos);
        t.Field("WindowSize", &Config::WindowSize);
    }

protected:
    Param* StoredParam(std::string_view mode, std::string_view key);
    const Param* StoredParam(std::string_view mode, std::string_view key) const;

private:
    const Param& Working(std::string_view key, ConfigValue kind) const;
    void Overlay(const std::string& text, const std::string& source);
};

} // namespace Game
