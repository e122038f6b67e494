/*
 * Holds a surface's settings and reads them from JSON. A few well-known names ("_Color",
 * "_EmissionColor", "_MainTex") lead to public fields, while other names live in small per-type
 * tables searched by Find. The setters route by name, so the getters, HasProperty and FromJson see
 * the same values whichever way they were set. Each material, copies included, draws its own sort
 * key when constructed.
 */
#include "engine/render/Material.h"

#include "engine/persist/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/JsonMath.h"

namespace Engine {

namespace {
// Counts up from 1, so the 0 that sortKey_ starts with in the class is not handed out.
uint64_t NextSortKey() {
    static uint64_t next = 0;
    return ++next;
}
// Matches anywhere in the name and minds case: "Particles/Additive" is unlit, "particles" is lit.
bool IsUnlitName(const std::string& s) {
    for (const char* n : {"Unlit", "Particles", "Sprites", "UI", "Line"})
        if (s.find(n) != std::string::npos) return true;
    return false;
}
} // namespace

Material::Material(std::string shader) : sortKey_(NextSortKey()) {
    SetShader(std::move(shader));
}

// Written out by hand so that the copy gets a new sort key; a field added to the class must be
// added here too, or copies lose it. Textures are shared with the source, not duplicated.
Material::Material(const Material& o)
    : color(o.color), emission(o.emission), mainTexture(o.mainTexture),
      mainTextureOffset(o.mainTextureOffset), mainTextureScale(o.mainTextureScale), renderMode(o.renderMode),
      shader_(o.shader_), lit_(o.lit_), sortKey_(NextSortKey()), floats_(o.floats_), colors_(o.colors_),
      vectors_(o.vectors_), offsets_(o.offsets_), textures_(o.textures_) {}

// lit_ is derived from the name, so the two must change together.
void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    lit_ = !IsUnlitName(shader_);
}

// A linear search. The pointer leads into the vector and is good only until an entry is added to
// that table.
template <class T> T* Material::Find(Table<T>& t, std::string_view name) {
    for (auto& [n, v] : t)
        if (n == name) return &v;
    return nullptr;
}
template <class T> const T* Material::Find(const Table<T>& t, std::string_view name) {
    for (auto& [n, v] : t)
        if (n == name) return &v;
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    if (float* f = Find(floats_, name))
        *f = value;
    else
        floats_.emplace_back(std::string(name), value);
}
float Material::GetFloat(std::string_view name) const {
    const float* f = Find(floats_, name);
    return f ? *f : 0.f;
}
// The two built-in names go to their fields and never into colors_, so ForEachColor does not
// report them.
void Material::SetColor(std::string_view name, const Color& value) {
    if (name == "_Color")
        color = value;
    else if (name == "_EmissionColor")
        emission = value;
    else if (Color* c = Find(colors_, name))
        *c = value;
    else
        colors_.emplace_back(std::string(name), value);
}
Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    if (name == "_EmissionColor") return emission;
    const Color* c = Find(colors_, name);
    return c ? *c : Color::Clear();
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    if (Vector4* v = Find(vectors_, name))
        *v = value;
    else
        vectors_.emplace_back(std::string(name), value);
}
Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* v = Find(vectors_, name);
    return v ? *v : Vector4(0);
}
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    if (name == "_MainTex")
        mainTextureOffset = offset;
    else if (Vector2* v = Find(offsets_, name))
        *v = offset;
    else
        offsets_.emplace_back(std::string(name), offset);
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    if (name == "_MainTex") return mainTextureOffset;
    const Vector2* v = Find(offsets_, name);
    return v ? *v : Vector2(0);
}
// Setting null keeps the entry, so HasProperty still answers true for that name.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    if (name == "_MainTex")
        mainTexture = std::move(texture);
    else if (auto* t = Find(textures_, name))
        *t = std::move(texture);
    else
        textures_.emplace_back(std::string(name), std::move(texture));
}
// The built-in names count as present even when mainTexture is null. A name found in one table is
// enough, whatever its type.
bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_EmissionColor" || name == "_MainTex" || Find(floats_, name) ||
           Find(colors_, name) || Find(vectors_, name) || Find(offsets_, name) || Find(textures_, name);
}

std::shared_ptr<Material> Material::FromJson(const std::string& path) {
    const nlohmann::json j = Resources::LoadJson(path);
    auto m = std::make_shared<Material>(j.value("shader", std::string("Lit")));
    // Names the entry being read, so the handler at the end can say which one failed; set it
    // before each new entry.
    std::string field;
    try {
        field = "color";
        if (j.contains("color")) m->color = j.at("color").get<Color>();
        field = "emission";
        if (j.contains("emission")) {
            m->emission = j.at("emission").get<Color>();
            if (m->emission.r < 0 || m->emission.g < 0 || m->emission.b < 0)
                throw std::invalid_argument("emission cannot be negative");
        }
        field = "mainTexture";
        if (j.contains("mainTexture")) {
            m->mainTexture = Texture2D::Load(j.at("mainTexture").get<std::string>());
            m->mainTexture->mipmaps = true; // a surface in the world is seen from near and far
        }
        field = "renderMode";
        if (j.contains("renderMode")) {
            const auto mode = j.at("renderMode").get<std::string>();
            if (mode == "Transparent")
                m->renderMode = RenderMode::Transparent;
            else if (mode != "Opaque")
                throw std::invalid_argument("expected Opaque or Transparent, got " + mode);
        }
        field = "floats";
        if (j.contains("floats"))
            for (auto it = j.at("floats").begin(); it != j.at("floats").end(); ++it)
                m->SetFloat(it.key(), it.value().get<float>());
        field = "colors";
        // Goes through SetColor and runs last, so "_Color" in this table replaces the value read
        // from "color".
        if (j.contains("colors"))
            for (auto it = j.at("colors").begin(); it != j.at("colors").end(); ++it)
                m->SetColor(it.key(), it.value().get<Color>());
    } catch (const AssetError&) {
        // Passed on unchanged, so an error that already names its asset is not wrapped again under
        // this path.
        throw;
    } catch (const std::exception& e) {
        // A renderMode of "Glass" ends up as the path, then "field 'renderMode': expected Opaque
        // or Transparent, got Glass".
        throw AssetError(path, path + ": field '" + field + "': " + e.what());
    }
    return m;
}

// One instance for the whole program: a change made to it shows on everything that draws with it.
std::shared_ptr<Material> Material::Default() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Lit");
    return m;
}

} // namespace Engine
