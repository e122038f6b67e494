/*
 * Holds the store in a function-local static that Settings() fills and ResetSettings() empties; a
 * reference obtained before a reset must not be used after it.
 */
#include "core/Settings.h"

#include <memory>

#include "engine/persist/Paths.h"

namespace Game {
namespace {
std::unique_ptr<Engine::SettingsStore>& Store() {
    static std::unique_ptr<Engine::SettingsStore> store;
    return store;
}
} // namespace

Engine::SettingsStore& Settings() {
    auto& store = Store();
    if (!store) store = Engine::SettingsStore::Open(Engine::Paths::ProfileFolder());
    return *store;
}

void ResetSettings() {
    Store().reset();
}

} // namespace Game
