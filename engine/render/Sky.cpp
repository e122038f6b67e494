/*
 * Paints a computed sky behind the scene with one triangle that needs no vertex data. The program
 * is built on the first draw that has a context, and its uniforms are filled again on each draw
 * from the camera, the settings and the optional sun. The fragment stage turns each pixel into a
 * view direction and layers gradient, clouds and sun in that order, so the sun's disc shows over
 * the clouds.
 */
#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle over the whole viewport, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The direction runs from the unprojected near point to the far one, so it holds for orthographic
// cameras too. Cloud cover is a threshold on the noise: at `uClouds` = 0.5 clouds begin where the
// noise passes 0.5 and are full at 0.75. Adding 0.12 to the height keeps the deck coordinates
// bounded at the horizon. Only the clouds use the turned direction; the sun stays where its light
// comes from.
const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;   // towards the sun; zero without one
uniform vec3 uSunColor;
uniform float uSunCos;  // cosine of the disc's angular radius
uniform vec2 uTurn;     // cosine and sine of the sky's turn about the vertical
uniform float uClouds;  // share of the sky the clouds cover, 0 for none
out vec4 fragColor;

float Hash(vec2 p) {
    p = fract(p * vec2(127.1, 311.7));
    p += dot(p, p + 19.19);
    return fract(p.x * p.y);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float Fbm(vec2 p) {
    float sum = 0.0, amp = 0.5;
    for (int i = 0; i < 4; ++i) {
        sum += amp * Noise(p);
        p = p * 2.03 + vec2(17.3, 9.1);
        amp *= 0.5;
    }
    return sum;
}

void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float h = dir.y;
    // A hazy band at the horizon; below it the ground colour comes in quickly.
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 1.0, h)) : mix(uHorizon, uGround, smoothstep(0.0, 0.2, -h));
    if (uClouds > 0.0 && h > 0.0) {
        // The cloud layer turns with the sky; a flat deck seen from below, thinning into the haze.
        vec3 d = vec3(uTurn.x * dir.x - uTurn.y * dir.z, dir.y, uTurn.y * dir.x + uTurn.x * dir.z);
        vec2 deck = d.xz / (d.y + 0.12) * 1.6;
        float cover = smoothstep(1.0 - uClouds, 1.0 - uClouds + 0.25, Fbm(deck));
        cover *= smoothstep(0.0, 0.15, h);
        c = mix(c, mix(uHorizon, vec3(1.0), 0.75), cover * 0.85);
    }
    if (dot(uSunDir, uSunDir) > 0.0) {
        float s = dot(dir, uSunDir);
        c += uSunColor * (0.35 * pow(max(s, 0.0), 48.0));
        float edge = 1.0 - uSunCos;
        c = mix(c, uSunColor * 1.5, smoothstep(uSunCos - edge * 0.25, uSunCos + edge * 0.1, s));
    }
    fragColor = vec4(c, 1.0);
}
)";

} // namespace

bool SkyRenderer::Ensure() {
    if (program_.valid()) return true;
    if (Gl::CurrentGeneration() == 0) return false;
    const GLuint p = LinkProgram(kVertex, kFragment, "Sky");
    if (!p) return false;
    program_ = Gl::Program(p);
    vao_ = Gl::MakeVertexArray();
    // Locations belong to this linked program, so they are looked up again whenever it is rebuilt.
    invViewProj_ = glGetUniformLocation(p, "uInvViewProj");
    zenith_ = glGetUniformLocation(p, "uZenith");
    horizon_ = glGetUniformLocation(p, "uHorizon");
    ground_ = glGetUniformLocation(p, "uGround");
    sunDir_ = glGetUniformLocation(p, "uSunDir");
    sunColor_ = glGetUniformLocation(p, "uSunColor");
    sunSize_ = glGetUniformLocation(p, "uSunCos");
    turn_ = glGetUniformLocation(p, "uTurn");
    clouds_ = glGetUniformLocation(p, "uClouds");
    return true;
}

bool SkyRenderer::Draw(const Camera& camera, const RenderSettings& s, const Light* sun) {
    if (!Ensure()) return false;
    glUseProgram(program_.get());
    const Matrix4 inv = glm::inverse(camera.viewProjectionMatrix());
    glUniformMatrix4fv(invViewProj_, 1, GL_FALSE, &inv[0][0]);
    glUniform3f(zenith_, s.skyZenithColor.r, s.skyZenithColor.g, s.skyZenithColor.b);
    glUniform3f(horizon_, s.skyHorizonColor.r, s.skyHorizonColor.g, s.skyHorizonColor.b);
    glUniform3f(ground_, s.skyGroundColor.r, s.skyGroundColor.g, s.skyGroundColor.b);
    if (sun) {
        // The light's direction points away from the sun; the shader wants the way towards it.
        const Vector3 d = -sun->direction();
        glUniform3f(sunDir_, d.x, d.y, d.z);
        glUniform3f(sunColor_, sun->color.r, sun->color.g, sun->color.b);
    } else {
        // A zero direction makes the shader skip both glow and disc.
        glUniform3f(sunDir_, 0, 0, 0);
        glUniform3f(sunColor_, 0, 0, 0);
    }
    // The size is the disc's radius in degrees. The lower bound keeps the cosine below 1, as the
    // disc's soft edge is a share of 1 - cosine and would otherwise have no width. A size of 5
    // gives about 0.9962.
    glUniform1f(sunSize_, std::cos(glm::radians(std::clamp(s.sunSize, 0.05f, 20.f))));
    const float turn = glm::radians(s.skybox ? s.skybox->GetFloat("_Rotation") : 0.f);
    glUniform2f(turn_, std::cos(turn), std::sin(turn));
    glUniform1f(clouds_, std::clamp(s.skyCloudCover, 0.f, 1.f));
    glDepthMask(GL_FALSE);
    // The triangle lies at depth 1, the same as a cleared depth buffer, so a strict less-than test
    // would reject it everywhere. This test and the disabled culling stay set after the call; only
    // depth writing is turned back on.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // A core profile draws only with a vertex array bound, even one without attributes.
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return true;
}

} // namespace Engine
