#pragma once
// Scene-wide look: ambient light and fog. Each scene's RenderSystem holds one.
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
    std::shared_ptr<Material> skybox; // kept for game code; cameras clear to their background colour

    // The settings of that scene (made with its RenderSystem on first use).
    static RenderSettings& Of(Scene& scene);
};

} // namespace Engine
