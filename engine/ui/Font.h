#pragma once
// A FreeType face with a glyph atlas filled lazily, one coverage texture for all pixel sizes.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace Engine {

struct GlyphInfo {
    float advance = 0; // pixels
    int bearingX = 0;  // pixels from the pen to the bitmap's left edge
    int bearingY = 0;  // pixels from the baseline up to the bitmap's top edge
    int width = 0, height = 0;
    Vector2 uv0{0, 0}, uv1{0, 0}; // bottom-left and top-right of the bitmap in the atlas
};

class Font {
public:
    // The CJK system font (Latin and Chinese glyphs), opened once and shared while anyone holds it.
    static std::shared_ptr<Font> Default();
    // A font file on disk; null with an error line when FreeType cannot open it.
    static std::shared_ptr<Font> Open(const std::string& filePath, int faceIndex = 0);
    // Makes Resources::Load<Font>(path) open font files under the assets folder.
    static void RegisterLoader();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Rasterised into the atlas on first use; a missing glyph has zero size and the face's fallback advance.
    const GlyphInfo& Glyph(uint32_t codepoint, int pixelSize);
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);

    Texture2D& atlas() { return *atlas_; }
    const Texture2D* atlasTexture() const { return atlas_.get(); }
    // Changes when the atlas was emptied to make room; laid-out texts must lay out again.
    uint32_t generation() const { return generation_; }

private:
    struct Face;
    Font() = default;
    void SetSize(int pixelSize);
    void Reset();

    std::unique_ptr<Face> face_;
    std::shared_ptr<Texture2D> atlas_;
    std::unordered_map<uint64_t, GlyphInfo> glyphs_;
    struct SizeMetrics {
        float ascender, lineHeight;
    };
    std::unordered_map<int, SizeMetrics> metrics_;
    int currentSize_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint32_t generation_ = 0;
};

} // namespace Engine
