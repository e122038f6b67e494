/*
 * Reads the hero's speed each frame and turns it into the local depth of this object, then shakes
 * its roll and the depth of every line. A missing manager, hero or body, or an inactive body,
 * counts as speed zero and leaves the object at its resting depth.
 */
#include "combat/effects/SpeedEffect.h"

#include <algorithm>

#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Weapons {

float SpeedEffect::DepthForSpeed(float speed) const {
    const float range = velocityForMaxEffect - velocityForEnableEffect;
    // Also keeps the division below from a zero or negative range: the depth then jumps straight
    // to maxZPos above the enabling speed.
    if (speed <= velocityForEnableEffect || range <= 0.f) return speed > velocityForEnableEffect ? maxZPos : minZPos;
    // With the defaults, speed 12.5 gives t = 7.5 / 15 = 0.5 and a depth of -6.
    const float t = (std::clamp(speed, velocityForEnableEffect, velocityForMaxEffect) - velocityForEnableEffect) / range;
    return minZPos + (maxZPos - minZPos) * t;
}

void SpeedEffect::SetLocalDepth(Engine::Transform& t, float z) const {
    Engine::Vector3 p = t.localPosition();
    p.z = z;
    t.SetLocalPosition(p);
}

float SpeedEffect::Spread(float half) {
    // The distribution needs its lower bound first, so a negative setting is made positive.
    const float h = std::fabs(half);
    return std::uniform_real_distribution<float>(-h, h)(random_);
}

void SpeedEffect::OnFrame() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* hero = players ? players->Player.get() : nullptr;
    const Engine::Rigidbody* body = hero ? hero->rigidbody.get() : nullptr;
    const float speed = body && body->gameObject().activeInHierarchy() ? Engine::Math::Magnitude(body->velocity()) : 0.f;
    if (speed <= velocityForEnableEffect) {
        SetLocalDepth(transform(), minZPos);
        return;
    }
    SetLocalDepth(transform(), DepthForSpeed(speed));
    transform().SetRotation(Engine::Math::Euler(0.f, 0.f, Spread(deltaRot)));
    // Each offset starts from lineLocalZPos, not the present depth, so the shaking never adds up;
    // the defaults keep it between 9.5 and 10.5.
    for (const auto& line : lines)
        if (Engine::SceneObject* o = line.get()) SetLocalDepth(o->transform(), lineLocalZPos + Spread(deltaZ));
}

} // namespace Game::Weapons
