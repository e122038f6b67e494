/*
 * Holds the GLSL of the scene and shadow caster shaders and builds the programs on demand. A
 * quality's LOD limit picks a variant from kVariants; SceneProgram::Get() then returns that
 * variant's program, building it the first time from a generated header, the shared lighting code
 * and the stage's own source. The header's defines decide which parts are compiled in. Building
 * needs a current GL context and ends with no program in use, so fetch a program before binding
 * one.
 */
#include "engine/render/Shader.h"

#include <array>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/LightTiles.h"

namespace Engine {

namespace {

// Richest first.
constexpr std::array<ShaderVariantInfo, 4> kVariants{{
    {ShaderVariant::SoftestShadows, 900, "SoftestShadows", 16, true},
    {ShaderVariant::SoftShadows, 800, "SoftShadows", 4, true},
    {ShaderVariant::HardShadows, 700, "HardShadows", 1, true},
    {ShaderVariant::VertexLit, 0, "VertexLit", 0, false},
}};

// Shared by both stages: the vertex-lit variant lights in the vertex stage, the others per pixel.
const char* kLighting = R"(
const int MAX_LIGHTS = 64;
layout(std140) uniform Lights {
    vec4 uLightPosRange[MAX_LIGHTS];  // xyz position, w range
    vec4 uLightColorCone[MAX_LIGHTS]; // rgb colour times intensity, w cosine of the outer cone (-2: a point light)
    vec4 uLightSpot[MAX_LIGHTS];      // xyz the way a spot shines, w cosine of the inner cone
    ivec4 uLightCount;
};
uniform vec3 uAmbient;
uniform vec3 uLightDir;   // the way the sun's light travels
uniform vec3 uLightColor; // colour times intensity; black without a sun

vec3 OneLight(int i, vec3 world, vec3 n) {
    vec3 toLight = uLightPosRange[i].xyz - world;
    float r = uLightPosRange[i].w;
    float d2 = dot(toLight, toLight);
    if (d2 >= r * r) return vec3(0.0);
    float d = sqrt(d2);
    vec3 l = toLight / max(d, 1e-4);
    // Full at the light, nothing at its range.
    float x = 1.0 - d / r;
    float att = x * x;
    float cosOuter = uLightColorCone[i].w;
    if (cosOuter > -1.5) att *= smoothstep(cosOuter, uLightSpot[i].w, dot(-l, uLightSpot[i].xyz));
    return uLightColorCone[i].rgb * (max(dot(n, l), 0.0) * att);
}

// Every light of the frame: for lighting at the vertices.
vec3 LocalLights(vec3 world, vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount.x; ++i) sum += OneLight(i, world, n);
    return sum;
}
)";

// aModel fills locations 4 to 7, a column each, which is why aInstance sits at 8. Normals go
// through the inverse transpose so that they stay perpendicular to the surface under uneven
// scaling. Of aInstance only x, whether shadows are received, and y, the level-of-detail fade, are
// passed on, flat because they are the same for the whole instance. The vertex-lit variant sums
// all its light here, without shadows.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aInstance;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vInstance;
#if !PER_PIXEL_LIGHTS
out vec3 vLight;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    vInstance = aInstance.xy;
#if !PER_PIXEL_LIGHTS
    vec3 n = normalize(vNormal);
    vLight = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0) + LocalLights(vWorld, n);
#endif
    gl_Position = uViewProj * world;
}
)";

// Light lists are found by pixel: with 32-pixel tiles, 40 across and the viewport at the origin,
// pixel (100, 70) is in tile (3, 2), so row 2 * 40 + 3 = 83 holds the count and then the light
// indices. Fading levels complement each other: at fade 0.25 the pattern keeps the 4 of 16 pixels
// whose threshold is below 0.25, and at -0.25 it keeps the other 12. A point outside its cascade's
// map counts as lit, and emission is added after lighting, so it shows in the dark too.
const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vInstance;
#if !PER_PIXEL_LIGHTS
in vec3 vLight;
#endif
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uEmission;
uniform vec3 uCameraPos;
uniform int uFogMode;     // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // density, start, end
out vec4 fragColor;

#if PER_PIXEL_LIGHTS
uniform usampler2D uLightTiles; // a row per tile: the count, then the indices of its lights
uniform vec3 uTiles;            // viewport origin in pixels, tiles across

vec3 TiledLights(vec3 world, vec3 n) {
    ivec2 t = ivec2((gl_FragCoord.xy - uTiles.xy) / float(TILE_SIZE));
    int across = int(uTiles.z);
    int row = clamp(t.y, 0, textureSize(uLightTiles, 0).y / across - 1) * across + clamp(t.x, 0, across - 1);
    int count = int(texelFetch(uLightTiles, ivec2(0, row), 0).r);
    vec3 sum = vec3(0.0);
    for (int k = 0; k < count; ++k) sum += OneLight(int(texelFetch(uLightTiles, ivec2(k + 1, row), 0).r), world, n);
    return sum;
}
#endif

#if SHADOW_TAPS > 0
uniform sampler2DShadow uShadowMap; // the cascades' maps side by side
uniform mat4 uShadowMatrix[2];      // world to each cascade's clip space
uniform vec4 uShadowParams;         // x texel size in a map, y cascades, z where the second begins (m), w strength
uniform vec4 uShadowBias[2];        // per cascade: x normal offset (m), y depth bias
uniform vec2 uShadowFade;           // camera distance where shadows begin to fade out, and one over the fade's length

float SunShadow(vec3 world, vec3 n) {
    if (uShadowParams.w <= 0.0 || vInstance.x < 0.5) return 1.0;
    float dist = distance(world, uCameraPos);
    int c = uShadowParams.y > 1.5 && dist >= uShadowParams.z ? 1 : 0;
    vec3 s = (uShadowMatrix[c] * vec4(world + n * uShadowBias[c].x, 1.0)).xyz * 0.5 + 0.5;
    if (any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0)))) return 1.0;
    s.z -= uShadowBias[c].y;
    float t = uShadowParams.x;
    float across = 1.0 / uShadowParams.y;
    // Taps stay inside this cascade's own map.
    vec2 lo = vec2(2.0 * t), hi = vec2(1.0 - 2.0 * t);
    float lit = 0.0;
#if SHADOW_TAPS == 1
    vec2 uv = clamp(s.xy, lo, hi);
    lit = texture(uShadowMap, vec3((uv.x + float(c)) * across, uv.y, s.z));
#elif SHADOW_TAPS == 4
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            vec2 uv = clamp(s.xy + (vec2(x, y) - 0.5) * t, lo, hi);
            lit += texture(uShadowMap, vec3((uv.x + float(c)) * across, uv.y, s.z));
        }
    lit *= 0.25;
#else
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            vec2 uv = clamp(s.xy + (vec2(x, y) - 1.5) * t, lo, hi);
            lit += texture(uShadowMap, vec3((uv.x + float(c)) * across, uv.y, s.z));
        }
    lit *= 1.0 / 16.0;
#endif
    float away = clamp((dist - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
    return mix(mix(1.0, lit, uShadowParams.w), 1.0, away);
}
#endif

// An ordered 4 x 4 pattern: a fading level of detail covers the pixels below its progress, the level it
// replaces covers the rest.
float Dither() {
    const float kBayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                       3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    int x = int(gl_FragCoord.x) & 3, y = int(gl_FragCoord.y) & 3;
    return (kBayer[y * 4 + x] + 0.5) / 16.0;
}

void main() {
    float fade = vInstance.y;
    if (fade < 1.0) {
        float d = Dither();
        if (fade >= 0.0 ? d >= fade : d < -fade) discard;
    }
    vec4 c = texture(uTex, vUv) * vColor * uColor;
    if (uLit == 1) {
#if PER_PIXEL_LIGHTS
        vec3 n = normalize(vNormal);
        float sun = max(dot(n, -uLightDir), 0.0);
#if SHADOW_TAPS > 0
        if (sun > 0.0) sun *= SunShadow(vWorld, n);
#endif
        c.rgb *= uAmbient + uLightColor * sun + TiledLights(vWorld, n);
#else
        c.rgb *= vLight;
#endif
    }
    c.rgb += uEmission;
    if (uFogMode != 0) {
        float d = distance(vWorld, uCameraPos);
        float f;
        if (uFogMode == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
        else if (uFogMode == 2) f = exp(-uFogParams.x * d);
        else { float x = uFogParams.x * d; f = exp(-x * x); }
        c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = c;
}
)";

// Position and model matrix use the same locations as in kVertex, so one mesh layout can feed both
// programs. The parentheses make this two matrix-vector products rather than a matrix product per
// vertex.
const char* kCasterVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

// Writes no colour; the rasteriser still stores the depth, which is all a shadow map needs.
const char* kCasterFragment = R"(#version 330 core
void main() {}
)";

// GLSL wants #version ahead of everything else, so this must be the first part of the source. The
// tile size comes from LightTiles, so the shader divides the screen just as the lists were built.
// SHADOW_TAPS has shader code for 1, 4 and 16 samples, and 0 removes shadows.
std::string Header(const ShaderVariantInfo& info) {
    return std::string("#version 330 core\n#define SHADOW_TAPS ") + std::to_string(info.shadowTaps) +
           "\n#define PER_PIXEL_LIGHTS " + (info.perPixelLights ? "1" : "0") + "\n#define TILE_SIZE " +
           std::to_string(LightTiles::kTileSize) + "\n";
}

} // namespace

// Relies on kVariants running from the highest minimum to the lowest: 850 fails 900 but passes 800
// and gives SoftShadows. A negative limit passes none and gets the last, VertexLit.
const ShaderVariantInfo& VariantForShaderLOD(int maximumLod) {
    for (const ShaderVariantInfo& v : kVariants)
        if (maximumLod >= v.minimumLod) return v;
    return kVariants.back();
}

const ShaderVariantInfo& InfoOf(ShaderVariant variant) {
    for (const ShaderVariantInfo& v : kVariants)
        if (v.variant == variant) return v;
    return kVariants.back();
}

// The caller owns the returned program. On failure the result is 0 and nothing made here is left
// behind.
GLuint LinkProgram(const char* vertex, const char* fragment, const char* owner) {
    GLuint vs = Gl::CompileShader(GL_VERTEX_SHADER, vertex, owner);
    GLuint fs = Gl::CompileShader(GL_FRAGMENT_SHADER, fragment, owner);
    if (!vs || !fs) {
        // One stage may have compiled although the other failed, so each is released on its own.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion and goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof(log), nullptr, log);
        Log::Error(std::string("shader link failed: ") + log, owner);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The enum value is the index, so the values must run from 0 and stay below the number of
// kVariants. The references remain good because the array is static. A program that failed to
// build stays invalid, so the next call tries again.
SceneProgram& SceneProgram::Get(ShaderVariant variant) {
    static std::array<SceneProgram, kVariants.size()> programs;
    SceneProgram& program = programs[static_cast<size_t>(variant)];
    if (!program.program_.valid()) program.Build(variant);
    return program;
}

void SceneProgram::Build(ShaderVariant variant) {
    variant_ = variant;
    // Cleared first so that a failed link leaves the program invalid rather than an earlier one in
    // place.
    program_.reset();
    const ShaderVariantInfo& info = InfoOf(variant);
    const std::string header = Header(info);
    // Both stages get the same header and lighting text, which keeps the uniforms and the light
    // block they share declared alike, as linking requires.
    const std::string vertex = header + kLighting + kVertex;
    const std::string fragment = header + kLighting + kFragment;
    GLuint p = LinkProgram(vertex.c_str(), fragment.c_str(), "Render");
    if (!p) return;
    program_ = Gl::Program(p);
    // A uniform the variant does not use gets location -1, and GL ignores values set to -1.
    // VertexLit, for one, has no shadow or tile uniforms.
    viewProj = glGetUniformLocation(p, "uViewProj");
    color = glGetUniformLocation(p, "uColor");
    texST = glGetUniformLocation(p, "uTexST");
    tex = glGetUniformLocation(p, "uTex");
    lit = glGetUniformLocation(p, "uLit");
    ambient = glGetUniformLocation(p, "uAmbient");
    lightDir = glGetUniformLocation(p, "uLightDir");
    lightColor = glGetUniformLocation(p, "uLightColor");
    cameraPos = glGetUniformLocation(p, "uCameraPos");
    fogMode = glGetUniformLocation(p, "uFogMode");
    fogColor = glGetUniformLocation(p, "uFogColor");
    fogParams = glGetUniformLocation(p, "uFogParams");
    emission = glGetUniformLocation(p, "uEmission");
    shadowMap = glGetUniformLocation(p, "uShadowMap");
    shadowMatrix = glGetUniformLocation(p, "uShadowMatrix");
    shadowParams = glGetUniformLocation(p, "uShadowParams");
    shadowBias = glGetUniformLocation(p, "uShadowBias");
    shadowFade = glGetUniformLocation(p, "uShadowFade");
    lightTiles = glGetUniformLocation(p, "uLightTiles");
    tiles = glGetUniformLocation(p, "uTiles");
    const GLuint block = glGetUniformBlockIndex(p, "Lights");
    // The light buffer has to be bound at this same binding point for the shader to read it.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(p, block, kLightBlockBinding);
    glUseProgram(p);
    // Samplers start out on unit 0, and GL refuses to draw when samplers of different types share
    // a unit. The units are stored in the program, so setting them once per build is enough.
    glUniform1i(tex, 0);
    if (shadowMap >= 0) glUniform1i(shadowMap, kShadowTextureUnit);
    if (lightTiles >= 0) glUniform1i(lightTiles, kLightTilesTextureUnit);
    glUseProgram(0);
}

// One program serves every shadow caster, built on first use and again whenever it is no longer
// valid.
ShadowCasterProgram& ShadowCasterProgram::Get() {
    static ShadowCasterProgram program;
    if (!program.program_.valid()) program.Build();
    return program;
}

void ShadowCasterProgram::Build() {
    program_.reset();
    GLuint p = LinkProgram(kCasterVertex, kCasterFragment, "Render");
    // program_ stays invalid here, so the next Get() builds again.
    if (!p) return;
    program_ = Gl::Program(p);
    lightViewProj = glGetUniformLocation(p, "uLightViewProj");
}

} // namespace Engine
