#include "core/quality/GraphicsQuality.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {
// 0 to 5 are the engine's stock steps; the game uses 6 to 9.
constexpr std::array<QualityPreset, GraphicsQuality::kPresetCount> kPresets{{
    {"Fastest", false, 0.3f, 0.f},
    {"Fast", false, 0.4f, 0.f},
    {"Simple", true, 0.7f, 20.f},
    {"Good", true, 1.f, 40.f},
    {"Beautiful", true, 1.5f, 70.f},
    {"Fantastic", true, 2.f, 150.f},
    {"Low", false, 0.5f, 0.f},
    {"Mid", true, 0.8f, 25.f},
    {"High", true, 1.f, 40.f},
    {"Ultra", true, 1.5f, 60.f},
}};
} // namespace

const QualityPreset& GraphicsQuality::Preset(int index) {
    return kPresets[static_cast<size_t>(std::clamp(index, 0, kPresetCount - 1))];
}

void GraphicsQuality::SetQualityLevel(int index) {
    level_ = std::clamp(index, 0, kPresetCount - 1);
}

void GraphicsQuality::Reset() {
    level_ = kPresetCount - 1;
    maximumShaderLod_ = 900;
}

} // namespace Game
