#pragma once
// Answers how one faction regards another for every fight, alarm and spawn; keeps the hero's standing
// with each faction, turns crimes into a worse police standing (the wanted level) that cools down when
// the hero stays out of trouble, shows it on the HUD's two police sliders, and keeps the standings in
// the save profile. Relations between NPC factions are fixed table data.
#include <vector>

#include "character/factions/FactionReports.h"
#include "character/factions/PlayerRelations.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class HitEntity;

class FactionsManager : public Engine::Component, public IFactionReports {
    VANTAGE_COMPONENT("FactionsManager")
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    // Seconds after the last crime before the police standing cools.
    static constexpr float PolliceAttentionTime = 20.f;
    // Cooling per slow step.
    static constexpr float PoliceRelationWarmingValue = 0.5f;
    static constexpr float SlowUpdatePeriod = 1.f;
    static constexpr float CopRelationSliderMax = 5.f;
    static constexpr float CopRelationSubSliderMax = 10.f;

    // The hero's starting standing per faction.
    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    // The wanted stars.
    Engine::Ref<Engine::Slider> CopRelationSlider;
    // The police standing in points.
    Engine::Ref<Engine::Slider> CopRelationSubSlider;

    FactionsManager();
    ~FactionsManager() override;

    // Throws NotInitializedError ("FactionsManager is not initialized") before a manager exists.
    static FactionsManager& Instance();
    static bool InstanceExists() { return instance_ != nullptr; }

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction);
    // A pair missing from the table is neutral, and is added to it so.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    float GetPlayerRelationsValue(Faction faction);
    float GetPlayerRelationNormalized(Faction faction);
    // The hero's entry, appended at 0 when missing. Valid until the list next grows.
    PlayerRelations& FindPlayerRelations(Faction faction);

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    // Every faction the table makes friendly with rootFaction follows.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    void CommitedACrime() override;
    // Only the first attack on a victim counts, and only on victims whose faction the police protect.
    void PlayerAttackHuman(HitEntity* victim) override;

    void UpdateCopRelationSlider();

    void SavePlayerRelations();
    void LoadPlayerRelations();
    void LoadDefaultFactionsValues();
    // Part of clearing the player's progress.
    static void ClearPlayerRelations();

    const std::vector<PlayerRelations>& CurrentPlayerRelations() const { return playerRelationsList; }
    double LastCrimeTime() const { return lastCrimeTime; }
    bool IsCountedVictim(const HitEntity& victim) const;
    // Whole stars shown for a police standing: only a negative standing is wanted.
    static float WantedStars(float policeStanding);
    static float WantedPoints(float policeStanding);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("PlayerDefaultRelations", &FactionsManager::PlayerDefaultRelations);
        t.Field("NpcRelationsList", &FactionsManager::NpcRelationsList);
        t.Field("CopRelationSlider", &FactionsManager::CopRelationSlider);
        t.Field("CopRelationSubSlider", &FactionsManager::CopRelationSubSlider);
        t.Operation("SavePlayerRelations", &FactionsManager::SavePlayerRelations);
    }

private:
    static bool IsIgnoredToSave(Faction faction);
    void SlowUpdate();
    void ForgetVictim(Engine::SceneObject& returned);

    static inline FactionsManager* instance_ = nullptr;

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<Engine::Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc;
    double lastCrimeTime = 0.0;
};

} // namespace Game
