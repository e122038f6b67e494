// A camera configuration file from bytes, as a configuration class's own file in an assets folder of
// its own, read as the class reads it when created: every mode is blended into and read, and the result
// is written and read back. Bad content may only be logged, and each error line must name the file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "camera/CameraConfigTypes.h"
#include "camera/config/CarConfig.h"
#include "camera/config/CollisionConfig.h"
#include "camera/config/ConfigError.h"
#include "camera/config/FlyConfig.h"
#include "camera/config/ThirdPersonConfigBIG.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

std::filesystem::path g_assets;
std::string g_file;   // the file written for the class at hand
std::string g_folder; // every error line names a file in it: the class's file or the copy written from it

Engine::Runtime& TheRuntime() {
    static Engine::Runtime* runtime = [] {
        Fuzz::Setup();
        Game::RegisterCameraConfigTypes();
        g_assets = Engine::Paths::ProfileFolder() / "assets";
        std::filesystem::create_directories(g_assets / "Config");
        setenv("VANTAGE_ASSETS", g_assets.c_str(), 1);
        g_folder = (g_assets / "Config").string() + "/";
        Engine::Log::AddSink([](const Engine::LogEntry& e) {
            if (e.level < Engine::LogLevel::Error || e.message.find(g_folder) != std::string::npos) return;
            std::fprintf(stderr, "an error line that does not name the file: %s\n", e.message.c_str());
            std::abort();
        });
        return new Engine::Runtime(); // lives for the process
    }();
    return *runtime;
}

void Exercise(Game::Config& config) {
    if (!config.Params) return;
    for (const auto& [mode, set] : *config.Params) {
        config.SetCameraMode(mode);
        for (int i = 0; i < 3; ++i) config.Update(0.1f);
        for (const auto& [key, param] : config.currParams) {
            try {
                (void)config.GetFloat(key);
            } catch (const Game::ConfigError&) {
            }
            try {
                (void)config.GetVector3(key);
            } catch (const Game::ConfigError&) {
            }
        }
    }
}

template <class C>
void CreateWith(Engine::Runtime& runtime, std::string_view bytes) {
    g_file = (g_assets / "Config" / (std::string(C::kTypeName) + ".json")).string();
    std::ofstream(g_file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    auto* config = runtime.scene().CreateObject("Camera")->AddComponent<C>();
    Exercise(*config);
    const std::string copy = g_file + ".out";
    config->Serialize(copy);
    auto* back = runtime.scene().CreateObject("Back")->AddComponent<C>();
    back->Deserialize(copy);
    Exercise(*back);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Runtime& runtime = TheRuntime();
    const std::string_view bytes = Fuzz::Text(data, size);
    // One class per input, chosen by its length, keeps the runs fast.
    switch (size % 4) {
    case 0: CreateWith<Game::CarConfig>(runtime, bytes); break;
    case 1: CreateWith<Game::CollisionConfig>(runtime, bytes); break;
    case 2: CreateWith<Game::FlyConfig>(runtime, bytes); break;
    default: CreateWith<Game::ThirdPersonConfigBIG>(runtime, bytes); break;
    }
    runtime.scene().Clear();
    return 0;
}
