/*
 * Readies a car model for use and resets it afterwards. Init hands its renderers to the player's
 * last drivable vehicle to be coloured, and DeInit copies the prefab's transforms over the
 * animator's.
 */
#include "vehicles/CarSpecific.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "core/pool/PoolManager.h"
#include "core/utils/GameUtils.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void CarSpecific::Init() {
    if (m_Renderers.empty()) return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    // With no manager, or a last vehicle that lacks the component, the renderers keep the look
    // they have.
    Engine::SceneObject* last = interactions ? interactions->LastDrivableVehicle.get() : nullptr;
    if (auto* vehicle = last ? last->GetComponent<DrivableVehicle>() : nullptr)
        vehicle->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit() {
    // The untouched pose is read from the prefab, which is looked up through the pool, so both the
    // pool and an animator are needed here.
    if (!PoolManager::InstanceExists() || !CarAnimator) return;
    Engine::SceneObject* prefab = PoolManager::Instance().PrefabOf(&gameObject());
    const CarSpecific* original = prefab ? prefab->GetComponent<CarSpecific>() : nullptr;
    const Engine::Animator* originalAnimator = original ? original->CarAnimator.get() : nullptr;
    // Doors an animation left open are closed for the next user.
    if (originalAnimator) GameUtils::CopyTransforms(originalAnimator->transform(), CarAnimator->transform());
}

} // namespace Game::Vehicle
