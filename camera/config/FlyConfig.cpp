#include "camera/config/FlyConfig.h"

#include "camera/config/CarConfig.h"
#include "camera/config/ParamSetBuilder.h"

namespace Game {

void FlyConfig::LoadDefault() {
    // The vehicle camera's parameters without a default pitch: flight pitches after the velocity.
    BuildModes(*this, {"Default", "Glide"}, [](const std::string&) { return VehicleCameraDefaults(false); });
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
