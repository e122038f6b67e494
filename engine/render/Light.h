#pragma once
#include "engine/scene/FieldCodec.h"
// A directional light: shines along its object's forward axis.
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };
NLOHMANN_JSON_SERIALIZE_ENUM(LightType, {{LightType::Directional, "Directional"},
                                         {LightType::Point, "Point"},
                                         {LightType::Spot, "Spot"}})

class Light : public Component {
    VANTAGE_COMPONENT("Light")
public:
    // Only directional lights light the scene; the others are kept as data.
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;
    bool shadows = false;

    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("type", &Light::type);
        t.Field("color", &Light::color);
        t.Field("intensity", &Light::intensity);
        t.Field("range", &Light::range);
        t.Field("shadows", &Light::shadows);
    }
};

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::LightType, {Engine::LightType::Directional, "Directional"}, {Engine::LightType::Point, "Point"}, {Engine::LightType::Spot, "Spot"})
