/*
 * Holds the process-wide table from type name to component type, along with the lookups that use
 * descriptions and references. Publish fills the table when a type is first described; Find and
 * All read it, and all three take the same mutex, so registration and lookup may come from
 * different threads.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    // The transparent std::less<> lets Find search with a string_view without building a
    // std::string.
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

Registry& Types() {
    static Registry r;
    return r;
}

} // namespace

const FieldInfo* TypeDescription::FindField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeDescription::FindOperation(std::string_view name) const {
    for (auto& o : operations_)
        if (o.name == name) return &o;
    return nullptr;
}

void ComponentType::Publish(const ComponentType& type) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    // emplace leaves an existing entry alone, so the first type under a name stays and a different
    // second one is only logged.
    auto [it, inserted] = r.byName.emplace(type.name(), &type);
    if (!inserted && it->second->typeIndex() != type.typeIndex())
        Log::Error("Two component types are registered as '" + type.name() + "'");
}

const ComponentType* ComponentType::Find(std::string_view name) {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    Registry& r = Types();
    std::lock_guard lock(r.mutex);
    std::vector<const ComponentType*> out;
    for (auto& [n, t] : r.byName) out.push_back(t);
    return out;
}

// Gives null for a type without a factory, so check the result or ask creatable() first.
std::unique_ptr<Component> ComponentType::Create() const { return factory_ ? factory_() : nullptr; }

SceneObject* ObjectOfRefTarget(const Object* o) {
    if (!o) return nullptr;
    if (auto* so = dynamic_cast<const SceneObject*>(o)) return const_cast<SceneObject*>(so);
    // A reference to a component leads to the object that owns it.
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    return nullptr;
}

Component* FirstComponentMatching(SceneObject* o, bool (*match)(const Component*)) {
    if (!o) return nullptr;
    // Takes the first match in component order and passes over components already queued for
    // destruction.
    for (auto& c : o->components())
        if (!c->destroying() && match(c.get())) return c.get();
    return nullptr;
}

SceneObject* ResolveRefPath(const Json& j, FieldReadContext& ctx) {
    if (!j.is_string()) throw std::invalid_argument("expected an object path, got " + JsonSnippet(j));
    std::string path = j.get<std::string>();
    // Without a resolver in the context, each path counts as not found and throws below.
    SceneObject* o = ctx.resolve ? ctx.resolve(path) : nullptr;
    if (!o) throw std::invalid_argument("no object at path '" + path + "'");
    return o;
}

} // namespace Engine
