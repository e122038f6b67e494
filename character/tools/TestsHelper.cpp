/*
 * Works on one entity: a preset CurrentHitEntity is kept, otherwise the hero is looked up on
 * creation, and the damage and ragdoll operations throw when there is no target.
 */
#include "character/tools/TestsHelper.h"

#include <stdexcept>

#include "character/body/Human.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "progression/HelpfullAdsManager.h"

namespace Game::Tools {

void TestsHelper::OnCreate() {
    if (CurrentHitEntity) return;
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        CurrentHitEntity = interactions->Player();
}

void TestsHelper::SetDamage() {
    HitEntity* target = CurrentHitEntity.get();
    if (!target) throw std::runtime_error(kNoEntityForDamage);
    // Null stands where a projectile passes its owner, so the hit has no source.
    target->OnHit(DamageType::Instant, nullptr, dmg, Engine::Vector3{0.f}, Engine::Vector3{0.f}, 0.f, false);
}

void TestsHelper::ChangeOnRagdoll() {
    HitEntity* target = CurrentHitEntity.get();
    if (!target) throw std::runtime_error(kNoEntityForRagdoll);
    // The swap is called through Human, so a target of another class ends in kNotHuman.
    auto* human = dynamic_cast<Human*>(target);
    if (!human) throw std::runtime_error(kNotHuman);
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    if (HelpfullAdsManager* ads = HelpfullAdsManager::Instance()) ads->HelpTimerLength = 0.f;
}

} // namespace Game::Tools
