#pragma once
// Calls into the player manager that the test tools need but the manager may not offer yet: each call
// uses the manager's own operation once it has one.
#include "character/body/HitEntity.h"
#include "engine/scene/SceneObject.h"

namespace Game::Tools {

// The object NPCs attack for the hero; the hero itself until the manager can tell.
template <class M> HitEntity* PlayerAsTargetOf(M& manager) {
    if constexpr (requires { manager.PlayerAsTarget(); })
        return manager.PlayerAsTarget();
    else
        return manager.Player.get();
}

template <class M> void SwitchPlayerOf(M& manager, Engine::SceneObject* newPlayerPrefab) {
    if constexpr (requires { manager.SwitchPlayer(newPlayerPrefab); })
        manager.SwitchPlayer(newPlayerPrefab);
    else if constexpr (requires { manager.SwitchPlayer(*newPlayerPrefab); }) {
        if (newPlayerPrefab) manager.SwitchPlayer(*newPlayerPrefab);
    }
}

template <class M> void ResetPlayerOf(M& manager) {
    if constexpr (requires { manager.ResetPlayer(); }) manager.ResetPlayer();
}

} // namespace Game::Tools
