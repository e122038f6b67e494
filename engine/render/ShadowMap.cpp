/*
 * Fits a light-space sphere around part of a camera's view and turns it into the matrix for
 * rendering a depth map. `Fit` settles the sideways extent; `Admit` may still pull the near depth
 * towards the light, so the matrix is taken after the last caster is tested. `Ensure` must succeed
 * before `BeginPass`, which clears the whole strip, and `BeginCascade` then picks the square to
 * draw into.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// The axes become the rows of the matrix (`v[column][row]`), turning world into light space. It
// has no translation, so the texel grid used for snapping stays put when the camera moves.
Matrix4 LightView(const Vector3& lightDirection) {
    const Vector3 forward = Math::Normalized(lightDirection);
    // Straight down (or up) has no horizon to take "up" from: use the world's forward instead.
    const Vector3 reference = std::abs(forward.y) > 0.99f ? Math::Forward : Math::Up;
    const Vector3 right = Math::Normalized(glm::cross(reference, forward));
    const Vector3 up = glm::cross(forward, right);
    Matrix4 v(1.f);
    for (int i = 0; i < 3; ++i) {
        v[i][0] = right[i];
        v[i][1] = up[i];
        v[i][2] = forward[i];
    }
    return v;
}

} // namespace

ShadowView ShadowView::Fit(const Camera& camera, const Vector3& lightDirection, float from, float to,
                           int resolution) {
    ShadowView s;
    s.resolution = resolution;
    s.view = LightView(lightDirection);
    const float n = std::clamp(from, camera.nearClipPlane, camera.farClipPlane);
    // At least a centimetre deep, since `f - n` is a divisor below.
    const float f = std::max(n + 0.01f, std::min(to, camera.farClipPlane));
    float along = 0.f;
    if (camera.orthographic) {
        const float h = camera.orthographicSize, w = h * camera.aspect();
        along = (n + f) * 0.5f;
        s.radius = std::sqrt((f - n) * (f - n) * 0.25f + w * w + h * h);
    } else {
        // The smallest sphere around the slice's two corner rings, centred on the view axis.
        const float t = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float spread = t * std::sqrt(1.f + camera.aspect() * camera.aspect());
        const float an = n * spread, af = f * spread;
        // The axis point equally far from both rings, kept inside the slice. In wide views the
        // clamp picks `f`, and the far ring alone sets the radius: at 90 degrees, aspect 1, n = 10
        // and f = 20, the formula gives 45, so `along` is 20 and the radius 28.28, rounded up to
        // 28.3125 below.
        along = std::clamp((f * f + af * af - n * n - an * an) / (2.f * (f - n)), n, f);
        s.radius = std::sqrt((f - along) * (f - along) + af * af);
    }
    // Whole sixteenths of a metre: a radius that wobbles with rounding would make the texels swim.
    s.radius = std::ceil(s.radius * 16.f) / 16.f;
    const Transform& t = camera.transform();
    const Vector3 centreWorld = t.position() + t.forward() * along;
    Vector3 c = Vector3(s.view * Vector4(centreWorld, 1.f));
    const float texel = s.texelSize();
    if (texel > 0.f) {
        c.x = std::floor(c.x / texel) * texel;
        c.y = std::floor(c.y / texel) * texel;
    }
    s.centre = c;
    s.nearZ = c.z - s.radius;
    s.farZ = c.z + s.radius;
    return s;
}

// Sideways or beyond `farZ` a caster is refused, but one nearer the light is kept and the range
// grows to half a metre in front of it: a box starting at z = -30 needs `nearZ` = -30.5. The range
// never shrinks here.
bool ShadowView::Admit(const Bounds& b) {
    const Vector3 c = Vector3(view * Vector4(b.center, 1.f));
    const glm::mat3 r = glm::mat3(view);
    Vector3 e(0.f);
    for (int i = 0; i < 3; ++i)
        e += glm::abs(r[i]) * b.extents[i];
    if (c.x + e.x < centre.x - radius || c.x - e.x > centre.x + radius) return false;
    if (c.y + e.y < centre.y - radius || c.y - e.y > centre.y + radius) return false;
    if (c.z - e.z > farZ) return false;
    nearZ = std::min(nearZ, c.z - e.z - 0.5f);
    return true;
}

// Maps `nearZ`..`farZ` to -1..1 without flipping z, which already runs along the light. For -10 to
// 30 the depth is 40, and z = -10 gives -0.5 - 0.5 = -1.
Matrix4 ShadowView::viewProjection() const {
    const float depth = std::max(farZ - nearZ, 1e-3f);
    Matrix4 p(1.f);
    p[0][0] = 1.f / radius;
    p[1][1] = 1.f / radius;
    p[2][2] = 2.f / depth;
    p[3][0] = -centre.x / radius;
    p[3][1] = -centre.y / radius;
    p[3][2] = -(farZ + nearZ) / depth;
    return p * view;
}

bool ShadowMap::Ensure(int resolution, int cascades) {
    if (Gl::CurrentGeneration() == 0 || resolution <= 0 || cascades <= 0) return false;
    if (fbo_.valid() && resolution_ == resolution && cascades_ == cascades) return true;
    // A size the GPU refused once is not tried again every frame.
    if (failedResolution_ == resolution * cascades && failedGeneration_ == Gl::CurrentGeneration())
        return false;
    fbo_ = Gl::MakeFramebuffer();
    depth_ = Gl::MakeTexture();
    resolution_ = resolution;
    cascades_ = cascades;
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution * cascades, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler: one lookup gives four filtered depth tests.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Lookups past the texture's outer edge compare with the farthest depth and come out lit.
    const float border[4] = {1.f, 1.f, 1.f, 1.f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    // With no colour attachment, colour output is switched off so the framebuffer can be complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("shadow map of " + std::to_string(resolution * cascades) + " by " +
                       std::to_string(resolution) + " texels is not supported; no shadows",
                   "Render");
        fbo_.reset();
        depth_.reset();
        resolution_ = cascades_ = 0;
        failedResolution_ = resolution * cascades;
        // Kept with the size, so a new context gets a fresh try.
        failedGeneration_ = Gl::CurrentGeneration();
        return false;
    }
    return true;
}

void ShadowMap::BeginPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    // A clear obeys the scissor box and the depth mask, so both are opened first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginCascade(int cascade) const {
    // With 2048 texels a side, cascade 1 starts at x = 2048.
    glViewport(cascade * resolution_, 0, resolution_, resolution_);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine
