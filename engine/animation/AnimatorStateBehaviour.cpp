/*
 * Keeps a mutex-guarded table from type name to factory and builds state behaviours from it by
 * name.
 */
#include "engine/animation/AnimatorStateBehaviour.h"

#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, StateBehaviourRegistry::Factory> factories;
};
// Built on first use, so a registration made during static initialisation already finds a live
// table.
Registry& TheRegistry() {
    static Registry r;
    return r;
}
} // namespace

void StateBehaviourRegistry::Add(std::string name, Factory factory) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its earlier factory.
    r.factories[std::move(name)] = std::move(factory);
}

std::unique_ptr<AnimatorStateBehaviour> StateBehaviourRegistry::Create(std::string_view name,
                                                                       const nlohmann::json& fields) {
    // The factory is copied out and run after the lock is released, so one that calls back into
    // the registry does not deadlock.
    Factory f;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(std::string(name));
        if (it == r.factories.end()) return nullptr;
        f = it->second;
    }
    return f(fields);
}

bool StateBehaviourRegistry::Has(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.count(std::string(name)) != 0;
}

} // namespace Engine
