/*
 * Describe() names the fields for scene data, and OnCreate() copies them to the render settings. A
 * new setting therefore needs a field, a line in Describe() and a line in OnCreate().
 */
#pragma once
// Authors a scene's ambient light, fog and sky: placed once in a scene, it sets the scene's render
// settings when it is created.
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class SceneLook : public Component {
    VANTAGE_COMPONENT("SceneLook")
public:
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    // The scene shader uses the density in the two exponential modes only, and the distances in
    // linear mode only: with 0 and 300, a point 150 away is half fog.
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    bool sky = false;
    // Taken from a default RenderSettings, so a scene that leaves these out gets the same values
    // as one without this component.
    Color skyZenithColor = RenderSettings{}.skyZenithColor;
    Color skyHorizonColor = RenderSettings{}.skyHorizonColor;
    Color skyGroundColor = RenderSettings{}.skyGroundColor;
    float sunSize = RenderSettings{}.sunSize;
    float skyCloudCover = RenderSettings{}.skyCloudCover;

    void OnCreate() override;

    template <class B>
    static void Describe(B& t) {
        t.Field("ambientLight", &SceneLook::ambientLight);
        t.Field("fog", &SceneLook::fog);
        t.Field("fogMode", &SceneLook::fogMode);
        t.Field("fogColor", &SceneLook::fogColor);
        t.Field("fogDensity", &SceneLook::fogDensity);
        t.Field("fogStartDistance", &SceneLook::fogStartDistance);
        t.Field("fogEndDistance", &SceneLook::fogEndDistance);
        t.Field("sky", &SceneLook::sky);
        t.Field("skyZenithColor", &SceneLook::skyZenithColor);
        t.Field("skyHorizonColor", &SceneLook::skyHorizonColor);
        t.Field("skyGroundColor", &SceneLook::skyGroundColor);
        t.Field("sunSize", &SceneLook::sunSize);
        t.Field("skyCloudCover", &SceneLook::skyCloudCover);
    }
};

} // namespace Engine
