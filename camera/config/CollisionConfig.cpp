/*
 * Builds the collision parameters in code, overlays them from the configuration file, then lets
 * the base class fill the working sets from the result.
 */
#include "camera/config/CollisionConfig.h"

#include "camera/config/ParamSetBuilder.h"

namespace Game {

namespace {

// The mode name is ignored, so any mode built through this function starts from the same values;
// only the file or later edits make modes differ.
ParamSet CollisionDefaults(const std::string&) {
    return ParamSetBuilder()
        .Range("MinDistance", 0.5f, 0, 10)
        .Range("ReturnSpeed", 0.4f, 0, 1)
        .Range("ClipSpeed", 0.05f, 0, 1)
        .String("IgnoreCollisionTag", "Player")
        .String("TransparentCollisionTag", "CameraTransparent")
        .Range("TargetSphereRadius", 0.5f, 0, 1)
        .Range("RaycastTolerance", 0.5f, 0, 1)
        .Range("TargetClipSpeed", 0.1f, 0, 1)
        .Range("ReturnTargetSpeed", 0.1f, 0, 1)
        .Range("SphereCastRadius", 0.1f, 0, 1)
        .Range("SphereCastTolerance", 0.5f, 0, 1)
        .Selection("CollisionAlgorithm", 0, {"Simple", "Spherical", "Volumetric"})
        .Vector2("ConeRadius", {0.5f, 1})
        .Range("ConeSegments", 3, 3, 10)
        .Range("HeadOffset", 1.6f, 0, 10)
        .Range("NearClipPlane", 0.01f, 0, 1)
        .Build();
}

} // namespace

void CollisionConfig::LoadDefault() {
    BuildModes(*this, {"Default", "Transformer"}, CollisionDefaults);
    // Must come before the base call, which copies the stored values into the working sets;
    // reversed, the camera would start from the code defaults.
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
