#pragma once
// The hero's standing with one faction, and the fixed relation between two NPC factions: the rows of
// the faction table.
#include "character/body/Faction.h"
#include "character/factions/Relations.h"

namespace Game {

struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10.f;
    static constexpr float FriendlyRelationsTreshold = 10.f;
    // Standing points per wanted star.
    static constexpr float OneStarWeight = 2.f;

    Faction NpcFaction = Faction::NoneFaction;
    // Unbounded: crimes and rewards keep adding to it.
    float RelationValue = 0.f;

    Relations CurrentRelations() const {
        if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
        if (RelationValue >= FriendlyRelationsTreshold) return Relations::Friendly;
        return Relations::Neutral;
    }
    // Puts the value on the threshold of that relation (0 for neutral).
    void SetCurrentRelations(Relations relations) {
        switch (relations) {
        case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
        case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
        default: RelationValue = 0.f; break;
        }
    }
    void ChangeRelationValue(float value) { RelationValue += value; }

    template <class B> static void Describe(B& t) {
        t.Field("NpcFaction", &PlayerRelations::NpcFaction);
        t.Field("RelationValue", &PlayerRelations::RelationValue);
    }
};

// A pair applies both ways.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;

    bool Joins(Faction a, Faction b) const {
        return (FirstFaction == a && SecondFaction == b) || (FirstFaction == b && SecondFaction == a);
    }

    template <class B> static void Describe(B& t) {
        t.Field("FirstFaction", &NpcRelations::FirstFaction);
        t.Field("SecondFaction", &NpcRelations::SecondFaction);
        t.Field("TheirRelations", &NpcRelations::TheirRelations);
    }
};

} // namespace Game
