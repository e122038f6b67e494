/*
 * Takes a projectile from the pool, sets it up through its virtual Init and pushes it off, so each
 * subclass decides what a launch prepares. DeInit is hooked to the object's return, whoever gives
 * it back.
 */
#include "combat/Projectile.h"

#include "core/pool/PoolManager.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

namespace Game::Weapons {

Projectile* Projectile::Launch(Engine::SceneObject& prefab, Game::HitEntity* owner,
                               const Engine::Vector3& position, const Engine::Vector3& direction, float speed,
                               float curveRate, float damage, DamageType damageType, float defenceReduction,
                               const Engine::Vector3& carrierVelocity) {
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* object = pool.GetFromPool(prefab, position, Engine::Math::LookRotation(direction));
    Projectile* projectile = object->GetComponent<Projectile>();
    if (!projectile) return nullptr;
    // KeepTemplateValue stands in for the explosion damage, which Launch has no argument for.
    projectile->Init(owner, KeepTemplateValue, damage, damageType, defenceReduction);
    pool.AddBeforeReturnEvent(object, PoolEvent(projectile, [](Engine::SceneObject& returned) {
                                  if (auto* p = returned.GetComponent<Projectile>()) p->DeInit();
                              }));
    // Init is virtual and may move the object, so the pose is set again before the push.
    object->transform().SetPositionAndRotation(position, Engine::Math::LookRotation(direction));
    Engine::Rigidbody* body =
        projectile->RigidBody ? projectile->RigidBody.get() : object->GetComponent<Engine::Rigidbody>();
    // Direction (0, 0, 1) with curveRate 0.1 and speed 20 adds (0, 2, 20), and the carrier's
    // velocity goes on top unscaled. VelocityChange leaves mass out of it.
    if (body)
        body->AddForce((Engine::Math::Normalized(direction) + Engine::Math::Up * curveRate) * speed +
                           carrierVelocity,
                       Engine::ForceMode::VelocityChange);
    return projectile;
}

Game::HitEntity* Projectile::TouchedEntity(const Engine::Collision& collision) {
    return collision.collider ? collision.collider->GetComponent<Game::HitEntity>() : nullptr;
}

} // namespace Game::Weapons
