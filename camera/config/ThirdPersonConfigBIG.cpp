/*
 * Supplies the code defaults of the third-person camera for twelve modes. They share one parameter
 * list, and the mode's name changes only the field of view, the pitch limits and the follow
 * strength.
 */
#include "camera/config/ThirdPersonConfigBIG.h"

#include "camera/config/ParamSetBuilder.h"

namespace Game {

namespace {

ParamSet ThirdPersonDefaults(const std::string& mode) {
    // "Aim" gets a FOV of 40 and a FollowCoef of 0, "Crouch" 60 and 1. The follow test lists the
    // trailing modes, so a newly added mode holds still unless it is named there.
    const bool aim = mode == "Aim" || mode == "MeleeAim";
    // Aiming, climbing and flying hold the camera still instead of trailing the hero.
    const bool fixedFollow = mode != "Default" && mode != "Crouch" && mode != "Sprint" && mode != "Ragdoll";
    const bool nearWalls = mode == "SuperFlyNearWalls";
    return ParamSetBuilder()
        .Range("FOV", aim ? 40.f : 60.f, 20, 100)
        .Range("Distance", 2, 0, 10)
        .Range("RotationSpeedX", 8, 0, 10)
        .Range("RotationSpeedY", 5, 0, 10)
        .Range("RotationYMax", nearWalls ? 50.f : 80.f, 0, 80)
        .Range("RotationYMin", nearWalls ? -50.f : -80.f, -80, 0)
        .Vector3("TargetOffset", {0, 0, 0})
        .Range("FollowCoef", fixedFollow ? 0.f : 1.f, 0, 10)
        .Range("Spring", 0, 0, 1)
        .Range("DefaultYRotation", 0, -80, 80)
        .Range("AutoYRotation", 0, 0, 1)
        .Vector2("DeadZone", {0, 0})
        .Bool("Orthographic", false)
        .Build();
}

} // namespace

void ThirdPersonConfigBIG::LoadDefault() {
    BuildModes(*this,
               {"Default", "Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot",
                "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"},
               ThirdPersonDefaults);
    // Read after BuildModes, which replaces Params and Transitions whole and would otherwise
    // discard what was loaded.
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
