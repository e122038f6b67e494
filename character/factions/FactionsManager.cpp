/*
 * Keeps two tables, the player's numeric standing with each faction and the fixed-level relations
 * between pairs of NPC factions, and answers who is hostile to whom from them. Crimes lower the
 * standing with the police and with the factions friendly to them, and a slow periodic update
 * raises it again once no crime has happened for a while. Changes to the police standing are
 * mirrored on the wanted sliders. Standings are loaded from the profile on creation, with defaults
 * filling the gaps, and are written back only when saving is called.
 */
#include "character/factions/FactionsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "character/body/HitEntity.h"
#include "core/NotInitializedError.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Checks the range alone, so it relies on NoneFaction being the lowest value and Transformer the
// highest.
bool IsFaction(int32_t value) {
    return value >= static_cast<int32_t>(Faction::NoneFaction) && value <= static_cast<int32_t>(Faction::Transformer);
}

} // namespace

FactionsManager::FactionsManager() : slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

FactionsManager::~FactionsManager() {
    // Cleared only if it points here, so a second manager going away does not unregister the
    // first.
    if (instance_ == this) instance_ = nullptr;
    IFactionReports::ClearInstance(this);
}

FactionsManager& FactionsManager::Instance() {
    if (!instance_) throw NotInitializedError("FactionsManager");
    return *instance_;
}

void FactionsManager::OnCreate() {
    // The first manager created stays the instance; a later one does not replace it.
    if (!instance_) instance_ = this;
    // Vehicles report crimes and attacks through the reports interface.
    if (!IFactionReports::Instance()) IFactionReports::SetInstance(this);
    if (Engine::Slider* sub = CopRelationSubSlider.get()) {
        sub->maxValue = CopRelationSubSliderMax;
        sub->SetValue(0.f);
    }
    if (Engine::Slider* stars = CopRelationSlider.get()) {
        stars->maxValue = CopRelationSliderMax;
        stars->SetValue(0.f);
    }
    // Saved standings go first: loading them clears the list, and the defaults are then added just
    // for factions still absent. In the reverse order a saved profile would wipe the defaults.
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

void FactionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void FactionsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    IFactionReports::ClearInstance(this);
}

// --- relations ------------------------------------------------------------------------------------------

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // The order of the tests matters. NoneFaction comes before the equality test, so two bodies
    // without a faction are Neutral, not Friendly. Equality comes before the player tests, so the
    // player is Friendly to himself and no standing is looked up for him.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) {
    return FindPlayerRelations(faction).CurrentRelations();
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const NpcRelations& pair : NpcRelationsList)
        if (pair.Joins(firstFac, secondFac)) return pair.TheirRelations;
    // An unknown pair is stored as Neutral, so a mere query can lengthen the list and invalidate
    // references and iterators into it.
    NpcRelationsList.push_back({firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) {
    return FindPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    // A standing equal to the friendly threshold gives 1, half of it 0.5; a negative standing
    // gives a negative result, and nothing is clamped here.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    for (PlayerRelations& r : playerRelationsList)
        if (r.NpcFaction == faction) return r;
    // A faction asked for the first time gets standing 0. The append may move the list, so a
    // returned reference must not be kept across another lookup.
    playerRelationsList.push_back({faction, 0.f});
    return playerRelationsList.back();
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    FindPlayerRelations(faction).ChangeRelationValue(value);
    // The sliders show the police standing alone, so other factions need no refresh.
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    FindPlayerRelations(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    // By index: a pair the change looks up must not invalidate the walk.
    for (size_t i = 0; i < NpcRelationsList.size(); ++i) {
        const NpcRelations pair = NpcRelationsList[i];
        // Pairs of a faction with itself are skipped, so the root's own standing is not changed
        // here; callers change it separately.
        if (pair.TheirRelations != Relations::Friendly || pair.FirstFaction == pair.SecondFaction) continue;
        if (pair.FirstFaction != rootFaction && pair.SecondFaction != rootFaction) continue;
        // Takes the side that is not the root: for root Police, a Friendly pair of Civilian and
        // Police changes the standing with Civilian, whichever of the two comes first.
        const Faction other = pair.FirstFaction == rootFaction ? pair.SecondFaction : pair.FirstFaction;
        if (other != Faction::NoneFaction) ChangePlayerRelations(other, amount);
    }
}

// The same walk as for an amount, but each friendly faction is set to the given level instead of
// being shifted.
void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    for (size_t i = 0; i < NpcRelationsList.size(); ++i) {
        const NpcRelations pair = NpcRelationsList[i];
        if (pair.TheirRelations != Relations::Friendly || pair.FirstFaction == pair.SecondFaction) continue;
        if (pair.FirstFaction != rootFaction && pair.SecondFaction != rootFaction) continue;
        const Faction other = pair.FirstFaction == rootFaction ? pair.SecondFaction : pair.FirstFaction;
        if (other != Faction::NoneFaction) ChangePlayerRelations(other, newRelations);
    }
}

// --- crimes and cooling -----------------------------------------------------------------------------------

void FactionsManager::CommitedACrime() {
    // Once the police are Hostile, further crimes lower nothing more, neither for them nor for
    // their friends.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.f);
    }
    // Renewed even when the standing did not change, so every crime restarts the wait before
    // SlowUpdate begins to forgive.
    lastCrimeTime = Engine::Time::time();
}

bool FactionsManager::IsCountedVictim(const HitEntity& victim) const {
    return std::any_of(victimsList.begin(), victimsList.end(),
                       [&](const Engine::Ref<HitEntity>& v) { return v.get() == &victim; });
}

void FactionsManager::PlayerAttackHuman(HitEntity* victim) {
    // Each victim counts once while listed; further hits on the same one neither lower the
    // standing nor renew the crime time.
    if (!victim || IsCountedVictim(*victim)) return;
    // Asks the pair table directly, without the same-faction shortcut of GetRelations, so a victim
    // of the Police faction counts only if the table holds a Friendly pair of Police with itself.
    if (GetNpcRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    // Entries of destroyed victims go first, so the list stays as long as the living ones.
    std::erase_if(victimsList, [](const Engine::Ref<HitEntity>& v) { return !v; });
    victimsList.emplace_back(victim);
    CommitedACrime();
    if (PoolManager::InstanceExists()) {
        // The callback may run after this manager is gone, so it holds a Ref and tests it instead
        // of using a bare pointer.
        Engine::Ref<FactionsManager> self(this);
        PoolManager::Instance().AddBeforeReturnEvent(
            &victim->gameObject(), PoolEvent(this, [self](Engine::SceneObject& returned) {
                if (FactionsManager* manager = self.get()) manager->ForgetVictim(returned);
            }));
    }
}

void FactionsManager::ForgetVictim(Engine::SceneObject& returned) {
    std::erase_if(victimsList, [&](const Engine::Ref<HitEntity>& v) {
        // The pool can hand the same object out again for another character. Dropping its entry on
        // return lets an attack on that character count as a new crime.
        return !v || &v->gameObject() == &returned;
    });
}

void FactionsManager::SlowUpdate() {
    // Cooling waits until more than PolliceAttentionTime has passed since the last crime, then
    // adds one portion per slow update while the police standing is below zero.
    if (Engine::Time::time() - lastCrimeTime <= PolliceAttentionTime) return;
    if (GetPlayerRelationsValue(Faction::Police) >= 0.f) return;
    ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
    // The friends' share hangs on the police standing alone: they gain in the same updates as the
    // police, whatever their own value is.
    ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
}

// --- display ----------------------------------------------------------------------------------------------

float FactionsManager::WantedPoints(float policeStanding) {
    // Flips the sign and cuts at zero: a standing of -3 gives 3 points, a standing of 2 gives 0.
    return std::max(0.f, -policeStanding);
}

float FactionsManager::WantedStars(float policeStanding) {
    // Rounds down to whole stars, so points worth two and a half times OneStarWeight show 2.
    return std::floor(WantedPoints(policeStanding) / PlayerRelations::OneStarWeight);
}

void FactionsManager::UpdateCopRelationSlider() {
    // A positive standing (a quest reward) is no wanted level and shows nothing.
    const float standing = GetPlayerRelationsValue(Faction::Police);
    if (Engine::Slider* sub = CopRelationSubSlider.get()) sub->SetValue(WantedPoints(standing));
    if (Engine::Slider* stars = CopRelationSlider.get()) stars->SetValue(WantedStars(standing));
}

// --- persistence ------------------------------------------------------------------------------------------

bool FactionsManager::IsIgnoredToSave(Faction faction) {
    // Tested both on saving and on loading, so these two start from their defaults after each load
    // even if the stored arrays name them.
    return faction == Faction::Police || faction == Faction::Civilian;
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int32_t>(PlayerRelationsFactionsArrayName);
    // With nothing stored it returns before the list is cleared, leaving what is already there.
    if (!factions || factions->empty()) return;
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    // A missing array of values counts as length 0, so no pair is read and the defaults fill in.
    const size_t valueCount = values ? values->size() : 0;
    // A damaged profile may hold arrays of different lengths: the pairs both hold are read, and the
    // factions left over take their defaults.
    const size_t count = std::min(factions->size(), valueCount);
    if (valueCount != factions->size())
        Engine::Log::Error(std::string(PlayerRelationsValuesArrayName) + " holds " + std::to_string(valueCount) +
                           " standings for " + std::to_string(factions->size()) + " factions in " +
                           PlayerRelationsFactionsArrayName + "; the pairs both hold are read, the rest start from "
                           "their defaults");
    playerRelationsList.clear();
    for (size_t i = 0; i < count; ++i) {
        const int32_t number = (*factions)[i];
        const float value = (*values)[i];
        // The stored number is tested before the cast, so no value outside the enum's range enters
        // the list.
        if (!IsFaction(number)) {
            Engine::Log::Error(std::string(PlayerRelationsFactionsArrayName) + std::to_string(i) + ": " +
                               std::to_string(number) + " is not a faction; that standing is skipped");
            continue;
        }
        // A NaN would survive every later addition and fail every comparison with a threshold, so
        // it is stopped here, as are infinities.
        if (!std::isfinite(value)) {
            Engine::Log::Error(std::string(PlayerRelationsValuesArrayName) + std::to_string(i) +
                               ": the standing is not a number; the faction starts from its default");
            continue;
        }
        const Faction faction = static_cast<Faction>(number);
        if (IsIgnoredToSave(faction)) continue;
        const bool known = std::any_of(playerRelationsList.begin(), playerRelationsList.end(),
                                       [&](const PlayerRelations& r) { return r.NpcFaction == faction; });
        // If a faction is stored twice, the first accepted entry wins.
        if (!known) playerRelationsList.push_back({faction, value});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    for (const PlayerRelations& def : PlayerDefaultRelations) {
        const bool known = std::any_of(playerRelationsList.begin(), playerRelationsList.end(),
                                       [&](const PlayerRelations& r) { return r.NpcFaction == def.NpcFaction; });
        // Adds only absent factions, so a loaded standing is never overwritten by a default.
        if (!known) playerRelationsList.push_back(def);
    }
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int32_t> factions;
    std::vector<float> values;
    for (const PlayerRelations& r : playerRelationsList) {
        if (IsIgnoredToSave(r.NpcFaction)) continue;
        // Both arrays grow together: index i in each belongs to the same faction, which is how
        // loading pairs them again.
        factions.push_back(static_cast<int32_t>(r.NpcFaction));
        values.push_back(r.RelationValue);
    }
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

// Erases the stored arrays only; the standings in memory stay in force, and a later save writes
// them again.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

} // namespace Game
