#pragma once
// The graphics quality presets (authored in assets/quality/presets.json), the one in use, and the global
// shader detail limit that picks the scene shader's variant. Process-wide, like the player's choice of
// graphics quality they stand for; the renderer reads them every frame.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

struct QualityPreset {
    std::string name;
    int shadowResolution = 0;   // texels per side of each of the sun's shadow maps; 0: no shadows
    float shadowDistance = 0.f; // metres from the camera that shadows reach
    int shadowCascades = 1;     // 2: a sharper map for the first fifth of the distance, one for the rest
    int lightBudget = 8;        // point and spot lights lit per frame
    float lodBias = 1.f;        // scales the screen size level-of-detail groups see
    int msaa = 1;               // samples per pixel for cameras drawing to the screen (1: none)
};

class QualitySettings {
public:
    static constexpr const char* kPresetsAsset = "quality/presets.json";
    static constexpr int kDefaultShaderLOD = 900;
    static constexpr int kMaxLightBudget = 64;
    static constexpr int kMaxShadowCascades = 2;

    // Read from kPresetsAsset on first use; a broken file is logged (file and field) and leaves one
    // preset of defaults so the game still draws.
    static const std::vector<QualityPreset>& Presets();
    static int PresetCount() { return static_cast<int>(Presets().size()); }
    // Out-of-range indices read as the nearest preset.
    static const QualityPreset& Preset(int index);
    static const QualityPreset& Current() { return Preset(QualityLevel()); }
    static int QualityLevel();
    // Clamped to the presets that exist.
    static void SetQualityLevel(int index);

    static int GlobalMaximumShaderLOD() { return maximumShaderLod_; }
    static void SetGlobalMaximumShaderLOD(int lod) { maximumShaderLod_ = lod; }

    // Throws AssetError naming the file and the field at fault.
    static std::vector<QualityPreset> Parse(const nlohmann::json& doc, const std::string& file);
    // As at process start (the last preset, the default shader limit); for tests.
    static void Reset();

private:
    static inline int level_ = -1; // -1: the last preset, whatever their number
    static inline int maximumShaderLod_ = kDefaultShaderLOD;
};

} // namespace Engine
