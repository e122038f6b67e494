#pragma once
// One-shot callbacks that run just before a pooled object goes back to its pool.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class PoolEventProcessor {
public:
    // A callback with an identity: two are equal when they name the same target and the same method,
    // so registering one twice keeps a single entry.
    class PoolEvent {
    public:
        PoolEvent() = default;

        template <class C>
        PoolEvent(C* target, void (C::*method)(Engine::SceneObject&))
            : fn_([target, method](Engine::SceneObject& o) { (target->*method)(o); }), target_(target),
              methodType_(typeid(method)) {
            static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
            std::memcpy(method_.data(), &method, sizeof(method));
        }

        // A free callback; `key` names it for the equality test (usually its owner).
        PoolEvent(const void* key, std::function<void(Engine::SceneObject&)> fn)
            : fn_(std::move(fn)), target_(key) {}

        explicit operator bool() const { return static_cast<bool>(fn_); }
        void operator()(Engine::SceneObject& o) const { fn_(o); }

        friend bool operator==(const PoolEvent& a, const PoolEvent& b) {
            return a.target_ == b.target_ && a.methodType_ == b.methodType_ && a.method_ == b.method_;
        }

    private:
        std::function<void(Engine::SceneObject&)> fn_;
        const void* target_ = nullptr;
        std::type_index methodType_ = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method_{};
    };

    void AddBeforeReturnToPoolEvent(const Engine::SceneObject& object, PoolEvent poolEvent);
    // Latest registered first; a failing callback is logged and the rest still run. Callbacks added while
    // these run wait for the object's next return.
    void InvokeBeforeReturnToPoolEvents(Engine::SceneObject& object);

    size_t CountFor(const Engine::SceneObject& object) const;

private:
    // Keyed by instance id; a key stays once added so its list keeps its room.
    std::unordered_map<uint64_t, std::vector<PoolEvent>> beforeReturnToPoolEvent_;
};

using PoolEvent = PoolEventProcessor::PoolEvent;

} // namespace Game
