#pragma once
// Combo rewards that act once on each combo event that reaches them, and the buff that only shows.
#include "combat/combos/BaseComboEffect.h"
#include "engine/scene/Ref.h"

namespace Game {

class Player;

// An instant heal by a share of the hero's maximum health that grows with the multiplier.
class HPRegenCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("HPRegenCombo")
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    void OnStart() override;
    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& comboInfo) override;
    void StopEffect() override {}

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("PerKillHPRegen", &HPRegenCombo::PerKillHPRegen);
        t.Field("MaxAdditionalHPRegen", &HPRegenCombo::MaxAdditionalHPRegen);
    }

private:
    Engine::Ref<Player> player;
};

// Extra experience for the last victim, a share that grows with the multiplier.
class ExperienceBurstCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("ExperienceBurstCombo")
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1.f;

    void OnStart() override;
    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& comboInfo) override;
    void StopEffect() override {}

    // Whole experience points a combo of the multiplier adds for a victim worth the given experience.
    int BonusExperience(int comboMultiplier, float victimExperience) const;

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("PerKillExpMult", &ExperienceBurstCombo::PerKillExpMult);
        t.Field("MaxAdditionalExpMult", &ExperienceBurstCombo::MaxAdditionalExpMult);
    }

private:
    Engine::Ref<Player> player;
};

// Stacks, a duration and its visual effect: nothing more.
class EnrageCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("EnrageCombo")
public:
    template <class B> static void Describe(B& t) { DescribeComboEffect(t); }
};

} // namespace Game
