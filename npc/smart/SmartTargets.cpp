/*
 * Stateless helpers that sort damageable entities by their runtime type, pick the point on a path
 * to steer at, and leave a pickup where an NPC falls. The type tests rest on dynamic_cast, so a
 * null entity yields false or null and callers need not test first.
 */
#include "npc/smart/SmartTargets.h"

#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/Player.h"
#include "core/utils/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseStatusNPC.h"
#include "npc/DriverStatus.h"
#include "npc/smart/SmartHumanoidWeaponController.h"
#include "progression/PickupDropper.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game::SmartTargets {

namespace {

// Horizontal distance within which a corner counts as reached.
constexpr float kCornerReached = 0.5f;

bool IsVehicleStatus(const HitEntity* entity) {
    return dynamic_cast<const Vehicle::IVehicleDriverSource*>(entity) != nullptr;
}

} // namespace

bool IsDriverSeat(const HitEntity* entity) {
    return dynamic_cast<const DriverStatus*>(entity) != nullptr;
}

bool IsHeroSeat(const HitEntity* entity) {
    const auto* seat = dynamic_cast<const DriverStatus*>(entity);
    return seat && seat->IsPlayer();
}

// Follows the ragdoll to its wake-up component and from there to the entity it came from; a
// missing link gives false.
bool IsHeroRagdoll(const HitEntity* entity) {
    const auto* ragdoll = dynamic_cast<const RagdollStatus*>(entity);
    const RagdollWakeUper* wakeUper = ragdoll ? ragdoll->wakeUper.get() : nullptr;
    return wakeUper && dynamic_cast<const Player*>(wakeUper->OriginHitEntity()) != nullptr;
}

bool IsVehicleOrSeat(const HitEntity* entity) {
    return IsDriverSeat(entity) || IsVehicleStatus(entity);
}

HitEntity* ArmouredVehicleOf(HitEntity* entity) {
    const auto* seat = dynamic_cast<const DriverStatus*>(entity);
    if (!seat || !seat->InArmoredVehicle()) return nullptr;
    // Climbs from the seat's parent towards the root, so the nearest enclosing vehicle is
    // returned.
    for (Engine::Transform* t = seat->transform().parent(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* status = dynamic_cast<HitEntity*>(component.get()); status && IsVehicleStatus(status))
                return status;
    return nullptr;
}

Engine::Vector3 SteeringTarget(const Engine::NavMeshPath& path, const Engine::Vector3& from) {
    if (path.corners.empty()) return from;
    for (const Engine::Vector3& corner : path.corners) {
        Engine::Vector3 flat = corner - from;
        // Height is ignored, so a corner just above or below still counts as reached. From the
        // origin, corners (0,0,0), (0.3,0,0.2) and (4,0,0) give the third, since 0.36 is within
        // 0.5.
        flat.y = 0.f;
        if (Engine::Math::SqrMagnitude(flat) > kCornerReached * kCornerReached) return corner;
    }
    // With each corner reached, the last one remains the goal.
    return path.corners.back();
}

void DropGun(const BaseStatusNPC& status, const Engine::Transform& root, const SmartHumanoidWeaponController* weapons) {
    IPickupDropper* pickups = IPickupDropper::Instance();
    if (!pickups) return;
    // One unit to the left of the root, not on the body itself.
    const Engine::Vector3 at = root.position() - root.right();
    const GameManager* game = GameManager::Instance();
    // Without a game manager the ordinary rules apply.
    const bool transformersGame = game && game->IsTransformersGame;
    if (status.isTransformer && transformersGame) {
        pickups->GenerateEnergyOnPoint(at);
        return;
    }
    // An NPC that is not a transformer leaves nothing in the transformers game; elsewhere, bullets
    // drop just for a ranged weapon in hand.
    if (!transformersGame && weapons && weapons->CurrentArchetype() == Weapons::WeaponArchetype::Ranged)
        pickups->GenerateBulletsOnPoint(at, weapons->CurrentAmmoType());
}

} // namespace Game::SmartTargets
