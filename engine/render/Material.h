#pragma once
// Surface look: shader, colour with alpha, main texture, named properties and blending.
// Renderers share a material (sharedMaterial) until one asks for its own copy (material()).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Texture2D;

enum class RenderMode { Opaque, Transparent };

class Material {
public:
    // "Lit" (also "Standard", "Diffuse", "VertexLit") is lit by the scene's light; "Unlit" (also any
    // name with "Unlit", "Particles", "Sprites" or "UI") shows colour times vertex colour times texture.
    explicit Material(std::string shader = "Lit");
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    bool lit() const { return lit_; }

    Color color = Color::White();
    // Light the surface gives off itself (rgb; alpha unused): added after lighting, so it shows in the dark.
    Color emission = Color::Black();
    std::shared_ptr<Texture2D> mainTexture; // white when null
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    RenderMode renderMode = RenderMode::Opaque;
    bool transparent() const { return renderMode == RenderMode::Transparent; }

    // "_Color" is color, "_EmissionColor" emission; "_MainTex" is the main texture (offset, scale).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const; // 0 when absent
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const; // clear when absent
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    bool HasProperty(std::string_view name) const;
    // Every named float, vector and colour, in the order first set: what a full-screen filter hands
    // its shader as uniforms.
    template <class F> void ForEachFloat(F&& f) const {
        for (const auto& [name, value] : floats_)
            f(name, value);
    }
    template <class F> void ForEachVector(F&& f) const {
        for (const auto& [name, value] : vectors_)
            f(name, value);
    }
    template <class F> void ForEachColor(F&& f) const {
        for (const auto& [name, value] : colors_)
            f(name, value);
    }

    // Orders draws so materials sharing state sit together.
    uint64_t sortKey() const { return sortKey_; }

    // {"shader":"Lit","color":[r,g,b,a],"emission":[r,g,b],"mainTexture":"textures/a.png",
    //  "renderMode":"Transparent","floats":{"_Progress":0.5},"colors":{"_ColorTint":[1,0,0,1]}};
    //  throws AssetError.
    static std::shared_ptr<Material> FromJson(const std::string& assetPath);
    // White, lit, opaque: what a renderer without a material draws with.
    static std::shared_ptr<Material> Default();

private:
    template <class T> using Table = std::vector<std::pair<std::string, T>>;
    template <class T> static T* Find(Table<T>& t, std::string_view name);
    template <class T> static const T* Find(const Table<T>& t, std::string_view name);

    std::string shader_;
    bool lit_ = true;
    uint64_t sortKey_ = 0;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vector4> vectors_;
    Table<Vector2> offsets_;
    Table<std::shared_ptr<Texture2D>> textures_;
};

} // namespace Engine
