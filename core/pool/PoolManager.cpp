/*
 * Moves copies of template objects between two states: waiting in storage_ and handed out in
 * itemsInUse_. A take pops a waiting copy, or builds one on the spot, records it and then
 * activates it; a return runs the object's callbacks, deactivates it and puts it back. Both paths
 * adjust the pool's itemsInUse and the overall ItemInUseCount, so a change to one path needs its
 * mirror in the other. Records and refill requests point straight into the name maps, whose
 * elements keep their addresses while pools are added. Two timers on the physics step refill
 * emptied pools and rebuild the debug list.
 */
#include "core/pool/PoolManager.h"

#include <string_view>
#include <utility>

#include "core/NotInitializedError.h"
#include "core/pool/PoolError.h"
#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// InitPoolingPrefab refuses a new template whose name holds this text anywhere, not just at its
// end.
constexpr std::string_view kCloneMark = "(Clone)";

// The UI module registers its rectangle type by name; the pool only needs to recognise it.
bool IsLayoutRect(const Engine::SceneObject& object) {
    // While no type is registered under this name, every object counts as an ordinary one.
    const Engine::ComponentType* rect = Engine::ComponentType::Find("RectTransform");
    if (!rect) return false;
    for (const auto& c : object.components())
        if (&c->type() == rect) return true;
    return false;
}

// Calls fn on the object's components whose exact type is listed, following the order of types; a
// class derived from a listed type does not match.
template <class Fn>
void ForEachInitable(Engine::SceneObject& object, const std::vector<std::type_index>& types, Fn&& fn) {
    const auto& components = object.components();
    for (const std::type_index& type : types)
        for (size_t i = 0; i < components.size(); ++i) { // a hook may add components: re-read the size
            Engine::Component* c = components[i].get();
            if (c->destroying() || std::type_index(typeid(*c)) != type) continue;
            if (auto* initable = dynamic_cast<IInitable*>(c)) fn(*initable);
        }
}

} // namespace

PoolManager* PoolManager::instance_ = nullptr;

PoolManager::PoolManager()
    : slowUpdateProc_([this] { DebugSlowUpdate(); }, kDebugPeriod),
      autoFillUpdateProc_([this] { AutoFillSlowUpdate(); }, kAutoFillPeriod) {}

PoolManager::~PoolManager() {
    // Only the registered manager clears the pointer, so the end of a second one leaves the first
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

PoolManager& PoolManager::Instance() {
    if (!instance_) throw NotInitializedError("PoolManager");
    return *instance_;
}

void PoolManager::OnCreate() {
    // The first manager created wins; a later one never replaces it while it is registered.
    if (!instance_) instance_ = this;
}

void PoolManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc_.ProceedOnFixedUpdate();
    autoFillUpdateProc_.ProceedOnFixedUpdate();
}

// --- pools -------------------------------------------------------------------------------------------------

void PoolManager::InitPoolingPrefab(Engine::SceneObject& prefab, int initialCount) {
    // The first registration of a name fixes the pool's template and size.
    if (storage_.count(prefab.name())) return;
    if (prefab.name().find(kCloneMark) != std::string::npos)
        throw PoolError("Prefab based objects are only allowed");

    PoolConfig config;
    config.Prefab = &prefab;
    config.InitialCount = initialCount;
    config.MaximumCount = kDefaultMaximumCount;
    // Only components on the template's root are looked at, so an IInitable on a child object gets
    // no Init or DeInit from the pool.
    for (const auto& c : prefab.components())
        if (const Engine::Component& component = *c; dynamic_cast<const IInitable*>(&component))
            config.InitableComponents.emplace_back(typeid(component));
    InitCustomConfig(std::move(config));
}

// Builds the holder, stores the configuration under the template's name and makes the initial
// copies. Unlike InitPoolingPrefab it neither checks for an existing pool nor fills
// InitableComponents; the caller supplies those types.
void PoolManager::InitCustomConfig(PoolConfig config) {
    Engine::SceneObject* prefab = config.Prefab.get();
    if (!prefab) throw PoolError("Pool config without a prefab");
    const std::string name = prefab->name();
    config.layoutRect = IsLayoutRect(*prefab);

    // A template named Coin gets a holder named Coin_Pool, placed under the manager. ReturnToPool
    // relies on this nesting to recognise copies that are already waiting.
    Engine::SceneObject* wrapper = scene().CreateObject(name + "_Pool");
    Reparent(*wrapper, &transform(), false);
    wrapper->transform().SetPosition(Engine::Vector3(0.f));
    config.wrapper = wrapper;

    auto [configIt, added] = poolConfigsByName_.insert_or_assign(name, std::move(config));
    PoolConfig& stored = configIt->second;
    WaitingList& waiting = storage_[name];
    // A negative count is raised to 0 first, because cast to size_t it would ask for an enormous
    // reservation; the loop below then makes nothing.
    waiting.reserve(static_cast<size_t>(std::max(stored.InitialCount, 0)));
    for (int i = 0; i < stored.InitialCount; ++i)
        waiting.emplace_back(InitObject(stored));
}

Engine::SceneObject* PoolManager::InitObject(PoolConfig& config) {
    Engine::SceneObject* copy = Engine::Instantiate(scene(), *config.Prefab.get());
    Reparent(*copy, config.wrapper.get() ? &config.wrapper->transform() : &transform(), config.layoutRect);
    copy->transform().SetPosition(Engine::Vector3(0.f));
    copy->SetActive(false);
    // Counts copies ever made; returning a copy or finding it destroyed does not lower it.
    ++TotalItemsCount;
    return copy;
}

void PoolManager::Reparent(Engine::SceneObject& object, Engine::Transform* parent, bool layoutRect) {
    // The flag is inverted here: layout rectangles pass false and keep their local values, other
    // objects pass true.
    object.transform().SetParent(parent, !layoutRect);
}

const PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& poolName) const {
    auto it = poolConfigsByName_.find(poolName);
    return it == poolConfigsByName_.end() ? nullptr : &it->second;
}

size_t PoolManager::WaitingCount(const std::string& poolName) const {
    auto it = storage_.find(poolName);
    return it == storage_.end() ? 0 : it->second.size();
}

// --- taking ------------------------------------------------------------------------------------------------

Engine::SceneObject* PoolManager::GetFromPool(Engine::SceneObject& prefab, const Engine::Vector3& position,
                                              const Engine::Quaternion& rotation) {
    // Does nothing once the pool exists; otherwise the first take creates it with two waiting
    // copies.
    InitPoolingPrefab(prefab, kDefaultInitialCount);
    return GetFromPoolNotInitable(prefab.name(), position, rotation);
}

Engine::SceneObject* PoolManager::GetFromPoolNotInitable(const std::string& poolName,
                                                         const Engine::Vector3& position,
                                                         const Engine::Quaternion& rotation) {
    auto storageIt = storage_.find(poolName);
    if (storageIt == storage_.end()) throw PoolError("No such pool named " + poolName);
    WaitingList& waiting = storageIt->second;
    // No check is needed: InitCustomConfig fills both maps under the same name, so a name found in
    // storage_ has a configuration too.
    PoolConfig& config = poolConfigsByName_.find(poolName)->second;

    // Copies destroyed by other code are forgotten; the pool may make new ones in their place.
    while (!waiting.empty() && !waiting.back())
        waiting.pop_back();
    // An empty pool makes one copy at once instead of waiting for the timer. If the maximum
    // forbids it, the list stays empty and the take throws.
    if (waiting.empty()) {
        PoolFillRequest now{&waiting, &config, 1};
        CompleteRequest(now);
    }
    if (waiting.empty()) throw PoolError("No such pool named " + poolName);

    Engine::SceneObject& object = *waiting.back().get();
    Reparent(object, nullptr, config.layoutRect);
    object.transform().SetPositionAndRotation(position, rotation);

    // The record is made before activation and Init, so a hook can already use PrefabOf,
    // AddBeforeReturnEvent or ReturnToPool on its own object.
    Record(object, config, waiting);
    waiting.pop_back();
    // Taking the last waiting copy queues three more. With two initial copies, the first take
    // leaves one and queues nothing; the second empties the list and queues the request.
    if (waiting.empty()) fillRequests_.push_back({&waiting, &config, kRefillCount});
    ++config.itemsInUse;

    object.SetActive(true);
    ForEachInitable(object, config.InitableComponents, [](IInitable& i) { i.Init(); });
    ++ItemInUseCount;
    return &object;
}

PoolManager::UseRecord& PoolManager::Record(Engine::SceneObject& object, PoolConfig& config,
                                            WaitingList& waiting) {
    const uint64_t id = object.instanceId();
    UseMap::iterator it;
    if (!spareNodes_.empty()) {
        // A spare node is re-keyed and put back into the map without a new allocation; its old
        // record must be wiped first, or a stale returning flag would block the next return.
        UseMap::node_type node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node.key() = id;
        node.mapped() = UseRecord{};
        it = itemsInUse_.insert(std::move(node)).position;
    } else {
        it = itemsInUse_.try_emplace(id).first;
    }
    UseRecord& r = it->second;
    r.object = &object;
    r.id = id;
    r.config = &config;
    r.waiting = &waiting;
    // Each take gets a fresh number, which tells two uses of the same object apart when the
    // instance id cannot.
    r.use = nextUse_++;
    if (IsDebug) r.takeTime = Engine::Time::timeSinceLevelLoad();
    // Appending at the tail keeps the list in take order, which GetItemInUse and the debug list
    // depend on.
    r.prev = lastActive_;
    r.next = nullptr;
    if (lastActive_)
        lastActive_->next = &r;
    else
        firstActive_ = &r;
    lastActive_ = &r;
    return r;
}

void PoolManager::Unrecord(uint64_t id) {
    auto it = itemsInUse_.find(id);
    if (it == itemsInUse_.end()) return;
    UseRecord& r = it->second;
    (r.prev ? r.prev->next : firstActive_) = r.next;
    (r.next ? r.next->prev : lastActive_) = r.prev;
    // The node is kept for reuse, so its reference is dropped here rather than lingering until the
    // next take.
    r.object.reset();
    spareNodes_.push_back(itemsInUse_.extract(it));
}

PoolManager::UseRecord* PoolManager::FindRecord(const Engine::SceneObject& object) {
    auto it = itemsInUse_.find(object.instanceId());
    return it == itemsInUse_.end() ? nullptr : &it->second;
}

const PoolManager::UseRecord* PoolManager::FindRecord(const Engine::SceneObject& object) const {
    auto it = itemsInUse_.find(object.instanceId());
    return it == itemsInUse_.end() ? nullptr : &it->second;
}

// --- filling -----------------------------------------------------------------------------------------------

int PoolManager::CompleteRequest(PoolFillRequest& request) {
    // Makes at most one copy per call, whatever ToFillCount says, and returns how many were made.
    PoolConfig& config = *request.Config;
    // The walk over all handed-out records is paid for only when the pool looks full.
    if (config.itemsInUse >= config.MaximumCount) DropDestroyedInUse(config);
    if (config.itemsInUse >= config.MaximumCount) {
        Engine::Log::Warning("PoolManager: pool, named " + config.Prefab->name() +
                                 " exceed maximum object count " + std::to_string(config.MaximumCount),
                             gameObject().name());
        return 0;
    }
    // Waiting copies count towards the maximum as well. With a maximum of 100, 98 in use and 1
    // waiting allow one more; 98 and 2 do not.
    if (config.itemsInUse + static_cast<int>(request.VacantObjects->size()) < config.MaximumCount) {
        request.VacantObjects->emplace_back(InitObject(config));
        return 1;
    }
    return 0;
}

void PoolManager::AutoFillSlowUpdate() {
    if (fillRequests_.empty()) return;
    // Only the front request is served, one copy per run, which spreads the cost of instantiation.
    // A request for 3 goes to 2, 1 and 0 over three runs, about 1.8 seconds, and is then removed.
    PoolFillRequest& request = fillRequests_.front();
    const int made = CompleteRequest(request);
    request.ToFillCount -= made;
    // A pool that cannot grow gives up its place, so the requests behind it are still served.
    if (request.ToFillCount <= 0 || made == 0) fillRequests_.erase(fillRequests_.begin());
}

// Handed-out copies destroyed by other code still count against the maximum until they are found.
void PoolManager::DropDestroyedInUse(PoolConfig& config) {
    for (UseRecord* r = firstActive_; r;) {
        // The successor is read first, because Unrecord takes r out of the list.
        UseRecord* next = r->next;
        if (r->config == &config && !r->object) {
            --config.itemsInUse;
            --ItemInUseCount;
            Unrecord(r->id);
        }
        r = next;
    }
}

// --- returning ---------------------------------------------------------------------------------------------

bool PoolManager::ReturnToPool(Engine::SceneObject* object) {
    if (!object || object->destroying()) return false;
    UseRecord* r = FindRecord(*object);
    // Without a record, true means the object already hangs under this manager, so a second return
    // is harmless; an object from elsewhere gives false.
    if (!r) return object->transform().IsChildOf(transform());
    if (r->returning) return true; // a callback or DeInit gave it back again

    const uint64_t id = object->instanceId();
    const uint64_t use = r->use;
    // Set before the callbacks run, so a nested return of the same object stops at the check above
    // instead of running them again.
    r->returning = true;
    eventProcessor_.InvokeBeforeReturnToPoolEvents(*object);
    // A callback may itself have returned (and someone re-taken) the object.
    r = FindRecord(*object);
    if (!r || r->use != use) return true;

    // DeInit hooks run on an object that is already inactive, whereas the callbacks above still
    // saw it as it was in use.
    object->SetActive(false);
    PoolConfig& config = *r->config;
    WaitingList& waiting = *r->waiting;
    --config.itemsInUse;
    // Still recorded, so PrefabOf answers inside DeInit.
    ForEachInitable(*object, config.InitableComponents, [](IInitable& i) { i.DeInit(); });

    Unrecord(id);
    // Goes to the back, where takes also happen, so the copy returned last is handed out first.
    waiting.emplace_back(object);
    Reparent(*object, config.wrapper.get() ? &config.wrapper->transform() : &transform(), config.layoutRect);
    object->transform().SetPosition(Engine::Vector3(0.f));
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(Engine::SceneObject* object, float timeDelay) {
    if (!object) return false;
    const UseRecord* r = FindRecord(*object);
    if (!r) return false;
    StartRoutine(ReturnToPoolEnumerator(object, r->use, timeDelay));
    return true;
}

// If use 7 is returned early and the object is taken again as use 8, the timer started for 7 finds
// 8 and leaves it alone.
Engine::Routine PoolManager::ReturnToPoolEnumerator(Engine::Ref<Engine::SceneObject> object, uint64_t use,
                                                    float timeDelay) {
    co_await Engine::WaitSeconds{timeDelay};
    Engine::SceneObject* o = object.get();
    if (!o) co_return;
    const UseRecord* r = FindRecord(*o);
    if (r && r->use == use) ReturnToPool(o);
}

bool PoolManager::AddBeforeReturnEvent(Engine::SceneObject* object, PoolEvent poolEvent) {
    // Callbacks are accepted only for a handed-out object; a waiting or foreign one gives false
    // and nothing is stored.
    if (!object || !FindRecord(*object)) return false;
    eventProcessor_.AddBeforeReturnToPoolEvent(*object, std::move(poolEvent));
    return true;
}

Engine::SceneObject* PoolManager::PrefabOf(const Engine::SceneObject* object) const {
    if (!object) return nullptr;
    const UseRecord* r = FindRecord(*object);
    return r ? r->config->Prefab.get() : nullptr;
}

// --- diagnostics -------------------------------------------------------------------------------------------

void PoolManager::DebugSlowUpdate() {
    // With IsDebug off, DebugArray keeps whatever the last run put there.
    if (!IsDebug) return;
    DebugArray.clear();
    std::string text;
    for (const UseRecord* r = firstActive_; r; r = r->next) {
        Engine::SceneObject* o = r->object.get();
        if (!o) continue;
        DebugArray.emplace_back(o);
        // The time is 0 for objects taken while IsDebug was off, since Record stamps it only in
        // debug mode.
        text += std::to_string(r->takeTime) + " " + o->name() + " (SceneObject)\n";
    }
    if (GameManager::ShowDebugs) Engine::Log::Info(text, gameObject().name());
}

} // namespace Game
