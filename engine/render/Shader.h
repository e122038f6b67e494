#pragma once
// The scene shader in its variants, chosen by the global shader detail limit: the richest variant lights
// every pixel by the sun (with a softly filtered shadow), the point and spot lights listed for its screen
// tile, emission and fog; cheaper ones filter the shadow less, and the cheapest lights per vertex by every
// light of the frame, without shadows.
// Instance transforms arrive in vertex slots 4..7 and per-instance flags in slot 8; single draws set
// those slots as constants. Also here: the depth-only shadow caster program.
#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

// Per instance: x receives shadows (0 or 1), y level-of-detail fade (1 drawn whole; (0, 1) fading in;
// (-1, 0) fading out), both read by the scene shader.
inline constexpr GLuint kInstanceParamsSlot = 8;
// Uniform block binding of the frame's point and spot lights.
inline constexpr GLuint kLightBlockBinding = 0;
// Texture unit of the sun's shadow map (unit 0 is the material's texture).
inline constexpr int kShadowTextureUnit = 1;
// Texture unit of the per-tile light lists.
inline constexpr int kLightTilesTextureUnit = 2;
inline constexpr int kMaxShaderLights = 64;

enum class ShaderVariant { VertexLit, HardShadows, SoftShadows, SoftestShadows };

struct ShaderVariantInfo {
    ShaderVariant variant;
    int minimumLod; // the global shader limit must reach this for the variant to be picked
    const char* name;
    int shadowTaps; // hardware-filtered shadow lookups per pixel; 0: no shadows
    bool perPixelLights;
};

// The richest variant the shader detail limit allows.
const ShaderVariantInfo& VariantForShaderLOD(int maximumLod);
const ShaderVariantInfo& InfoOf(ShaderVariant variant);

class SceneProgram {
public:
    // Built on first use in the current context; not ok() when compiling fails (logged).
    static SceneProgram& Get(ShaderVariant variant);

    bool ok() const { return program_.valid(); }
    void Use() const { glUseProgram(program_.get()); }
    ShaderVariant variant() const { return variant_; }

    GLint viewProj = -1, color = -1, texST = -1, tex = -1, lit = -1, ambient = -1, lightDir = -1,
          lightColor = -1, cameraPos = -1, fogMode = -1, fogColor = -1, fogParams = -1, emission = -1,
          shadowMap = -1, shadowMatrix = -1, shadowParams = -1, shadowBias = -1, shadowFade = -1,
          lightTiles = -1, tiles = -1;

private:
    void Build(ShaderVariant variant);
    ShaderVariant variant_ = ShaderVariant::SoftestShadows;
    Gl::Program program_;
};

// Writes depth only, for the sun's shadow map.
class ShadowCasterProgram {
public:
    static ShadowCasterProgram& Get();
    bool ok() const { return program_.valid(); }
    void Use() const { glUseProgram(program_.get()); }
    GLint lightViewProj = -1;

private:
    void Build();
    Gl::Program program_;
};

// Links a vertex and a fragment stage; 0 with an error line naming the owner when either fails.
GLuint LinkProgram(const char* vertex, const char* fragment, const char* owner);

} // namespace Engine
