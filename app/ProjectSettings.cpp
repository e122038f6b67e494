#include "app/ProjectSettings.h"

#include "core/startup/StartupTypes.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Layers.h"
#include "ui/FrontEndTypes.h"

namespace Vantage {

ProjectSettings LoadProjectSettings() {
    ProjectSettings s;
    try {
        nlohmann::json doc = Engine::Resources::LoadJson("project.json");
        s.startScene = doc.value("startScene", s.startScene);
        if (doc.contains("layers"))
            for (auto& [index, name] : doc["layers"].items()) Engine::Layers::SetName(std::stoi(index), name.get<std::string>());
        if (doc.contains("tags"))
            for (auto& t : doc["tags"]) Engine::Tags::Add(t.get<std::string>());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("project.json: ") + e.what());
    }
    return s;
}

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Game::RegisterStartupTypes();
    Game::RegisterFrontEndTypes();
}

} // namespace Vantage
