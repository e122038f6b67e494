#pragma once
// The sun's shadow maps: each fitted to a slice of a camera's view that shadows reach (a sphere around
// that slice of the frustum, so the map keeps its size while the camera turns, moved in whole texels so
// shadow edges do not crawl), deep enough towards the sun to hold every caster in front of it. With two
// cascades the first slice is short and sharp and the second reaches the rest of the distance; both live
// side by side in one depth texture.
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;

struct ShadowView {
    Matrix4 view{1.f};   // world to light space: x right, y up, z along the light
    Vector3 centre{0.f}; // of the fitted sphere, in light space
    float radius = 0.f;
    float nearZ = 0.f; // light-space depth range the map holds
    float farZ = 0.f;
    int resolution = 0;

    // The slice of `camera`'s view from `from` to `to` metres along it (within its clip planes).
    static ShadowView Fit(const Camera& camera, const Vector3& lightDirection, float from, float to,
                          int resolution);
    // Whether a caster's world bounds can throw shadow into the map; reaches the map back to it when so.
    bool Admit(const Bounds& casterBounds);
    Matrix4 viewProjection() const;
    float texelSize() const { return resolution > 0 ? 2.f * radius / static_cast<float>(resolution) : 0.f; }
};

class ShadowMap {
public:
    // Makes (or remakes at a new size) the depth texture, `cascades` maps wide, and its framebuffer;
    // false without a context.
    bool Ensure(int resolution, int cascades);
    // Binds the texture as the render target, cleared.
    void BeginPass();
    // The viewport over one cascade's map.
    void BeginCascade(int cascade) const;
    void BindTexture(int unit) const;
    int resolution() const { return resolution_; }
    int cascades() const { return cascades_; }

private:
    Gl::Framebuffer fbo_;
    Gl::Texture depth_;
    int resolution_ = 0;
    int cascades_ = 0;
    int failedResolution_ = 0;
    uint32_t failedGeneration_ = 0;
};

} // namespace Engine
