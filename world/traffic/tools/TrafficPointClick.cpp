/*
 * Keeps the placed node objects as a stack in tmpArray, where CtrlZ and ClearLastLinks work on the
 * newest one that still exists. One tool at a time is registered as the instance, and only that
 * one unregisters itself.
 */
#include "world/traffic/tools/TrafficPointClick.h"

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Game::Traffic {

TrafficPointClick::~TrafficPointClick() {
    if (instance == this) instance = nullptr;
}

TrafficPointClick* TrafficPointClick::Instance() {
    if (instance) return instance;
    // A tool found this way isn't registered, so the search is repeated on each call until an
    // OnCreate registers one.
    if (Engine::Runtime* rt = Engine::Runtime::Current())
        if (TrafficPointClick* found = rt->scene().FindObjectOfType<TrafficPointClick>()) return found;
    Engine::Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return nullptr;
}

void TrafficPointClick::OnCreate() {
    if (!instance) instance = this;
}

void TrafficPointClick::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TrafficPointClick::CtrlZ() {
    // Entries whose object is already gone count for nothing.
    while (!tmpArray.empty() && !tmpArray.back())
        tmpArray.pop_back();
    if (tmpArray.empty()) return;
    Engine::SceneObject* last = tmpArray.back().get();
    tmpArray.pop_back();
    last->scene().DestroyImmediate(last);
    while (!tmpArray.empty() && !tmpArray.back())
        tmpArray.pop_back();
    if (tmpArray.empty()) return;
    Engine::SceneObject* now = tmpArray.back().get();
    const Engine::Transform* parent = now->transform().parent();
    const std::string parentName = parent ? parent->gameObject().name() : std::string();
    // The parent's name tells which kind of node is now last; the reference for the other kind is
    // left alone.
    if (parentName == "VehicleNodes") CarsNode = now->GetComponent<Node>();
    if (parentName == "PedestrianNodes") PedestrainNode = now->GetComponent<Node>();
}

// The node stays placed and remembered; links from other nodes to it aren't touched.
void TrafficPointClick::ClearLastLinks() {
    while (!tmpArray.empty() && !tmpArray.back())
        tmpArray.pop_back();
    if (tmpArray.empty()) return;
    if (Node* node = tmpArray.back()->GetComponent<Node>()) node->NodeLinks.clear();
}

} // namespace Game::Traffic
