#pragma once
// The square grid of world sectors: numbering and neighbourhoods, free of any scene state so the
// manager, the stash and tools share one set of rules.
#include <vector>

#include "engine/math/Math.h"

namespace Game {

class SectorGrid {
public:
    SectorGrid(const Engine::Vector3& center, float sectorSize, int lineCount);

    Engine::Vector3 StartPoint() const { return start_; }
    Engine::Vector3 EndPoint() const { return end_; }

    // -1 outside the grid; logs "Out of sector net" unless the point lies exactly on the +x or +z border.
    int GetSector(const Engine::Vector3& position) const;
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    Engine::Vector3 GetSectorCenter(int sector) const;
    float DistanceInSectors(int sector1, int sector2) const;
    bool IsValid(int sector) const { return sector >= 0 && sector < lines_ * lines_; }

    // Clears out, then the neighbours column by column and the sector itself last; nothing for -1.
    void AroundSectors(int centerSector, std::vector<int>& out) const;

private:
    Engine::Vector3 start_;
    Engine::Vector3 end_;
    float size_;
    int lines_;
};

} // namespace Game
