#pragma once
// Settings that survive clearing the player's progress; the value names are their profile keys.
#include <array>
#include <string_view>
#include <utility>

namespace Game {

enum class SystemSettingsList : int {
    QualityLevel = 0,
    FarClipPlane = 1,
    SoundVolume = 2,
    MusicVolume = 3,
    PerformanceDetected = 4,
};

inline constexpr std::array<std::pair<SystemSettingsList, std::string_view>, 5> SystemSettingsListNames{{
    {SystemSettingsList::QualityLevel, "QualityLevel"},
    {SystemSettingsList::FarClipPlane, "FarClipPlane"},
    {SystemSettingsList::SoundVolume, "SoundVolume"},
    {SystemSettingsList::MusicVolume, "MusicVolume"},
    {SystemSettingsList::PerformanceDetected, "PerformanceDetected"},
}};

} // namespace Game
