#pragma once
// A light. Directional lights shine along their object's forward axis over the whole scene (the first
// enabled one is the sun and may cast shadows); point lights shine all round up to their range; spot
// lights shine along the forward axis inside a cone. Point and spot lights are drawn under the frame's
// light budget: the ones that matter most to the camera first.
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };
NLOHMANN_JSON_SERIALIZE_ENUM(LightType, {{LightType::Directional, "Directional"},
                                         {LightType::Point, "Point"},
                                         {LightType::Spot, "Spot"}})

class Light : public Component {
    VANTAGE_COMPONENT("Light")
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;          // point and spot: where the light has faded to nothing
    float spotAngle = 30.f;      // spot: the whole cone's angle, degrees
    float innerSpotAngle = 20.f; // spot: full strength inside this angle, degrees
    bool shadows = false;        // directional: casts the shadow map
    float shadowStrength = 1.f;  // 0 no darkening .. 1 only ambient in the shade

    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("type", &Light::type);
        t.Field("color", &Light::color);
        t.Field("intensity", &Light::intensity);
        t.Field("range", &Light::range);
        t.Field("spotAngle", &Light::spotAngle);
        t.Field("innerSpotAngle", &Light::innerSpotAngle);
        t.Field("shadows", &Light::shadows);
        t.Field("shadowStrength", &Light::shadowStrength);
    }
};

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::LightType, {Engine::LightType::Directional, "Directional"}, {Engine::LightType::Point, "Point"}, {Engine::LightType::Spot, "Spot"})
