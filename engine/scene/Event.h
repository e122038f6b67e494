#pragma once
// Multicast event. Delivery stays correct when a handler subscribes or unsubscribes during delivery:
// handlers added during a delivery wait for the next one, removed ones are not called again.
// A subscription can end with its owner: once the owner object is destroyed its handler is dropped.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Subscription;

namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
} // namespace detail

// Ends its subscription when destroyed (unless released).
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Unsubscribe();
            core_ = std::move(o.core_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    ~Subscription() { Unsubscribe(); }
    void Unsubscribe() {
        if (auto c = core_.lock(); c && id_) c->Remove(id_);
        id_ = 0;
    }
    // Keeps the handler subscribed for the life of the event.
    uint64_t Release() { return std::exchange(id_, 0); }
    bool active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The returned subscription ends the handler when it goes; call Release() on it to keep the handler.
    [[nodiscard]] Subscription Subscribe(Handler handler, const Object* owner = nullptr) {
        uint64_t id = core_->Add(std::move(handler), owner);
        return Subscription(core_, id);
    }
    // Subscribes for as long as the owner lives (or the event does, without an owner).
    uint64_t Add(Handler handler, const Object* owner = nullptr) { return core_->Add(std::move(handler), owner); }
    void Remove(uint64_t id) { core_->Remove(id); }
    void Clear() { core_->Clear(); }
    size_t Count() const { return core_->Count(); }

    void Raise(Args... args) const {
        std::shared_ptr<Core> keep = core_;
        keep->Deliver(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool hasOwner;
        std::weak_ptr<const int> owner;
        bool removed = false;
    };
    struct Core : detail::EventCore {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;

        uint64_t Add(Handler h, const Object* owner) {
            Slot s{nextId++, std::move(h), owner != nullptr, {}, false};
            if (owner) s.owner = owner->lifeToken();
            slots.push_back(std::move(s));
            return slots.back().id;
        }
        void Remove(uint64_t id) override {
            for (auto& s : slots)
                if (s.id == id && !s.removed) {
                    s.removed = true;
                    dirty = true;
                }
            Compact();
        }
        void Clear() {
            for (auto& s : slots) s.removed = true;
            dirty = true;
            Compact();
        }
        size_t Count() const {
            return static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) {
                return !s.removed && !(s.hasOwner && s.owner.expired());
            }));
        }
        void Compact() {
            if (depth > 0 || !dirty) return;
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.removed; }),
                        slots.end());
            dirty = false;
        }
        void Deliver(Args... args) {
            ++depth;
            size_t n = slots.size();
            for (size_t i = 0; i < n; ++i) {
                if (slots[i].removed) continue;
                if (slots[i].hasOwner && slots[i].owner.expired()) {
                    slots[i].removed = true;
                    dirty = true;
                    continue;
                }
                Handler h = slots[i].handler; // the slot vector may grow while it runs
                h(args...);
            }
            --depth;
            Compact();
        }
    };
    std::shared_ptr<Core> core_;
};

} // namespace Engine
