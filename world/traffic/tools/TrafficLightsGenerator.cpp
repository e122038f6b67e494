/*
 * Fills one named container with light groups in two ways: from the link counts of road nodes, or
 * from the placed objects that bear WorkpieceName. Both start with InitTrafficLightsContainer,
 * which empties or makes the container and stores it in trafficLightsContainer; the spawning
 * methods read it there and do nothing without it. Each run therefore replaces the groups of the
 * run before, whichever way made them.
 */
#include "world/traffic/tools/TrafficLightsGenerator.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "world/traffic/Node.h"
#include "world/traffic/TrafficLight.h"

namespace Game::Traffic {
namespace {

// Tests strict ancestors only: an object isn't below itself, which is why the caller compares with
// the container separately.
bool IsBelow(const Engine::SceneObject& o, const Engine::SceneObject* ancestor) {
    for (const Engine::Transform* t = o.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// Visits parents before children, in hierarchy order. The stack takes the last one out first, so
// roots and children are pushed in reverse.
void ForEachObject(Engine::Scene& scene, const std::function<void(Engine::SceneObject&)>& visit) {
    std::vector<Engine::Transform*> stack;
    for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it)
        stack.push_back(&(*it)->transform());
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        // Leaves out the whole subtree, as its children are never pushed.
        if (t->gameObject().destroying()) continue;
        visit(t->gameObject());
        const auto& children = t->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
}

// Depth first: a match deep under the first child wins over the second child itself. The root's
// own name isn't tested.
Engine::SceneObject* FindChildNamed(Engine::SceneObject& root, const std::string& name) {
    for (Engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (Engine::SceneObject* deeper = FindChildNamed(child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

} // namespace

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    // Checked before the container is emptied, so a missing reference leaves the earlier groups in
    // place.
    if (!VehicleNodesContainer) throw std::runtime_error("Vehicle nodes container not found!");
    InitTrafficLightsContainer();
    SpawnTrafficLightsPacks();
}

void TrafficLightsGenerator::InitTrafficLightsContainer() {
    Engine::Scene& s = scene();
    Engine::SceneObject* container = s.Find(TrafficLightsContainerName);
    if (container) {
        // Ends only because immediate destruction takes the child out of the list at once; a
        // deferred one would keep the loop on the same first child.
        while (container->transform().childCount() > 0)
            s.DestroyImmediate(&container->transform().children().front()->gameObject());
    } else {
        container = s.CreateObject(TrafficLightsContainerName);
    }
    trafficLightsContainer = container;
}

void TrafficLightsGenerator::SpawnTrafficLightsPacks() {
    Engine::SceneObject* container = trafficLightsContainer.get();
    Engine::SceneObject* nodes = VehicleNodesContainer.get();
    if (!container || !nodes) return;
    bool reported = false;
    for (Node* node : nodes->GetComponentsInChildren<Node>()) {
        // Two links are a plain stretch of road and one is a dead end; neither is a crossing.
        if (node->NodeLinks.size() <= 2) continue;
        const Engine::Ref<Engine::SceneObject>& pack =
            node->NodeLinks.size() == 3 ? TripleTrafficLights : FourthTrafficLights;
        if (!pack) {
            if (!reported)
                Engine::Log::Error(
                    std::string("TrafficLightsGenerator: ") +
                        (node->NodeLinks.size() == 3 ? "TripleTrafficLights" : "FourthTrafficLights") +
                        " is not set; crossings of that kind get no lights",
                    gameObject().name());
            reported = true;
            continue;
        }
        Engine::SceneObject* copy = Engine::Instantiate(scene(), *pack, node->transform().position(),
                                                        Engine::Math::Identity(), &container->transform());
        copy->SetName(node->gameObject().name() + "_" + copy->name());
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    InitTrafficLightsContainer();
    SpawnTrafficLightsWorkpieces();
}

void TrafficLightsGenerator::SpawnTrafficLightsWorkpieces() {
    Engine::SceneObject* container = trafficLightsContainer.get();
    if (!container || !ConfigurateWorkpiecePrefab || WorkpieceName.empty()) return;
    // Gathered before anything is spawned, since the copies can hold children with the same name
    // and would otherwise join the walk.
    std::vector<Engine::SceneObject*> workpieces;
    ForEachObject(scene(), [&](Engine::SceneObject& o) {
        if (o.name() == WorkpieceName && &o != container && !IsBelow(o, container)) workpieces.push_back(&o);
    });
    // Neighbours in hierarchy order alternate: the first group gets false, the second true, the
    // third false. The order of the workpieces in the scene thus decides which groups run in step.
    bool redFirst = false;
    for (Engine::SceneObject* workpiece : workpieces) {
        Engine::SceneObject* copy =
            Engine::Instantiate(scene(), *ConfigurateWorkpiecePrefab, workpiece->transform().position(),
                                workpiece->transform().rotation(), &container->transform());
        if (TrafficLight* light = copy->GetComponentInChildren<TrafficLight>(true))
            light->RedFirst = redFirst;
        redFirst = !redFirst;
        // The group keeps its shape: moved so that its own workpiece child takes the workpiece's pose.
        if (Engine::SceneObject* anchor = FindChildNamed(*copy, WorkpieceName)) {
            Engine::Transform& c = copy->transform();
            // The child's pose relative to the group is undone from the workpiece's pose. Without
            // rotation or scale, a child 2 along x inside the group and a workpiece at x = 10 put
            // the group at x = 8, so the child lands on 10.
            const Engine::Quaternion localRot =
                Engine::Math::Inverse(c.rotation()) * anchor->transform().rotation();
            const Engine::Vector3 localPos = c.InverseTransformPoint(anchor->transform().position());
            const Engine::Quaternion rot =
                workpiece->transform().rotation() * Engine::Math::Inverse(localRot);
            c.SetPositionAndRotation(workpiece->transform().position() - rot * localPos, rot);
        }
        // Switched off rather than destroyed, so a later run can still find it by name and read
        // its pose.
        workpiece->SetActive(false);
    }
}

// Only the empty references go. The entries themselves stay, even with no objects left, because an
// entry's position stands for its colour.
void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (TrafficLight* light : scene().FindObjectsOfType<TrafficLight>(true))
        for (LightObjects& entry : light->LightAndObjects)
            entry.Objects.erase(std::remove_if(entry.Objects.begin(), entry.Objects.end(),
                                               [](const Engine::Ref<Engine::SceneObject>& o) { return !o; }),
                                entry.Objects.end());
}

} // namespace Game::Traffic
