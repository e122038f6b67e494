#pragma once
// Calls the player manager makes into the hero's parts: into the weapons, and into operations known by
// name.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::PlayerParts {

template <class T> T* PointerOf(const Engine::Ref<T>& ref) { return ref.get(); }
template <class T> T* PointerOf(T* pointer) { return pointer; }

// The weapon in hand drops its muzzle effects before its model goes.
template <class W> void ResetWeaponEffects(W& weapons) {
    if (auto* weapon = PointerOf(weapons.CurrentWeapon)) weapon->ResetVisualEffects();
}

// A named operation of one component, as scene data would call it.
inline bool CallOperation(Engine::Component& component, std::string_view name) {
    const Engine::ComponentType& type = component.type();
    const Engine::OperationInfo* op = type.FindOperation(name);
    if (!op) return false;
    op->call(type.Self(&component), {});
    return true;
}

} // namespace Game::PlayerParts
