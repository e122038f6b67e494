#pragma once
// Where each part of a facade sits in its texture, shared by the painter and the mesh that maps it.
// Four storeys of four bays repeat up a wall; the street storey, the cornice and the roof have strips of
// their own. Each strip is ringed by a gutter of its own edge colour, so filtering and mip levels at a
// strip's edge never pick up its neighbour.
#include "engine/math/Math.h"

namespace City {

enum class Facade { Glass, Brick, Concrete, Plaster };
inline constexpr Facade kFacades[] = {Facade::Glass, Facade::Brick, Facade::Concrete, Facade::Plaster};

struct AtlasStrip {
    int top, bottom; // picture rows, top exclusive of the gutter above
};

inline constexpr int kAtlasWidth = 512, kAtlasHeight = 1024, kBayPixels = 128, kGutter = 8;
inline constexpr int kTileBays = 4, kTileFloors = 4;
inline constexpr AtlasStrip kUpperFloors{8, 520}, kStreetFloor{528, 720}, kCornice{728, 792},
    kRoof{800, 1016};

// Texture v of a picture row: uv (0, 0) is the picture's bottom-left.
inline float RowV(int row) {
    return 1.f - static_cast<float>(row) / static_cast<float>(kAtlasHeight);
}

// Metres a facade is laid out in.
inline constexpr float kBayWidth = 3.3f, kFloorHeight = 3.4f, kStreetStorey = 4.2f;
inline constexpr float kCorniceHeight = 0.5f, kCorniceDepth = 0.3f;

} // namespace City
