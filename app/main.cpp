// vantage: plays the game in a window, or headless for a fixed number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Options.h"
#include "app/ProjectSettings.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

int main(int argc, char** argv) {
    Vantage::Options options;
    std::string error;
    if (!Vantage::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vantage: %s\n%s", error.c_str(), Vantage::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Vantage::Usage(), stdout);
        return 0;
    }
    if (!options.profileFolder.empty()) Engine::Paths::SetProfileFolder(options.profileFolder);

    Engine::Runtime runtime;
    Vantage::RegisterAllTypes();
    Vantage::ProjectSettings project = Vantage::LoadProjectSettings();
    std::string scene = options.scene.empty() ? project.startScene : options.scene;
    if (!runtime.scenes().LoadSceneNow(scene)) return 1;

    if (!options.headless) {
        Engine::Log::Warning("No window support in this build; running headless");
        options.headless = true;
    }
    for (int i = 0; i < options.frames && !runtime.quitRequested(); ++i) runtime.Step(options.frameSeconds);
    runtime.SendApplicationQuit();

    int errors = Engine::Log::ErrorCount();
    if (errors > 0) {
        std::fprintf(stderr, "vantage: %d error line(s) logged\n", errors);
        return 1;
    }
    return 0;
}
