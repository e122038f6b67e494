#pragma once
#include <string>

namespace Vantage {

// Project-wide content settings from assets/project.json: layer names, tags, the first scene.
struct ProjectSettings {
    std::string startScene = "Sandbox";
};

ProjectSettings LoadProjectSettings();
// Every component type of the engine and the game, so scene data can name them.
void RegisterAllTypes();

} // namespace Vantage
