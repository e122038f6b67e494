#pragma once
// The hero's stat store: the stamina and the upgrade values every other stat is read from. A plain
// record owned by its hero; the first one initialised is the instance others reach.
#include <algorithm>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "progression/CharacterStat.h"
#include "progression/StatsList.h"

namespace Game {

// One stat's value at each upgrade step, and the step reached.
struct StatsMas {
    StatsList Stat = StatsList::none;
    std::vector<float> Values;
    int SpentPoints = 0;

    template <class B> static void Describe(B& t) {
        t.Field("Stat", &StatsMas::Stat);
        t.Field("Values", &StatsMas::Values);
        t.Field("SpentPoints", &StatsMas::SpentPoints);
    }
};

class StatsManager {
public:
    int TimeForFullStaminaRegeneration = 60;
    CharacterStat stamina{"Stamina", 100.f, 0.f};
    std::vector<StatsMas> upgradeValues;

    ~StatsManager() {
        if (instance_ == this) instance_ = nullptr;
    }

    static StatsManager* Instance() { return instance_; }

    void Init() {
        if (!instance_) instance_ = this;
        UpdateStats(true);
    }

    void UpdateStats(bool resetCurrent) {
        const float s = GetPlayerStat(StatsList::Stamina);
        stamina.Setup(resetCurrent ? s : stamina.Current, s);
        stamina.RegenPerSecond =
            TimeForFullStaminaRegeneration > 0 ? s / static_cast<float>(TimeForFullStaminaRegeneration) : 0.f;
    }

    // The value at the step reached, the last step's when beyond; 0 for a stat not listed.
    float GetPlayerStat(StatsList stat) const {
        for (const StatsMas& entry : upgradeValues)
            if (entry.Stat == stat && !entry.Values.empty()) {
                const int last = static_cast<int>(entry.Values.size()) - 1;
                return entry.Values[static_cast<size_t>(std::clamp(entry.SpentPoints, 0, last))];
            }
        return 0.f;
    }

    template <class B> static void Describe(B& t) {
        t.Field("TimeForFullStaminaRegeneration", &StatsManager::TimeForFullStaminaRegeneration);
        t.Field("stamina", &StatsManager::stamina);
        t.Field("upgradeValues", &StatsManager::upgradeValues);
    }

private:
    static inline StatsManager* instance_ = nullptr;
};

} // namespace Game

// Stats are authored by name.
VANTAGE_ENUM_NAMES(Game::StatsList, {Game::StatsList::none, "none"}, {Game::StatsList::Health, "Health"}, {Game::StatsList::HealthRegeneration, "HealthRegeneration"}, {Game::StatsList::Stamina, "Stamina"}, {Game::StatsList::StaminaRegeneration, "StaminaRegeneration"}, {Game::StatsList::DrivingMaxSpeed, "DrivingMaxSpeed"}, {Game::StatsList::CarAcceleration, "CarAcceleration"}, {Game::StatsList::MeleeWeaponDamage, "MeleeWeaponDamage"}, {Game::StatsList::MeleeWeaponAttackSpeed, "MeleeWeaponAttackSpeed"}, {Game::StatsList::ScatterBullets, "ScatterBullets"}, {Game::StatsList::SpecialWeaponDamage, "SpecialWeaponDamage"}, {Game::StatsList::SpecialWeaponStaminaCost, "SpecialWeaponStaminaCost"}, {Game::StatsList::SuperFlySpeedMult, "SuperFlySpeedMult"}, {Game::StatsList::SuperFlySprintStaminaCost, "SuperFlySprintStaminaCost"}, {Game::StatsList::ExplosionDamageMult, "ExplosionDamageMult"}, {Game::StatsList::ExplosionForceMult, "ExplosionForceMult"}, {Game::StatsList::BulletsDefence, "BulletsDefence"}, {Game::StatsList::EnergyDefence, "EnergyDefence"}, {Game::StatsList::ExplosionsDefence, "ExplosionsDefence"}, {Game::StatsList::SpecialStat1, "SpecialStat1"}, {Game::StatsList::SpecialStat2, "SpecialStat2"}, {Game::StatsList::SpecialStat3, "SpecialStat3"}, {Game::StatsList::CarHealth, "CarHealth"})
