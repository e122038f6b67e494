#pragma once

namespace Game {

// What lies below and around a body, as its sensor last saw it.
struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

} // namespace Game
