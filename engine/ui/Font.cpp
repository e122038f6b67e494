/*
 * Renders glyphs with FreeType on demand and packs them in rows into a one-channel atlas, caching
 * each glyph's metrics and texture coordinates by size and code point. Open creates the FreeType
 * handles and the atlas; after that Glyph answers from the cache or, on a miss, selects the size,
 * renders, copies the pixels and moves the pen. When no row is left, Reset empties the atlas and
 * raises the generation, so coordinates handed out earlier no longer hold.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {

namespace {
constexpr int kAtlasSize = 1024;
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
} // namespace

// The face goes before the library, because FT_Done_FreeType also destroys the faces made from it.
// The null checks let a half-opened font be destroyed when Open fails.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// The weak pointer lets the font go with its last holder, and the next call opens it again. A
// failed Open stores null, so it is retried too.
std::shared_ptr<Font> Font::Default() {
    static std::mutex mutex;
    static std::weak_ptr<Font> shared;
    std::lock_guard lock(mutex);
    if (auto f = shared.lock()) return f;
    auto f = Open(kDefaultFontFile, 0);
    shared = f;
    return f;
}

std::shared_ptr<Font> Font::Open(const std::string& filePath, int faceIndex) {
    std::shared_ptr<Font> font(new Font()); // the constructor is private to keep fonts shared
    font->face_ = std::make_unique<Face>();
    if (FT_Init_FreeType(&font->face_->library) != 0) {
        Log::Error("FreeType could not start");
        return nullptr;
    }
    if (FT_New_Face(font->face_->library, filePath.c_str(), faceIndex, &font->face_->face) != 0) {
        Log::Error("cannot open font '" + filePath + "'");
        return nullptr;
    }
    FT_Select_Charmap(font->face_->face, FT_ENCODING_UNICODE);
    font->atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, 1);
    return font;
}

void Font::RegisterLoader() {
    Resources::RegisterLoader<Font>([](const std::string& path) -> std::shared_ptr<Font> {
        auto f = Open(Resources::Resolve(path).string());
        // Open reports failure with null, while the loader reports it by throwing.
        if (!f) throw AssetError(path, "font '" + path + "' cannot be opened");
        return f;
    });
}

// Defined here because deleting face_ needs the complete Face type.
Font::~Font() = default;

// The face holds one size at a time, so this must run before metrics are read or a glyph is
// loaded.
void Font::SetSize(int px) {
    if (px == currentSize_) return;
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(px));
    currentSize_ = px;
}

float Font::Ascender(int px) {
    px = std::max(px, 1);
    auto it = metrics_.find(px);
    if (it == metrics_.end()) {
        SetSize(px);
        // FreeType gives these in 1/64 pixel: 1216 means 19 pixels.
        const FT_Size_Metrics& m = face_->face->size->metrics;
        it = metrics_.emplace(px, SizeMetrics{m.ascender / 64.f, m.height / 64.f}).first;
    }
    return it->second.ascender;
}

float Font::LineHeight(int px) {
    // Called to fill metrics_, so the lookup below finds an entry instead of inserting one.
    Ascender(px);
    return metrics_[std::max(px, 1)].lineHeight;
}

// Ends the life of every reference Glyph has returned. Line metrics stay, as they don't depend on
// the atlas.
void Font::Reset() {
    glyphs_.clear();
    std::fill(atlas_->pixels().begin(), atlas_->pixels().end(), uint8_t{0});
    atlas_->MarkChanged();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
}

const GlyphInfo& Font::Glyph(uint32_t codepoint, int px) {
    px = std::max(px, 1);
    // Size in the high half, code point in the low: 'A' at 16 pixels is 0x1000000041.
    uint64_t key = (static_cast<uint64_t>(px) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    SetSize(px);
    GlyphInfo info;
    FT_Face face = face_->face;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        info.advance = face->glyph->advance.x / 64.f;
        info.bearingX = face->glyph->bitmap_left;
        info.bearingY = face->glyph->bitmap_top;
        info.width = static_cast<int>(bm.width);
        info.height = static_cast<int>(bm.rows);
        // Empty bitmaps, such as a space, and those too large for the atlas take no room but keep
        // their advance.
        if (info.width > 0 && info.height > 0 && info.width < kAtlasSize - 2 &&
            info.height < kAtlasSize - 2) {
            // With the pen at 1000, a 30 pixel glyph would need 1031 columns, so it starts a new
            // row below the tallest glyph of this one.
            if (penX_ + info.width + 1 > kAtlasSize) {
                penX_ = 1;
                penY_ += rowHeight_ + 1;
                rowHeight_ = 0;
            }
            if (penY_ + info.height + 1 > kAtlasSize) {
                Log::Warning("glyph atlas full; starting it again");
                Reset();
                SetSize(px);
                FT_Load_Glyph(face, index, FT_LOAD_RENDER);
            }
            auto& pixels = atlas_->pixels();
            // Row by row, since FreeType's pitch can differ from the width.
            for (int row = 0; row < info.height; ++row)
                std::memcpy(
                    &pixels[static_cast<size_t>(penY_ + row) * kAtlasSize + static_cast<size_t>(penX_)],
                    face->glyph->bitmap.buffer + static_cast<ptrdiff_t>(row) * face->glyph->bitmap.pitch,
                    static_cast<size_t>(info.width));
            atlas_->MarkChanged();
            // The atlas is stored top row first: v grows downwards in it.
            info.uv0 = {penX_ / float(kAtlasSize), (penY_ + info.height) / float(kAtlasSize)};
            info.uv1 = {(penX_ + info.width) / float(kAtlasSize), penY_ / float(kAtlasSize)};
            penX_ += info.width + 1;
            rowHeight_ = std::max(rowHeight_, info.height);
        } else {
            info.width = info.height = 0;
        }
    }
    // A glyph that failed to load is cached as well, so it is not tried again before a Reset.
    return glyphs_.emplace(key, info).first->second;
}

} // namespace Engine
