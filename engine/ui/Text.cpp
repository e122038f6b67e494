/*
 * Turns a label's string and settings into glyph quads in screen space. layout() and Populate()
 * both work out a pixel scale and go through Relayout, which reruns LayoutText only when something
 * recorded in key_ has changed. fontFace resolves the font first and leaves it in font_, where
 * mainTexture reads it, so Populate has to run before mainTexture is asked for the atlas.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Text::~Text() = default;

Font* Text::fontFace() {
    if (!fontLoaded_ || loadedFont_ != font) {
        // The path is recorded before loading, so a failed load is logged once and not retried
        // until the path changes; meanwhile the default font stands in.
        fontLoaded_ = true;
        loadedFont_ = font;
        font_.reset();
        if (!font.empty()) {
            try {
                font_ = Resources::Load<Font>(font);
            } catch (const std::exception& e) {
                Log::Error(std::string("UI text: ") + e.what(), gameObject().name());
            }
        }
        if (!font_) font_ = Font::Default();
    }
    return font_.get();
}

TextSettings Text::Settings(int size, float pixelScale) const {
    TextSettings s;
    s.fontSize = size;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.pixelScale = pixelScale;
    return s;
}

void Text::Relayout(const Rect& rect, float pixelScale) {
    Font* f = fontFace();
    if (!f) {
        layout_ = {};
        return;
    }
    // Compared field by field so an unchanged label costs no string copy.
    if (key_.text == text && key_.fontSize == fontSize && key_.minSize == minSize &&
        key_.maxSize == maxSize && key_.alignment == alignment && key_.h == horizontalOverflow &&
        key_.v == verticalOverflow && key_.lineSpacing == lineSpacing && key_.pixelScale == pixelScale &&
        key_.bestFit == bestFit && key_.rect == rect && key_.generation == f->generation() && key_.font == f)
        return;
    Key key{
        text,       fontSize, minSize, maxSize, alignment, horizontalOverflow, verticalOverflow, lineSpacing,
        pixelScale, bestFit,  rect,    0,       f};
    if (bestFit) {
        // Swapped limits are tolerated. Sizes are tried from the largest down, each with a full
        // layout, so the first that fits is the largest; when none fits, the lower limit stays.
        int lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize);
        resolvedSize_ = lo;
        for (int size = hi; size >= lo; --size) {
            LayoutText(*f, text, Settings(size, pixelScale), rect, layout_);
            if (layout_.fits) {
                resolvedSize_ = size;
                break;
            }
        }
        if (!layout_.fits || resolvedSize_ == lo)
            LayoutText(*f, text, Settings(resolvedSize_, pixelScale), rect, layout_);
    } else {
        resolvedSize_ = fontSize;
        LayoutText(*f, text, Settings(fontSize, pixelScale), rect, layout_);
    }
    // Rasterising may have emptied the atlas halfway; the generation then no longer matches.
    key.generation = f->generation();
    key_ = std::move(key);
}

const TextLayout& Text::layout() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The determinant is the area scale, so its root is the length scale: a 2x canvas has
    // determinant 4 and gives 2, also when rotated or mirrored. A near-zero scale falls back to 1.
    float scale = rt ? std::sqrt(std::fabs(rt->cachedLocalToScreen().Determinant())) : 1.f;
    Relayout(r, scale > 1e-4f ? scale : 1.f);
    return layout_;
}

Vector2 Text::PreferredSize() {
    Font* f = fontFace();
    if (!f) return {0, 0};
    // Measured at fontSize even under bestFit, and at scale 1, so the answer does not depend on
    // the current rectangle.
    return MeasureText(*f, text, Settings(fontSize, 1.f));
}

void Text::Populate(UiMesh& mesh, RectTransform& rt, float alpha) {
    const Affine2& m = rt.cachedLocalToScreen();
    float scale = std::sqrt(std::fabs(m.Determinant()));
    Relayout(rt.cachedRect(), scale > 1e-4f ? scale : 1.f);
    uint32_t c = VertexColor(alpha);
    for (const LaidGlyph& g : layout_.glyphs) {
        // All four corners are mapped, not just two, so a rotated rectangle gives rotated glyphs;
        // uv follows the same corner order.
        Vector2 p[4] = {m.Apply(g.min), m.Apply({g.min.x, g.max.y}), m.Apply(g.max),
                        m.Apply({g.max.x, g.min.y})};
        Vector2 uv[4] = {g.uv0, {g.uv0.x, g.uv1.y}, g.uv1, {g.uv1.x, g.uv0.y}};
        mesh.AddQuad(p, uv, c);
    }
}

const Texture2D* Text::mainTexture() const {
    return font_ ? font_->atlasTexture() : nullptr;
}

} // namespace Engine
