/*
 * Builds the vehicle camera's parameter set in code and gives a copy of it to each named mode of
 * CarConfig, before the stored configuration is read over it.
 */
#include "camera/config/CarConfig.h"

#include "camera/config/ParamSetBuilder.h"

namespace Game {

ParamSet VehicleCameraDefaults(bool withDefaultYRotation) {
    ParamSetBuilder b;
    // The numbers are default, minimum, maximum: FOV starts at 60 and stays within 20 to 100.
    b.Range("FOV", 60, 20, 100)
        .Range("Distance", 2, 0, 10)
        .Range("RotationSpeedX", 8, 0, 10)
        .Range("RotationSpeedY", 5, 0, 10)
        .Range("RotationYMax", 80, 0, 80)
        .Range("RotationYMin", -80, -80, 0)
        .Vector3("TargetOffset", {0, 0, 0})
        .Range("FollowCoef", 1, 0, 10)
        .Range("Spring", 0, 0, 1);
    // The one optional parameter: 20 entries with it, 19 without.
    if (withDefaultYRotation) b.Range("DefaultYRotation", 0, -80, 80);
    b.Range("AutoYRotation", 0, 0, 1)
        .Vector2("DeadZone", {0, 0})
        .Range("WhenRotateSpeed", 20, 0, 300)
        .Range("SpeedRollback", 0.03f, 0.001f, 1)
        .Range("AutoResetTimeout", 1, 0, 360)
        .Range("AutoTurnMinSpeed", 5, 0.1f, 720)
        .Range("AutoTurnMaxSpeed", 180, 1, 720)
        .Range("AutoTurnAcceleration", 1.1f, 1, 10)
        .Bool("AutoReset", true)
        .Bool("Orthographic", false);
    return b.Build();
}

void CarConfig::LoadDefault() {
    // The mode name is ignored, so all four modes start out with equal values.
    BuildModes(*this, {"Default", "Bike", "Tank", "Helicopter"},
               [](const std::string&) { return VehicleCameraDefaults(true); });
    // Has to follow BuildModes, so that stored values replace the built-in ones and not the
    // reverse.
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
