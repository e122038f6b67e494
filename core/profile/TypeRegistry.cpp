#include "core/profile/SerialTypes.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace Game::GlobalComponent {
namespace {

struct Registry {
    std::shared_mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, const TypeInfo*> byIndex;
    std::unordered_map<std::string, const TypeInfo*> byTag;
    std::atomic<uint64_t> generation{0};
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

} // namespace

const TypeInfo* TypeRegistry::Find(std::type_index index) {
    Registry& r = Instance();
    std::shared_lock lock(r.mutex);
    auto it = r.byIndex.find(index);
    return it == r.byIndex.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindTag(std::string_view tag) {
    Registry& r = Instance();
    std::shared_lock lock(r.mutex);
    auto it = r.byTag.find(std::string(tag));
    return it == r.byTag.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    Registry& r = Instance();
    std::unique_lock lock(r.mutex);
    if (auto it = r.byIndex.find(info->index); it != r.byIndex.end()) return *it->second;
    if (r.byTag.count(info->tag)) throw std::logic_error("serial tag registered twice: " + info->tag);
    const TypeInfo* stored = info.get();
    r.types.push_back(std::move(info));
    r.byIndex.emplace(stored->index, stored);
    r.byTag.emplace(stored->tag, stored);
    r.generation.fetch_add(1, std::memory_order_release);
    return *stored;
}

uint64_t TypeRegistry::Generation() {
    return Instance().generation.load(std::memory_order_acquire);
}

} // namespace Game::GlobalComponent
