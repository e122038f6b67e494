#pragma once
// Which of the frame's lights can reach each 32-pixel tile of a camera's view: every light's range, seen
// from the camera, covers a rectangle of tiles, and a pixel lights itself only by its tile's list. Lists
// live in a small integer texture (a row per tile: the count, then the light indices).
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;
class Light;

class LightTiles {
public:
    static constexpr int kTileSize = 32;

    // Lists `lights` (their order gives their indices) over the tiles of a viewport of that size.
    void Build(const Camera& camera, const std::vector<Light*>& lights, int viewportWidth,
               int viewportHeight);
    // Sends the lists to the GPU and binds them to the texture unit; false without a context.
    bool Upload(int unit);

    int tilesX() const { return tilesX_; }
    int tilesY() const { return tilesY_; }
    // Light indices listed in a tile, tile (0, 0) at the viewport's bottom left.
    int CountAt(int tileX, int tileY) const;
    // Entries over all tiles: how many light evaluations a frame of one pixel per tile would cost.
    int entries() const { return entries_; }

private:
    int tilesX_ = 0, tilesY_ = 0, entries_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::vector<uint8_t> rows_; // (1 + kMaxShaderLights) bytes per tile, reused
    Gl::Texture texture_;
};

} // namespace Engine
