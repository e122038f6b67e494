#pragma once
// The profile key that records that the performance detection has run.
#include <string>

#include "core/profile/SystemSettingsList.h"

namespace Game::DetectionFlag {

inline std::string Key() {
    for (const auto& [value, name] : SystemSettingsListNames)
        if (value == SystemSettingsList::PerformanceDetected) return std::string(name);
    return {};
}

} // namespace Game::DetectionFlag
