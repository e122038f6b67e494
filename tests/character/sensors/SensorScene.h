#pragma once
// Real physics scenes for the sensors: solid slabs, water trigger volumes with their origin on the
// surface, and a small kinematic probe that carries the sensor.
#include <string>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/support/Harness.h"

namespace SensorScene {

inline int WaterLayer() {
    return Engine::Layers::NameToLayer("Water");
}

// A solid slab whose top face is at topY.
inline Engine::SceneObject* Slab(Engine::Testing::World& w, const std::string& name, float topY,
                                 int layer = 0, float thickness = 0.2f) {
    Engine::SceneObject* o = w.Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(Engine::Vector3(0, topY - thickness / 2.f, 0));
    o->AddComponent<Engine::BoxCollider>()->size = Engine::Vector3(20, thickness, 20);
    return o;
}

// A water trigger volume centred at (x, surface, 0), reaching depth below its surface.
inline Engine::SceneObject* Volume(Engine::Testing::World& w, const std::string& name, float x, float surface,
                                   float width = 4.f, int layer = WaterLayer()) {
    Engine::SceneObject* o = w.Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(Engine::Vector3(x, surface, 0));
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->size = Engine::Vector3(width, 2.f * surface + 20.f, width);
    box->isTrigger = true;
    return o;
}

// A kinematic sphere probe at position carrying component T.
template <class T>
T* Probe(Engine::Testing::World& w, const Engine::Vector3& position, const std::string& name = "Probe") {
    Engine::SceneObject* o = w.Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
    o->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    return o->AddComponent<T>();
}

} // namespace SensorScene
