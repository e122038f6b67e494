#pragma once
#include "engine/scene/FieldCodec.h"
// Lays UTF-8 text out in a rectangle: line breaking (words for Latin, any character for CJK),
// alignment, line spacing, vertical truncation. Pure CPU; the result feeds Text's quads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;
    // Screen pixels per layout unit: glyphs are rasterised at fontSize * pixelScale to stay sharp.
    float pixelScale = 1.f;
};

struct LaidGlyph {
    Vector2 min, max; // layout units, in the rectangle's space
    Vector2 uv0, uv1;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths; // every line, including ones truncated away
    int visibleLines = 0;
    float width = 0;  // widest line
    float height = 0; // all lines
    // Whether every line fits the rectangle's height (and width, without wrapping).
    bool fits = true;
};

// Splits UTF-8 into code points; malformed bytes become U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out);

void LayoutText(Font& font, std::string_view text, const TextSettings& settings, const Rect& rect,
                TextLayout& out);

// Size of the text without a width limit (or wrapped at maxWidth when it is positive).
Vector2 MeasureText(Font& font, std::string_view text, const TextSettings& settings, float maxWidth = 0);

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::TextAnchor, {Engine::TextAnchor::UpperLeft, "UpperLeft"}, {Engine::TextAnchor::UpperCenter, "UpperCenter"}, {Engine::TextAnchor::UpperRight, "UpperRight"}, {Engine::TextAnchor::MiddleLeft, "MiddleLeft"}, {Engine::TextAnchor::MiddleCenter, "MiddleCenter"}, {Engine::TextAnchor::MiddleRight, "MiddleRight"}, {Engine::TextAnchor::LowerLeft, "LowerLeft"}, {Engine::TextAnchor::LowerCenter, "LowerCenter"}, {Engine::TextAnchor::LowerRight, "LowerRight"})
VANTAGE_ENUM_NAMES(Engine::HorizontalWrapMode, {Engine::HorizontalWrapMode::Wrap, "Wrap"}, {Engine::HorizontalWrapMode::Overflow, "Overflow"})
VANTAGE_ENUM_NAMES(Engine::VerticalWrapMode, {Engine::VerticalWrapMode::Truncate, "Truncate"}, {Engine::VerticalWrapMode::Overflow, "Overflow"})
