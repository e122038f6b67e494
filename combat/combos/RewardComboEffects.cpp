/*
 * Both rewards turn the multiplier into a capped share, apply it at once and keep nothing to undo,
 * so they need no stop step.
 */
#include "combat/combos/RewardComboEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/body/HitEntity.h"
#include "character/player/Player.h"
#include "combat/combos/StatComboEffects.h"
#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "progression/LevelManager.h"

namespace Game {

void HPRegenCombo::OnStart() { player = ComboHero(); }

// With the default values a multiplier of 4 gives a share of 0.2, or 20 points for a maximum of
// 100; from 10 upwards the share stays at 0.5. The hero is looked up again if OnStart did not find
// one.
void HPRegenCombo::StartEffect(const ComboInfo& comboInfo) {
    if (!player) player = ComboHero();
    Player* hero = player.get();
    if (!hero) return;
    const float share = std::min(MaxAdditionalHPRegen, PerKillHPRegen * static_cast<float>(comboInfo.ComboMultiplier));
    const float amount = share * hero->Health.Max;
    // Straight into the value, past the maximum: a regenerating stat brings it back on its next step.
    hero->Health.Current += amount;
    if (DebugLog) Engine::Log::Info("Combo heal " + std::to_string(amount), gameObject().name());
}

void ExperienceBurstCombo::OnStart() { player = ComboHero(); }

// Fractions are dropped: at the default 0.05 per kill, a multiplier of 3 and a victim worth 50
// give 7.5, so 7 points.
int ExperienceBurstCombo::BonusExperience(int comboMultiplier, float victimExperience) const {
    const float share = std::min(MaxAdditionalExpMult, PerKillExpMult * static_cast<float>(comboMultiplier));
    return static_cast<int>(std::trunc(share * victimExperience));
}

void ExperienceBurstCombo::StartEffect(const ComboInfo& comboInfo) {
    const HitEntity* victim = comboInfo.LastVictim.get();
    // The victim is held by reference and may be gone by now; then there is no bonus.
    if (!victim) return;
    const int experience = BonusExperience(comboInfo.ComboMultiplier, victim->ExperienceForAKill);
    if (LevelManager* levels = LevelManager::Instance()) levels->AddExperience(experience, false);
    if (DebugLog && GameManager::ShowDebugs)
        Engine::Log::Info("Combo experience " + std::to_string(experience), gameObject().name());
}

} // namespace Game
