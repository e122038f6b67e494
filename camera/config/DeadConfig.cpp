/*
 * Sets up a single "Default" mode in code, overlays the file, then fills the working sets.
 */
#include "camera/config/DeadConfig.h"

#include "camera/config/ParamSetBuilder.h"

namespace Game {

void DeadConfig::LoadDefault() {
    BuildModes(*this, {"Default"}, [](const std::string&) {
        return ParamSetBuilder()
            .Range("FOV", 60, 20, 100)
            .Range("Distance", 2, 0, 10)
            .Range("RotationSpeed", 0.5f, -10, 10)
            .Range("Angle", 50, 0, 80)
            .Vector3("TargetOffset", {0, 0, 0})
            .Bool("Collision", true)
            .Bool("Orthographic", false)
            .Build();
    });
    // Runs between the other two steps: the file needs defaults to overlay, and the base call
    // copies the finished values.
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
