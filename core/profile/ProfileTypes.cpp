/*
 * Makes the profile's component types known to the engine one by one, then leaves the stored value
 * types to RegisterStoredTypes; the function is the single entry point for both.
 */
#include "core/profile/ProfileTypes.h"

#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ClearAllData.h"
#include "core/profile/StoredTypes.h"
#include "core/profile/SyncStoredData.h"
#include "core/timing/MainThreadExecuter.h"

namespace Game {

void RegisterProfileTypes() {
    Engine::ComponentType::Register<MainThreadExecuter>();
    Engine::ComponentType::Register<BaseProfileExecutor>();
    Engine::ComponentType::Register<SyncStoredData>();
    Engine::ComponentType::Register<ClearAllData>();
    Engine::ComponentType::Register<ClearPrefsButton>();

    RegisterStoredTypes();
}

} // namespace Game
