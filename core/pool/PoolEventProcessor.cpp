#include "core/pool/PoolEventProcessor.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const Engine::SceneObject& object, PoolEvent poolEvent) {
    auto& list = beforeReturnToPoolEvent_[object.instanceId()];
    for (const PoolEvent& e : list)
        if (e == poolEvent) return;
    list.push_back(std::move(poolEvent));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Engine::SceneObject& object) {
    auto it = beforeReturnToPoolEvent_.find(object.instanceId());
    if (it == beforeReturnToPoolEvent_.end() || it->second.empty()) return;

    // Run over a snapshot: a callback may register another for this object (or return another pooled
    // object, which re-enters here), and the live list must not shift under the loop.
    std::vector<PoolEvent> snapshot;
    snapshot.swap(it->second);
    for (size_t i = snapshot.size(); i-- > 0;) {
        const PoolEvent& e = snapshot[i];
        if (!e) continue;
        try {
            e(object);
        } catch (const std::exception& ex) {
            Engine::Log::Error(std::string(ex.what()) + "\n" + typeid(ex).name(), object.name());
        } catch (...) {
            Engine::Log::Error("unknown error\n", object.name());
        }
    }
    // The map may have rehashed during the run; give the list its room back when nothing new came in.
    auto& list = beforeReturnToPoolEvent_[object.instanceId()];
    if (list.empty()) {
        snapshot.clear();
        list.swap(snapshot);
    }
}

size_t PoolEventProcessor::CountFor(const Engine::SceneObject& object) const {
    auto it = beforeReturnToPoolEvent_.find(object.instanceId());
    return it == beforeReturnToPoolEvent_.end() ? 0 : it->second.size();
}

} // namespace Game
