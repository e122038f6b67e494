#pragma once
// Scene-wide look: ambient light, fog and the procedural sky. Each scene's RenderSystem holds one.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace Engine {

class Material;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };
NLOHMANN_JSON_SERIALIZE_ENUM(FogMode, {{FogMode::Linear, "Linear"},
                                       {FogMode::Exponential, "Exponential"},
                                       {FogMode::ExponentialSquared, "ExponentialSquared"}})

struct RenderSettings {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    // Cameras clearing to the sky draw the procedural sky instead of their background colour.
    bool sky = false;
    Color skyZenithColor{0.22f, 0.42f, 0.78f, 1.f};
    Color skyHorizonColor{0.70f, 0.80f, 0.90f, 1.f};
    Color skyGroundColor{0.36f, 0.35f, 0.33f, 1.f};
    float sunSize = 1.5f;      // the sun disc's angular radius, degrees
    float skyCloudCover = 0.f; // 0 (clear) to 1 (overcast)
    // The sky's material: its float "_Rotation" (degrees) turns the procedural sky's clouds.
    std::shared_ptr<Material> skybox;

    // The settings of that scene (made with its RenderSystem on first use).
    static RenderSettings& Of(Scene& scene);
};

} // namespace Engine
