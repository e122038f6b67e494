/*
 * Registers the start-up components with the engine, one call per type. PerformanceTest is
 * abstract and has no line here; the three benchmarks derived from it do. A new start-up component
 * that scene data should name needs its own line.
 */
#include "core/startup/StartupTypes.h"

#include "core/startup/AsyncSceneLoader.h"
#include "core/startup/CPUTest.h"
#include "core/startup/FpsTest.h"
#include "core/startup/InstantiateTest.h"
#include "core/startup/PerformanceDetecting.h"
#include "core/startup/PerformanceDetectingManager.h"
#include "core/startup/SceneAnnouncer.h"

namespace Game {

void RegisterStartupTypes() {
    Engine::ComponentType::Register<AsyncSceneLoader>();
    Engine::ComponentType::Register<PerformanceDetectingManager>();
    Engine::ComponentType::Register<PerformanceDetecting>();
    Engine::ComponentType::Register<SceneAnnouncer>();
    Engine::ComponentType::Register<CPUTest>();
    Engine::ComponentType::Register<FpsTest>();
    Engine::ComponentType::Register<InstantiateTest>();
}

} // namespace Game
