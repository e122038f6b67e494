/*
 * Sorts lights into screen tiles on the CPU and hands the lists to the shader as an integer
 * texture. Build projects the cube around each light's range to a rectangle of tiles and appends
 * the light's index to the row of each tile in it; CountAt reads a row's first byte back, and
 * Upload sends the rows as they stand. Build has to come first, since Upload returns false while
 * there are no rows. An index is a position in the vector given to Build, so the shader's light
 * array must keep that order.
 */
#include "engine/render/LightTiles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// One count byte, then a slot for each possible light, so a tile reached by all of them still fits
// its row.
constexpr int kRowWidth = 1 + kMaxShaderLights;

// The tiles a light's reach covers, inclusive; all of them when it reaches behind the camera.
void TileRange(const Matrix4& viewProjection, const Vector3& centre, float range, int w, int h, int tilesX,
               int tilesY, int& x0, int& y0, int& x1, int& y1) {
    x0 = 0;
    y0 = 0;
    x1 = tilesX - 1;
    y1 = tilesY - 1;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    int behind = 0;
    // Bits 0, 1 and 2 of i pick the sign on x, y and z, which gives the eight corners of the cube
    // around the light's sphere.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner =
            centre + Vector3((i & 1) ? range : -range, (i & 2) ? range : -range, (i & 4) ? range : -range);
        const Vector4 clip = viewProjection * Vector4(corner, 1.f);
        // Dividing by a w near zero or negative would blow the point up or mirror it, so such
        // corners are only counted.
        if (clip.w <= 1e-4f) {
            ++behind;
            continue;
        }
        minX = std::min(minX, clip.x / clip.w);
        maxX = std::max(maxX, clip.x / clip.w);
        minY = std::min(minY, clip.y / clip.w);
        maxY = std::max(maxY, clip.y / clip.w);
    }
    // A first tile beyond the last makes the loops in Build run zero times.
    if (behind == 8) {
        x0 = y0 = 1;
        x1 = y1 = 0; // all behind the eye: no tile
        return;
    }
    if (behind > 0) return; // around the eye: every tile
    // Maps -1..1 to pixels, then to a tile: with 1280 pixels, ndc 0 is pixel 640 and tile 20.
    auto tile = [](float ndc, int pixels, int tiles) {
        const float px = (ndc * 0.5f + 0.5f) * static_cast<float>(pixels);
        return std::clamp(static_cast<int>(std::floor(px / LightTiles::kTileSize)), 0, tiles - 1);
    };
    // Tested before tile() is used, because its clamp would pull a light beside the view into the
    // edge tiles.
    if (maxX < -1.f || minX > 1.f || maxY < -1.f || minY > 1.f) {
        x0 = y0 = 1;
        x1 = y1 = 0; // off the view: no tile
        return;
    }
    x0 = tile(minX, w, tilesX);
    x1 = tile(maxX, w, tilesX);
    y0 = tile(minY, h, tilesY);
    y1 = tile(maxY, h, tilesY);
}

} // namespace

void LightTiles::Build(const Camera& camera, const std::vector<Light*>& lights, int w, int h) {
    // Rounded up so a partly filled last column counts: 100 pixels give (100 + 31) / 32 = 4 tiles.
    tilesX_ = std::max(1, (w + kTileSize - 1) / kTileSize);
    tilesY_ = std::max(1, (h + kTileSize - 1) / kTileSize);
    rows_.assign(static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesY_) * kRowWidth, 0);
    entries_ = 0;
    const Matrix4 vp = camera.viewProjectionMatrix();
    const int n = std::min(static_cast<int>(lights.size()), kMaxShaderLights);
    for (int i = 0; i < n; ++i) {
        const Light& l = *lights[static_cast<size_t>(i)];
        int x0, y0, x1, y1;
        TileRange(vp, l.transform().position(), l.range, w, h, tilesX_, tilesY_, x0, y0, x1, y1);
        for (int ty = y0; ty <= y1; ++ty)
            for (int tx = x0; tx <= x1; ++tx) {
                uint8_t* row = &rows_[(static_cast<size_t>(ty) * static_cast<size_t>(tilesX_) +
                                       static_cast<size_t>(tx)) *
                                      kRowWidth];
                // row[0] is the count so far, so the next free slot is one past it.
                row[1 + row[0]] = static_cast<uint8_t>(i);
                ++row[0];
                ++entries_;
            }
    }
}

int LightTiles::CountAt(int tileX, int tileY) const {
    if (tileX < 0 || tileY < 0 || tileX >= tilesX_ || tileY >= tilesY_) return 0;
    return rows_[(static_cast<size_t>(tileY) * static_cast<size_t>(tilesX_) + static_cast<size_t>(tileX)) *
                 kRowWidth];
}

bool LightTiles::Upload(int unit) {
    if (Gl::CurrentGeneration() == 0 || rows_.empty()) return false;
    const int height = tilesX_ * tilesY_;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture_.valid()) {
        texture_ = Gl::MakeTexture();
        textureWidth_ = textureHeight_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // Rows are packed without padding, so GL must not round their starts up to 4 bytes; the
    // previous setting is restored after the upload.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage is made anew only when the tile count changes; a fresh texture has zeroed sizes and
    // comes through here too. Integer textures cannot be filtered, hence GL_NEAREST.
    if (textureWidth_ != kRowWidth || textureHeight_ != height) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, kRowWidth, height, 0, GL_RED_INTEGER, GL_UNSIGNED_BYTE,
                     rows_.data());
        textureWidth_ = kRowWidth;
        textureHeight_ = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRowWidth, height, GL_RED_INTEGER, GL_UNSIGNED_BYTE,
                        rows_.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

} // namespace Engine
