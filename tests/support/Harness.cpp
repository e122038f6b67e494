/*
 * Gives each test world a profile folder of its own, drives its runtime frame by frame and loads
 * scene documents into it.
 */
#include "tests/support/Harness.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "engine/persist/Paths.h"
#include "engine/runtime/EngineTypes.h"

namespace Engine::Testing {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id separates programs running at once, the counter separates calls within one,
    // and the random number separates a reused process id.
    auto p = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

namespace {
std::filesystem::path FreshProfile() {
    auto p = MakeTempFolder("vantage-test-profile");
    Paths::SetProfileFolder(p);
    RegisterEngineTypes();
    return p;
}
} // namespace

// profile_ is declared before runtime_, so the folder is set and the engine types are registered
// before the runtime is built.
World::World() : profile_(FreshProfile()) {}

World::~World() {
    Paths::SetProfileFolder({});
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
}

void World::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) runtime_.Step(frameSeconds);
}

void World::StepPhysics(int steps) {
    // A frame exactly as long as the fixed step holds one physics step.
    for (int i = 0; i < steps; ++i) runtime_.Step(clock().fixedDeltaTime());
}

std::vector<SceneObject*> World::Load(const Json& doc, const std::string& name) {
    SceneLoader loader(scene(), &templates());
    SceneLoader::Loaded loaded = loader.LoadScene(doc, name);
    loaded.Activate();
    return loaded.roots;
}

} // namespace Engine::Testing
