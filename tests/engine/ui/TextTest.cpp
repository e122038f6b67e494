/*
 * Checks text from bytes to placed glyphs: UTF-8 decoding, glyph metrics, line breaking, vertical
 * truncation, alignment and best fit. Box sizes for wrapping are multiples of widths and line
 * heights measured from the default font, so those checks do not depend on its exact metrics. The
 * last test goes through the Text component instead of calling LayoutText itself.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Font.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using TextTest = UiFixture;

TEST(FontTest, LatinAndChineseGlyphsHaveAdvances) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    // This reference is read again after the next lookup, so fetching another glyph must not
    // invalidate it.
    const GlyphInfo& a = font->Glyph('A', 24);
    const GlyphInfo& zhong = font->Glyph(0x4E2D, 24); // 中
    EXPECT_GT(a.advance, 0);
    EXPECT_GT(zhong.advance, 0);
    EXPECT_GT(zhong.width, 0);
    EXPECT_GT(zhong.advance, a.advance); // a full-width character
    EXPECT_GT(font->LineHeight(24), 20);
}

TEST(FontTest, Utf8DecodesMixedTextAndFlagsBadBytes) {
    std::vector<uint32_t> cps;
    DecodeUtf8("A中\xF0\x9F\x98\x80", cps);
    EXPECT_EQ(cps, (std::vector<uint32_t>{'A', 0x4E2D, 0x1F600}));
    // The same vector is reused: the front must now be 'a', not the earlier 'A', so decoding has
    // to replace the old contents. E4 B8 are the first two of the three bytes of U+4E2D, and the
    // cut sequence must end in U+FFFD.
    DecodeUtf8("a\xE4\xB8", cps); // cut short
    EXPECT_EQ(cps.front(), uint32_t{'a'});
    EXPECT_EQ(cps.back(), 0xFFFDu);
}

TEST_F(TextTest, WrapsEnglishAtSpacesAndChineseAnywhere) {
    auto font = Font::Default();
    TextSettings st;
    st.fontSize = 20;
    float aWidth = MeasureText(*font, "AAAA", st).x;
    ASSERT_GT(aWidth, 0);

    TextLayout layout;
    // Room for a little more than one word: two lines, no word split.
    LayoutText(*font, "AAAA AAAA", st, Rect{0, 0, aWidth * 1.5f, 500}, layout);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    // Each line measures as one bare word, so the space at the break must not count towards the
    // width.
    EXPECT_NEAR(layout.lineWidths[0], aWidth, 0.5f);
    EXPECT_NEAR(layout.lineWidths[1], aWidth, 0.5f);

    float zh = MeasureText(*font, "中", st).x;
    LayoutText(*font, "中文字体测试", st, Rect{0, 0, zh * 2.5f, 500}, layout);
    EXPECT_EQ(layout.lineWidths.size(), 3u); // two characters a line
    EXPECT_EQ(layout.glyphs.size(), 6u);
    for (const LaidGlyph& g : layout.glyphs)
        EXPECT_LE(g.max.x, zh * 2.5f + 1);

    // Truncation keeps only the lines that fit; overflow keeps them all.
    float lineHeight = font->LineHeight(20);
    // A height of 2.2 lines holds two of the three lines.
    LayoutText(*font, "中文字体测试", st, Rect{0, 0, zh * 2.5f, lineHeight * 2.2f}, layout);
    EXPECT_EQ(layout.visibleLines, 2);
    EXPECT_FALSE(layout.fits);
    st.verticalOverflow = VerticalWrapMode::Overflow;
    LayoutText(*font, "中文字体测试", st, Rect{0, 0, zh * 2.5f, lineHeight * 2.2f}, layout);
    EXPECT_EQ(layout.visibleLines, 3);
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    auto font = Font::Default();
    TextSettings st;
    st.fontSize = 20;
    Rect r{0, 0, 300, 100};
    auto bounds = [&](TextAnchor a) {
        st.alignment = a;
        TextLayout l;
        LayoutText(*font, "Hi", st, r, l);
        // The extremes start reversed so that the first glyph replaces both; a layout without
        // glyphs would leave them at 1e9 and -1e9.
        Vector2 mn(1e9f), mx(-1e9f);
        for (auto& g : l.glyphs) {
            mn = glm::min(mn, g.min);
            mx = glm::max(mx, g.max);
        }
        return std::pair(mn, mx);
    };
    auto [ulMin, ulMax] = bounds(TextAnchor::UpperLeft);
    auto [mcMin, mcMax] = bounds(TextAnchor::MiddleCenter);
    auto [lrMin, lrMax] = bounds(TextAnchor::LowerRight);
    EXPECT_LT(ulMin.x, 5);
    // y grows upwards here: text at the top of the 100-high box reaches above 80, and text at the
    // bottom starts below 20.
    EXPECT_GT(ulMax.y, 80);
    EXPECT_NEAR((mcMin.x + mcMax.x) / 2, 150, 3);
    EXPECT_GT(lrMax.x, 290);
    EXPECT_LT(lrMin.y, 20);
}

TEST_F(TextTest, BestFitShrinksToFitAndTextComponentFollowsChanges) {
    RectTransform* rt = Box("Label", {0, 0}, {120, 30});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->text = "Mission complete";
    text->bestFit = true;
    text->minSize = 8;
    text->maxSize = 40;
    // Lines may run past the box instead of wrapping, so only a smaller font size can bring the
    // width within 120.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    const TextLayout& l = text->layout();
    EXPECT_TRUE(l.fits);
    EXPECT_LT(text->resolvedFontSize(), 40);
    EXPECT_GE(text->resolvedFontSize(), 8);
    EXPECT_LE(l.width, 120);

    text->bestFit = false;
    text->fontSize = 20;
    text->text = "任务完成";
    ui().UpdateLayout();
    // Four characters must give four glyphs, which shows that the layout of the earlier string was
    // not kept.
    EXPECT_EQ(text->layout().glyphs.size(), 4u);
    EXPECT_GT(text->PreferredSize().x, 40);
}

} // namespace
} // namespace Engine::Testing
