/*
 * Gates the base weapon's attack state behind a spin speed that grows with each state query and
 * decays in the physics step. Both sides share lastAttackTime, which decides when the decay may
 * begin.
 */
#include "combat/special/MinigunRangedWeapon.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Game::Weapons {

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    const float now = static_cast<float>(Engine::Time::time());
    LastGetStateTime = now;
    // Each query adds one frame's share of spin, so the caller has to keep asking. At the default
    // 10 and 1 per second that takes about ten seconds.
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += Engine::Time::deltaTime() * CrankingCounter;
        // The cooldown counts from the moment the barrels are at speed.
        lastAttackTime = now;
        return RangedAttackState::Idle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0.f;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    if (currentRotateSpeed <= 0.f) return;
    if (Engine::SceneObject* barrels = RotatedObject.get()) {
        Engine::Transform& t = barrels->transform();
        if (const Engine::SceneObject* axis = RotationAxisY.get())
            t.RotateAround(t.position(), axis->transform().up(), currentRotateSpeed);
        else
            t.Rotate({currentRotateSpeed, 0.f, 0.f}, false);
    }
    const float now = static_cast<float>(Engine::Time::time());
    // Spin-up keeps renewing lastAttackTime, which also holds off this slowdown. With an
    // AttackDelay of 0.5 it starts after 1.5 seconds.
    if (now - lastAttackTime > AttackDelay + 1.f)
        currentRotateSpeed = std::max(0.f, currentRotateSpeed - Engine::Time::deltaTime() * CrankingCounter);
}

} // namespace Game::Weapons
