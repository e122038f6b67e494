#pragma once
// Speed lines in front of the camera: the faster the hero goes the closer they come, each frame shaken a
// little in roll and depth so that they flicker past.
#include <random>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Weapons {

class SpeedEffect : public Engine::Component {
    VANTAGE_COMPONENT("SpeedEffect")
public:
    std::vector<Engine::Ref<Engine::SceneObject>> lines;
    float minZPos = -8.f;
    float maxZPos = -4.f;
    float lineLocalZPos = 10.f;
    float deltaZ = 0.5f;
    // Degrees.
    float deltaRot = 0.5f;
    float velocityForMaxEffect = 20.f;
    float velocityForEnableEffect = 5.f;

    // The depth for a speed: minZPos up to the enabling speed, maxZPos from the full one, linear between.
    float DepthForSpeed(float speed) const;

    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("lines", &SpeedEffect::lines);
        t.Field("minZPos", &SpeedEffect::minZPos);
        t.Field("maxZPos", &SpeedEffect::maxZPos);
        t.Field("lineLocalZPos", &SpeedEffect::lineLocalZPos);
        t.Field("deltaZ", &SpeedEffect::deltaZ);
        t.Field("deltaRot", &SpeedEffect::deltaRot);
        t.Field("velocityForMaxEffect", &SpeedEffect::velocityForMaxEffect);
        t.Field("velocityForEnableEffect", &SpeedEffect::velocityForEnableEffect);
    }

private:
    void SetLocalDepth(Engine::Transform& t, float z) const;
    float Spread(float half);

    std::minstd_rand random_{7};
};

} // namespace Game::Weapons
