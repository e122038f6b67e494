#pragma once
// The procedural sky: a gradient from the ground colour below the horizon through the horizon colour to
// the zenith, a layer of clouds that turns with the sky material's "_Rotation" (degrees about the
// vertical), and the sun's disc and glow where the sun light comes from. Drawn after the opaque
// geometry only where nothing was drawn (at the far plane).
#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;
class Light;
struct RenderSettings;

class SkyRenderer {
public:
    // false (and nothing drawn) without a context or when the program does not build.
    bool Draw(const Camera& camera, const RenderSettings& settings, const Light* sun);

private:
    bool Ensure();
    Gl::Program program_;
    Gl::VertexArray vao_;
    GLint invViewProj_ = -1, zenith_ = -1, horizon_ = -1, ground_ = -1, sunDir_ = -1, sunColor_ = -1,
          sunSize_ = -1, turn_ = -1, clouds_ = -1;
};

} // namespace Engine
