#include "core/profile/ProfileTypes.h"

#include <map>
#include <string>
#include <vector>

#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ClearAllData.h"
#include "core/profile/SyncStoredData.h"
#include "core/profile/SystemSettingsList.h"
#include "core/profile/ZarvoSerializier.h"
#include "core/timing/MainThreadExecuter.h"

namespace Game {

void RegisterProfileTypes() {
    Engine::ComponentType::Register<MainThreadExecuter>();
    Engine::ComponentType::Register<BaseProfileExecutor>();
    Engine::ComponentType::Register<SyncStoredData>();
    Engine::ComponentType::Register<ClearAllData>();
    Engine::ComponentType::Register<ClearPrefsButton>();

    using namespace GlobalComponent;
    RegisterEnum<SystemSettingsList>("Game.SystemSettingsList", SystemSettingsListNames);
    // Containers held as profile values must be known before the first load reads them back.
    TypeOf<std::vector<int32_t>>();
    TypeOf<std::vector<int64_t>>();
    TypeOf<std::vector<float>>();
    TypeOf<std::vector<double>>();
    TypeOf<std::vector<bool>>();
    TypeOf<std::vector<std::string>>();
    TypeOf<std::map<std::string, int32_t>>();
    TypeOf<std::map<std::string, float>>();
    TypeOf<std::map<std::string, std::string>>();
    TypeOf<std::map<int32_t, int32_t>>();
}

} // namespace Game
