#pragma once
// Graphics quality presets and the global shader detail limit. The engine has neither yet, so the game
// keeps them here, process-wide as an engine setting would be; the renderer reads them when it grows
// support for them.
#include <string_view>

namespace Game {

struct QualityPreset {
    std::string_view name;
    bool shadows = true;
    float lodBias = 1.f;
    float shadowDistance = 50.f;
};

class GraphicsQuality {
public:
    static constexpr int kPresetCount = 10;

    // Out-of-range indices read as the nearest preset.
    static const QualityPreset& Preset(int index);
    static int QualityLevel() { return level_; }
    // Clamped to the presets that exist.
    static void SetQualityLevel(int index);

    static int GlobalMaximumShaderLOD() { return maximumShaderLod_; }
    static void SetGlobalMaximumShaderLOD(int lod) { maximumShaderLod_ = lod; }

    // As at process start; for tests.
    static void Reset();

private:
    static inline int level_ = kPresetCount - 1;
    static inline int maximumShaderLod_ = 900;
};

} // namespace Game
