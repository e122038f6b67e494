/*
 * Appends tinted, shifted copies of a graphic's mesh to an output mesh, one for a shadow and one
 * towards each diagonal for an outline. What the output already holds is kept.
 */
#include "engine/ui/Effects.h"

namespace Engine {

namespace {
void AddCopy(const UiMesh& src, UiMesh& out, Vector2 offset, const Color& c) {
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    uint32_t rgb = PackColor(c) & 0x00FFFFFFu;
    for (const UiVertex& v : src.vertices) {
        // The copy fades with the graphic it shadows.
        float a = c.a * static_cast<float>(v.color >> 24) / 255.f;
        // The top byte is alpha: a vertex alpha of 200 under an effect alpha of 0.5 gives 100.
        uint32_t alpha = static_cast<uint32_t>(a * 255.f + 0.5f) << 24;
        out.vertices.push_back({v.position + offset, v.uv, rgb | alpha});
    }
    for (uint32_t i : src.indices)
        out.indices.push_back(base + i);
}
} // namespace

void Shadow::AddCopies(const UiMesh& src, UiMesh& out, float s) const {
    AddCopy(src, out, effectDistance * s, effectColor);
}

void Outline::AddCopies(const UiMesh& src, UiMesh& out, float s) const {
    Vector2 d = effectDistance * s;
    AddCopy(src, out, {d.x, d.y}, effectColor);
    AddCopy(src, out, {d.x, -d.y}, effectColor);
    AddCopy(src, out, {-d.x, d.y}, effectColor);
    AddCopy(src, out, {-d.x, -d.y}, effectColor);
}

} // namespace Engine
