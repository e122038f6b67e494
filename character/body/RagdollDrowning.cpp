/*
 * Floats a body by its hips: after Init, each physics step applies a lift, limits the drift and
 * eases the height toward the water line, until the hero loses sight of it or OnDisable clears the
 * flag.
 */
#include "character/body/RagdollDrowning.h"

#include <algorithm>

#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace Game {

void RagdollDrowning::Init(Engine::Transform* hipsBone, float hight) {
    isInit = true;
    waterHight = hight;
    hips = hipsBone ? hipsBone->gameObject().GetComponent<Engine::Rigidbody>() : nullptr;
    if (Engine::Rigidbody* body = hips.get()) body->SetVelocity(Engine::Vector3(0.f));
}

void RagdollDrowning::OnPhysicsStep() {
    if (!isInit) return;
    PlayerManager* players = PlayerManager::Instance();
    if (players && !players->OnPlayerSignline(gameObject())) {
        // Out of the hero's sight: nobody misses it. An object the pool did not hand out stays.
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
        return;
    }
    Engine::Rigidbody* body = hips.get();
    if (!body) return;
    Engine::Transform& t = body->transform();
    const Engine::Vector3 p = t.position();
    // The lift grows with depth and changes sign at the surface: half a metre under gives 1100 *
    // 0.5 = 550 upward, half a metre above the same downward.
    body->AddForce(Engine::Math::Up * FloatingForсe * (waterHight - p.y), Engine::ForceMode::Force);
    Engine::Vector3 v = body->velocity();
    v.x = std::clamp(v.x, -ClampVelocity, ClampVelocity);
    v.z = std::clamp(v.z, -ClampVelocity, ClampVelocity);
    body->SetVelocity(v);
    Engine::Vector3 w = body->angularVelocity();
    w.y = 0.f;
    body->SetAngularVelocity(w);
    // Closes a deltaTime share of the remaining gap, 2 percent at 0.02.
    t.SetPosition(Engine::Math::Lerp(p, Engine::Vector3(p.x, waterHight, p.z), Engine::Time::deltaTime()));
}

} // namespace Game
