/*
 * Breaks text into lines and places a quad for each visible glyph. LayoutText decodes to code
 * points, has BreakLines split them into ranges, derives the block size and the visible line
 * count, then walks those lines. Glyphs are measured in pixels and scaled back to layout units.
 * Code points and lines live in a per-thread scratch that each LayoutText call overwrites;
 * MeasureText runs the same path and keeps only the size.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace Engine {

namespace {

// Kana, Hangul and full-width punctuation count as well, so a line may also break before those.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Line {
    size_t begin, end; // code point range drawn on the line
    float width;
};

// Scratch kept per thread so steady-state layout does not allocate.
struct Scratch {
    std::vector<uint32_t> codepoints;
    std::vector<Line> lines;
};
Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// Greedy breaking with one remembered opportunity. With advances of 10 and maxWidth 40, "ab cd"
// records a break at index 3 when it meets the space; d would reach 50, so the range 0 to 2 of
// width 20 is stored and the next line starts at c. A maxWidth of 0 means no limit. Empty text
// still yields one empty line, and a final newline adds one.
void BreakLines(Font& font, const std::vector<uint32_t>& cps, int px, float unit, float maxWidth,
                std::vector<Line>& lines) {
    lines.clear();
    size_t begin = 0;
    float width = 0;
    size_t breakAt = SIZE_MAX; // first code point of the next line if we break at the last opportunity
    float widthAtBreak = 0;
    size_t lineEndAtBreak = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t c = cps[i];
        if (c == '\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            breakAt = SIZE_MAX;
            continue;
        }
        float advance = font.Glyph(c, px).advance * unit;
        if (c == ' ') {
            breakAt = i + 1;
            lineEndAtBreak = i;
            widthAtBreak = width;
        } else if (IsCjk(c) && i > begin) {
            breakAt = i;
            lineEndAtBreak = i;
            widthAtBreak = width;
        }
        // A space never forces a break; it hangs past the edge and is trimmed below. Requiring i >
        // begin leaves at least one character on a wrapped line, however narrow the limit.
        if (maxWidth > 0 && width + advance > maxWidth + 1e-3f && i > begin && c != ' ') {
            if (breakAt != SIZE_MAX && breakAt > begin) {
                lines.push_back({begin, lineEndAtBreak, widthAtBreak});
                // Re-measure what moved to the new line.
                begin = breakAt;
                width = 0;
                for (size_t k = begin; k < i; ++k)
                    width += font.Glyph(cps[k], px).advance * unit;
            } else {
                lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            breakAt = SIZE_MAX;
            // The reset above also dropped the opportunity just before c, which is still valid if
            // other characters moved down with it.
            if (IsCjk(c) && i > begin) {
                breakAt = i;
                lineEndAtBreak = i;
                widthAtBreak = width;
            }
        }
        width += advance;
    }
    lines.push_back({begin, cps.size(), width});
    // Trailing spaces do not count towards alignment.
    for (Line& l : lines)
        while (l.end > l.begin && cps[l.end - 1] == ' ') {
            l.width -= font.Glyph(' ', px).advance * unit;
            --l.end;
        }
}

} // namespace

void DecodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: E4 B8 AD has extra 2, so c goes from 4 to 0x138
        // to 0x4E2D.
        uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skipping just the lead byte means a valid character after it is not swallowed: E4 41
            // 42 gives U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

void LayoutText(Font& font, std::string_view text, const TextSettings& st, const Rect& rect,
                TextLayout& out) {
    Scratch& s = scratch();
    out.glyphs.clear();
    out.lineWidths.clear();
    float scale = st.pixelScale > 1e-4f ? st.pixelScale : 1.f;
    // Size 14 at scale 1.5 rasterises at 21 pixels, and a unit of 2/3 brings that back to 14
    // layout units.
    int px = std::max(1, static_cast<int>(std::lround(st.fontSize * scale)));
    float unit = 1.f / scale;
    DecodeUtf8(text, s.codepoints);
    bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap;
    // A zero-width rectangle must not reach BreakLines as 0, which would turn wrapping off.
    BreakLines(font, s.codepoints, px, unit, wrap ? std::max(rect.width, 1e-3f) : 0.f, s.lines);

    float lineHeight = font.LineHeight(px) * unit * st.lineSpacing;
    float ascender = font.Ascender(px) * unit;
    size_t lineCount = s.lines.size();
    out.width = 0;
    for (const Line& l : s.lines) {
        out.lineWidths.push_back(l.width);
        out.width = std::max(out.width, l.width);
    }
    out.height = lineHeight * static_cast<float>(lineCount);
    out.fits = out.height <= rect.height + 1e-3f && (wrap || out.width <= rect.width + 1e-3f);

    size_t visible = lineCount;
    if (st.verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines are kept: height 50 with line height 20 shows 2.
        visible = lineHeight > 0 ? static_cast<size_t>(std::floor((rect.height + 1e-3f) / lineHeight)) : 0;
        visible = std::min(visible, lineCount);
    }
    out.visibleLines = static_cast<int>(visible);

    // Depends on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
    int column = static_cast<int>(st.alignment) % 3, row = static_cast<int>(st.alignment) / 3;
    // Only visible lines are aligned, and y grows upwards: a centred block of 40 in a height of
    // 100 starts at 70 and ends at 30.
    float blockHeight = lineHeight * static_cast<float>(visible);
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                           : rect.y + blockHeight;
    for (size_t li = 0; li < visible; ++li) {
        const Line& l = s.lines[li];
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - l.width) * 0.5f
                                : rect.x + rect.width - l.width;
        float baseline = top - ascender - lineHeight * static_cast<float>(li);
        for (size_t i = l.begin; i < l.end; ++i) {
            const GlyphInfo& g = font.Glyph(s.codepoints[i], px);
            if (g.width > 0) {
                Vector2 mn(x + g.bearingX * unit,
                           baseline + static_cast<float>(g.bearingY - g.height) * unit);
                out.glyphs.push_back({mn, mn + Vector2(g.width, g.height) * unit, g.uv0, g.uv1});
            }
            x += g.advance * unit;
        }
    }
}

Vector2 MeasureText(Font& font, std::string_view text, const TextSettings& settings, float maxWidth) {
    TextSettings st = settings;
    st.horizontalOverflow = maxWidth > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    st.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout;
    LayoutText(font, text, st, Rect{0, 0, maxWidth > 0 ? maxWidth : 1e6f, 1e6f}, layout);
    return {layout.width, layout.height};
}

} // namespace Engine
