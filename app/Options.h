#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantage {

struct Options {
    bool headless = false;
    bool help = false;
    int frames = 600;
    bool framesGiven = false; // a windowed run plays until quit unless a frame count is given
    float frameSeconds = 1.f / 60.f;
    std::string scene;
    std::string profileFolder;
    std::string screenshot;
    std::string inputScript;
    std::string report;        // JSON of where the hero and the camera ended up, written at exit
    std::vector<std::string> cheats; // --cheat, in the order given (app/debug/CheatScript.h)
    std::optional<bool> vsync; // a window's; remembered for the next runs
    std::optional<int> quality; // a graphics quality level (6 low to 9 ultra), kept as the player's choice
    bool soak = false; // seeded random play with memory reports (app/Soak.h)
    uint32_t soakSeed = 0;
    float memoryEverySeconds = 60.f; // of game time, in a soak
    std::optional<float> policeStanding; // the hero's standing with the police once the scene is loaded
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* Usage();

} // namespace Vantage
