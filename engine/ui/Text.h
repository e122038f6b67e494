#pragma once
// A label: UTF-8 text in Chinese or English drawn from a FreeType glyph atlas.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Font;

class Text : public Graphic {
    VANTAGE_COMPONENT("Text")
public:
    std::string text;
    std::string font; // asset path; empty for the default CJK font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;
    // Picks the largest size in [minSize, maxSize] at which the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    template <class B> static void Describe(B& t) {
        DescribeGraphic(t);
        t.Field("text", &Text::text);
        t.Field("font", &Text::font);
        t.Field("fontSize", &Text::fontSize);
        t.Field("alignment", &Text::alignment);
        t.Field("horizontalOverflow", &Text::horizontalOverflow);
        t.Field("verticalOverflow", &Text::verticalOverflow);
        t.Field("lineSpacing", &Text::lineSpacing);
        t.Field("bestFit", &Text::bestFit);
        t.Field("minSize", &Text::minSize);
        t.Field("maxSize", &Text::maxSize);
    }

    Text() = default;
    ~Text() override;

    Font* fontFace();
    // The text's size without wrapping, in canvas units.
    Vector2 PreferredSize();
    // Laid out for the current rectangle (updates when anything it depends on changed).
    const TextLayout& layout();
    int resolvedFontSize() const { return resolvedSize_; }

    void Populate(UiMesh& mesh, RectTransform& rt, float alpha) override;
    const Texture2D* mainTexture() const override;

private:
    TextSettings Settings(int size, float pixelScale) const;
    void Relayout(const Rect& rect, float pixelScale);

    std::shared_ptr<Font> font_;
    std::string loadedFont_;
    bool fontLoaded_ = false;
    TextLayout layout_;
    // What the layout was made from.
    struct Key {
        std::string text;
        int fontSize = -1, minSize = 0, maxSize = 0;
        TextAnchor alignment{};
        HorizontalWrapMode h{};
        VerticalWrapMode v{};
        float lineSpacing = 0, pixelScale = 0;
        bool bestFit = false;
        Rect rect{};
        uint32_t generation = 0;
        const Font* font = nullptr;
    } key_;
    int resolvedSize_ = 0;
};

} // namespace Engine
