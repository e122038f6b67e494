/*
 * Maps world positions to sector numbers and back on a square grid in the x/z plane; height is
 * ignored. Numbers run along x first, then z, starting at the corner with the lowest x and z. Code
 * outside the grid is -1, which callers must test before decoding it into coordinates.
 */
#include "core/sectors/SectorGrid.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace Game {

SectorGrid::SectorGrid(const Engine::Vector3& center, float sectorSize, int lineCount)
    : size_(sectorSize), lines_(lineCount) {
    // The centre is the middle of the whole grid: with 10 lines of 100 units around the origin,
    // start is (-500, 0, -500) and end is (500, 0, 500).
    float half = static_cast<float>(lineCount) * sectorSize * 0.5f;
    start_ = center - Engine::Vector3(half, 0.f, half);
    end_ = center + Engine::Vector3(half, 0.f, half);
}

int SectorGrid::GetSector(const Engine::Vector3& position) const {
    if (position.z > end_.z || position.x < start_.x || position.z < start_.z || position.x > end_.x) {
        Engine::Log::Error("Out of sector net");
        return -1;
    }
    // On that grid x = -250, z = 130 gives column 250 / 100 = 2 and row 630 / 100 = 6, so sector 2
    // + 10 * 6 = 62. The cast only rounds down because the check above has ruled out negative
    // offsets.
    int column = static_cast<int>((position.x - start_.x) / size_);
    int row = static_cast<int>((position.z - start_.z) / size_);
    // Exactly on the far border the division lands one past the last line.
    if (column < 0 || column >= lines_ || row < 0 || row >= lines_) return -1;
    return column + lines_ * row;
}

int SectorGrid::SectorByCoords(int x, int z) const {
    if (x < 0 || x >= lines_ || z < 0 || z >= lines_) return -1;
    return x + lines_ * z;
}

// Inverse of SectorByCoords: 62 on a 10-line grid gives x = 2, z = 6. It does no range check, so
// pass a valid sector.
void SectorGrid::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % lines_;
    z = sector / lines_;
}

Engine::Vector3 SectorGrid::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    return start_ + Engine::Vector3((static_cast<float>(x) + 0.5f) * size_, 0.f,
                                    (static_cast<float>(z) + 0.5f) * size_);
}

// Straight-line distance counted in sectors, not world units: from sector 0 to sector 43 on 10
// lines is (3, 4), so 5.
float SectorGrid::DistanceInSectors(int sector1, int sector2) const {
    int x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    GetSectorCoords(sector1, x1, z1);
    GetSectorCoords(sector2, x2, z2);
    float dx = static_cast<float>(x2 - x1), dz = static_cast<float>(z2 - z1);
    return std::sqrt(dx * dx + dz * dz);
}

// At an edge or corner the list is simply shorter: sector 0 on 10 lines gives 10, 1, 11, 0.
void SectorGrid::AroundSectors(int centerSector, std::vector<int>& out) const {
    out.clear();
    if (!IsValid(centerSector)) return;
    int x = 0, z = 0;
    GetSectorCoords(centerSector, x, z);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) continue;
            int s = SectorByCoords(x + dx, z + dz);
            if (s >= 0) out.push_back(s);
        }
    out.push_back(centerSector);
}

} // namespace Game
