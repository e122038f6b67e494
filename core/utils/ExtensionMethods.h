#pragma once
// Small conversions on objects, transforms and layer masks.
#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace Game::ExtensionMethods {

template <class T> T* MyGetComponent(const Engine::SceneObject* g) {
    if (!g) return nullptr;
    T* c = g->GetComponent<T>();
    return c && !c->destroying() ? c : nullptr;
}

// Leaves t without children at once while the game runs (they are destroyed at the end of the frame);
// outside a running scene they are destroyed immediately.
void DestroyChildrens(Engine::Transform& t);

inline bool LayerInMask(uint32_t mask, int layer) {
    return (mask >> (static_cast<uint32_t>(layer) % 32u)) & 1u;
}

} // namespace Game::ExtensionMethods
