#pragma once
// The frame's point and spot lights: those that reach into the view, the most telling at the eye first,
// up to the quality's light budget, packed for the scene shader's light block.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"

namespace Engine {

class Light;
struct Frustum;

// std140 layout of the shader's "Lights" block.
struct LightBlock {
    Vector4 positionRange[kMaxShaderLights];
    Vector4 colorCone[kMaxShaderLights];
    Vector4 spot[kMaxShaderLights];
    int32_t count[4] = {0, 0, 0, 0};
};

class LightBudget {
public:
    // How much a light matters seen from `eye`: brightness, falling off beyond its range.
    static float Importance(const Light& light, const Vector3& eye);

    // Fills chosen() with at most `budget` enabled point and spot lights of `lights` whose range touches
    // the frustum; equal importance keeps the order of `lights`. Returns how many were in view.
    int Select(const std::vector<Light*>& lights, const Frustum& frustum, const Vector3& eye, int budget);
    const std::vector<Light*>& chosen() const { return chosen_; }
    void Pack(LightBlock& out) const;

private:
    struct Candidate {
        float importance;
        int index;
        Light* light;
    };
    std::vector<Candidate> candidates_; // reused every frame
    std::vector<Light*> chosen_;
};

} // namespace Engine
