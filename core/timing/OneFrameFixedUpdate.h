#pragma once
// Tells a physics-step handler whether it already ran in the current rendered frame.
#include <cstdint>

namespace Game {

class OneFrameFixedUpdate {
public:
    bool IsSameFrame();
    // As IsSameFrame, also counting the physics steps of the frame.
    bool IsSameFrameCountFrame();
    int FixedCounts() const { return _fixedCounts; }

private:
    int64_t _prevFrame = 0;
    int _fixedCounts = 1;
};

} // namespace Game
