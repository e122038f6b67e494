#pragma once
// Cheats asked for on the command line (--cheat), run at their moment of game time as the panel's buttons
// would run them:
//   NAME             at once, on the first frame of the level
//   NAME@SECONDS     once that much game time has passed
//   Teleport@S:X,Z   the map's own mark is put at X,Z first (the ray then finds the ground below it)
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Vantage {

struct CheatRequest {
    std::string name;
    double at = 0;
    std::optional<Engine::Vector3> mark;
};

// False with a message naming the request when it cannot be read or names no cheat.
bool ParseCheat(const std::string& text, CheatRequest& out, std::string& error);

class CheatScript {
public:
    explicit CheatScript(std::vector<CheatRequest> requests) : requests_(std::move(requests)) {}
    // After each frame: runs the requests that are due; those that find no cheats in the scene wait.
    void AfterFrame(double gameTime);
    bool finished() const;

private:
    std::vector<CheatRequest> requests_;
    std::vector<bool> done_ = std::vector<bool>(requests_.size(), false);
};

} // namespace Vantage
