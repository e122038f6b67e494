#include "core/startup/StartupTypes.h"

#include "core/startup/AsyncSceneLoader.h"
#include "core/startup/PerformanceDetecting.h"
#include "core/startup/PerformanceDetectingManager.h"
#include "core/startup/SceneAnnouncer.h"

namespace Game {

void RegisterStartupTypes() {
    Engine::ComponentType::Register<AsyncSceneLoader>();
    Engine::ComponentType::Register<PerformanceDetectingManager>();
    Engine::ComponentType::Register<PerformanceDetecting>();
    Engine::ComponentType::Register<SceneAnnouncer>();
}

} // namespace Game
