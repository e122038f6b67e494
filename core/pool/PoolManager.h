#pragma once
// The shared store of reusable scene objects, one pool per object template, keyed by the template's name.
// Waiting copies hang inactive under a holder per pool; taken ones are active at the scene root.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/pool/IInitable.h"
#include "core/pool/PoolEventProcessor.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PoolManager : public Engine::Component {
    VANTAGE_COMPONENT("PoolManager")
public:
    static constexpr int kDefaultInitialCount = 2;
    static constexpr int kDefaultMaximumCount = 100;
    static constexpr int kRefillCount = 3;
    static constexpr float kAutoFillPeriod = 0.6f;
    static constexpr float kDebugPeriod = 10.f;

    struct PoolConfig {
        Engine::Ref<Engine::SceneObject> Prefab;
        int InitialCount = kDefaultInitialCount;
        int MaximumCount = kDefaultMaximumCount;
        // Concrete types of the template root's initable components, in component order.
        std::vector<std::type_index> InitableComponents;

        Engine::SceneObject* Wrapper() const { return wrapper.get(); }
        int ItemsInUse() const { return itemsInUse; }
        void SetItemsInUse(int count) { itemsInUse = count; }

        Engine::Ref<Engine::SceneObject> wrapper;
        int itemsInUse = 0;
        bool layoutRect = false; // copies are UI layout rectangles: re-parent keeping local values
    };

    using WaitingList = std::vector<Engine::Ref<Engine::SceneObject>>;

    struct PoolFillRequest {
        WaitingList* VacantObjects = nullptr; // the manager's own list, not a copy
        PoolConfig* Config = nullptr;
        int ToFillCount = 0;
    };

    bool IsDebug = false;
    std::vector<Engine::Ref<Engine::SceneObject>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    PoolManager();
    ~PoolManager() override;

    // Throws NotInitializedError when no manager exists.
    static PoolManager& Instance();
    static bool InstanceExists() { return instance_ != nullptr; }

    void InitPoolingPrefab(Engine::SceneObject& prefab, int initialCount = kDefaultInitialCount);
    void InitPoolingPrefab(Engine::Component& prefab, int initialCount = kDefaultInitialCount) {
        InitPoolingPrefab(prefab.gameObject(), initialCount);
    }
    void InitCustomConfig(PoolConfig config);

    Engine::SceneObject* GetFromPool(Engine::SceneObject& prefab) {
        return GetFromPool(prefab, Engine::Vector3(0.f), Engine::Quaternion(1, 0, 0, 0));
    }
    Engine::SceneObject* GetFromPool(Engine::SceneObject& prefab, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation);
    Engine::SceneObject* GetFromPool(Engine::Component& prefab) { return GetFromPool(prefab.gameObject()); }
    Engine::SceneObject* GetFromPool(Engine::Component& prefab, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation) {
        return GetFromPool(prefab.gameObject(), position, rotation);
    }
    // Takes from an existing pool only; throws PoolError when there is none or it is at its maximum.
    Engine::SceneObject* GetFromPoolNotInitable(const std::string& poolName, const Engine::Vector3& position,
                                                const Engine::Quaternion& rotation);

    template <class T> T* GetFromPool(T& prefab) {
        return Engine::FirstComponentOf<T>(GetFromPool(prefab.gameObject()));
    }
    template <class T>
    T* GetFromPool(T& prefab, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
        return Engine::FirstComponentOf<T>(GetFromPool(prefab.gameObject(), position, rotation));
    }
    // Given the template object: its T component stands for it (none when it has no T).
    template <class T>
    requires(!std::is_same_v<T, Engine::SceneObject>) T* GetFromPool(Engine::SceneObject& prefab) {
        T* c = prefab.GetComponent<T>();
        return c ? GetFromPool<T>(*c) : nullptr;
    }
    template <class T>
    requires(!std::is_same_v<T, Engine::SceneObject>) T* GetFromPool(Engine::SceneObject& prefab,
                                                                     const Engine::Vector3& position,
                                                                     const Engine::Quaternion& rotation) {
        T* c = prefab.GetComponent<T>();
        return c ? GetFromPool<T>(*c, position, rotation) : nullptr;
    }
    template <class T>
    T* GetFromPoolNotInitable(const std::string& poolName, const Engine::Vector3& position,
                              const Engine::Quaternion& rotation) {
        return Engine::FirstComponentOf<T>(GetFromPoolNotInitable(poolName, position, rotation));
    }

    bool ReturnToPool(Engine::SceneObject* object);
    bool ReturnToPool(Engine::Component* component) {
        return ReturnToPool(component ? &component->gameObject() : nullptr);
    }
    // Gives back this use of the object after timeDelay seconds of game time; a return of a later use
    // of the same object is left alone.
    bool ReturnToPoolWithDelay(Engine::SceneObject* object, float timeDelay);
    bool ReturnToPoolWithDelay(Engine::Component* component, float timeDelay) {
        return ReturnToPoolWithDelay(component ? &component->gameObject() : nullptr, timeDelay);
    }
    bool AddBeforeReturnEvent(Engine::SceneObject* object, PoolEvent poolEvent);
    bool AddBeforeReturnEvent(Engine::Component* component, PoolEvent poolEvent) {
        return AddBeforeReturnEvent(component ? &component->gameObject() : nullptr, std::move(poolEvent));
    }

    Engine::SceneObject* PrefabOf(const Engine::SceneObject* object) const;
    Engine::SceneObject* PrefabOf(const Engine::Component* component) const {
        return PrefabOf(component ? &component->gameObject() : nullptr);
    }
    const PoolConfig* GetConfig(const std::string& poolName) const;
    const PoolConfig* GetConfig(const Engine::SceneObject& prefab) const { return GetConfig(prefab.name()); }

    // Fills items with the T components of handed-out objects, oldest take first; returns the count.
    template <class T> int GetItemInUse(std::span<T*> items) const;

    int CompleteRequest(PoolFillRequest& request);
    Engine::SceneObject* InitObject(PoolConfig& config);

    void AutoFillSlowUpdate();
    void DebugSlowUpdate();

    bool IsInUse(const Engine::SceneObject& object) const {
        return itemsInUse_.count(object.instanceId()) != 0;
    }
    size_t WaitingCount(const std::string& poolName) const;
    const std::vector<PoolFillRequest>& FillRequests() const { return fillRequests_; }
    const PoolEventProcessor& EventProcessor() const { return eventProcessor_; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) { t.Field("IsDebug", &PoolManager::IsDebug); }

private:
    // One handed-out object. Records form a list in take order; map nodes keep their addresses.
    struct UseRecord {
        Engine::Ref<Engine::SceneObject> object;
        uint64_t id = 0;
        PoolConfig* config = nullptr;
        WaitingList* waiting = nullptr;
        uint64_t use = 0;
        double takeTime = 0;
        bool returning = false;
        UseRecord* prev = nullptr;
        UseRecord* next = nullptr;
    };
    using UseMap = std::unordered_map<uint64_t, UseRecord>;

    UseRecord* FindRecord(const Engine::SceneObject& object);
    const UseRecord* FindRecord(const Engine::SceneObject& object) const;
    UseRecord& Record(Engine::SceneObject& object, PoolConfig& config, WaitingList& waiting);
    void Unrecord(uint64_t id);
    void DropDestroyedInUse(PoolConfig& config);
    static void Reparent(Engine::SceneObject& object, Engine::Transform* parent, bool layoutRect);
    Engine::Routine ReturnToPoolEnumerator(Engine::Ref<Engine::SceneObject> object, uint64_t use,
                                           float timeDelay);

    static PoolManager* instance_;

    std::unordered_map<std::string, WaitingList> storage_;
    UseMap itemsInUse_;
    std::vector<UseMap::node_type> spareNodes_; // reused so steady traffic does not allocate
    UseRecord* firstActive_ = nullptr;
    UseRecord* lastActive_ = nullptr;
    std::unordered_map<std::string, PoolConfig> poolConfigsByName_;
    std::vector<PoolFillRequest> fillRequests_;
    PoolEventProcessor eventProcessor_;
    SlowUpdateProc slowUpdateProc_;
    SlowUpdateProc autoFillUpdateProc_;
    uint64_t nextUse_ = 1;
};

template <class T> int PoolManager::GetItemInUse(std::span<T*> items) const {
    int stored = 0;
    for (const UseRecord* r = firstActive_; r && static_cast<size_t>(stored) < items.size(); r = r->next)
        if (Engine::SceneObject* o = r->object.get())
            if (T* c = o->GetComponent<T>()) items[static_cast<size_t>(stored++)] = c;
    return stored;
}

} // namespace Game
