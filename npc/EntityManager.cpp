/*
 * Moves entities between a living and a killed list as they register and die, and answers
 * searches, clean-ups and alarms from the living one. OverallAlarm picks its listeners through
 * FindAllClosestNPCs and keeps one cooldown entry per disturber, which the pool clears through
 * ForgetCaller. The handles are weak, so each walk has to expect entries that have become null.
 * Loops whose calls may change a list or start another query run over a copy.
 */
#include "npc/EntityManager.h"

#include <algorithm>
#include <cmath>

#include "character/body/HitEntity.h"
#include "character/body/Human.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "character/player/PlayerManager.h"
#include "engine/time/Clock.h"
#include "progression/LevelManager.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

namespace {

using Entities = std::vector<Engine::Ref<HitEntity>>;

bool Holds(const Entities& list, const HitEntity& entity) {
    return std::any_of(list.begin(), list.end(), [&](const Engine::Ref<HitEntity>& e) { return e.get() == &entity; });
}

// Destroyed entries go with every change, so the lists only ever hold what still exists.
void Add(Entities& list, HitEntity& entity) {
    std::erase_if(list, [](const Engine::Ref<HitEntity>& e) { return !e; });
    // A second registration of the same entity changes nothing, so callers need not check first.
    if (!Holds(list, entity)) list.emplace_back(&entity);
}

void Remove(Entities& list, const HitEntity& entity) {
    std::erase_if(list, [&](const Engine::Ref<HitEntity>& e) { return !e || e.get() == &entity; });
}

// Runs on the ragdoll's own status, so it goes with the ragdoll.
Engine::Routine DeInitRagdollLater(Engine::Ref<RagdollStatus> ragdoll) {
    // The handle is passed by value because the routine outlives the call that started it, and it
    // is read again only after the wait, when the ragdoll or its wakeUper may be gone.
    co_await Engine::WaitSeconds(EntityManager::RagdollDeInitDelay);
    if (RagdollStatus* status = ragdoll.get())
        if (RagdollWakeUper* wakeUper = status->wakeUper.get()) wakeUper->DeInitRagdoll(true, true, false);
}

bool FriendlyToHero(const Game::Player& hero, const HitEntity& victim) {
    // Without a faction table nothing is anyone's friend.
    if (!FactionsManager::InstanceExists()) return false;
    return FactionsManager::Instance().GetRelations(hero.Faction, victim.Faction) == Relations::Friendly;
}

} // namespace

// An instance set in instance_ takes precedence; the registry is only the fallback, and asking for
// it here creates it if need be.
IEntityRegistry* IEntityRegistry::Instance() {
    return instance_ ? instance_ : &EntityManager::Instance();
}

IOverallAlarm* IOverallAlarm::Instance() {
    return instance_ ? instance_ : &EntityManager::Instance();
}

EntityManager& EntityManager::Instance() {
    static EntityManager registry;
    return registry;
}

void EntityManager::Register(HitEntity& enemy) {
    Add(enemies, enemy);
    // An entity that comes back from the pool registers again and must stop counting as killed, or
    // EntityWasKilled would still answer true for its new life.
    Remove(killedEntities, enemy);
}

void EntityManager::RegisterPlayer(Game::Player& player) {
    Add(players, player);
}

// Only the owner of the last hit matters, however much damage others did before. Killing a friend
// pays no experience but still adds to the count and raises the event. Experience loses its
// fraction, so 12.9 pays 12. Listeners run before the lists change and still find the entity
// registered.
void EntityManager::OnDeath(HitEntity& enemy) {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    const Game::Player* hero = interactions ? interactions->Player() : nullptr;
    const bool byHero = hero && enemy.LastHitOwner.get() == hero;
    if (byHero && !FriendlyToHero(*hero, enemy))
        if (LevelManager* levels = LevelManager::Instance())
            levels->AddExperience(static_cast<int>(std::trunc(enemy.ExperienceForAKill)), true);
    if (byHero) ++killsByHero;
    if (byHero && PlayerKillEvent.Count() > 0) PlayerKillEvent(&enemy);
    Add(killedEntities, enemy);
    Remove(enemies, enemy);
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls, [](const Engine::Ref<RagdollStatus>& r) { return !r; });
    if (!IsLivingRagdoll(ragdoll)) livingRagdolls.emplace_back(&ragdoll);
}

void EntityManager::UnregisterRagdoll(RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls,
                  [&](const Engine::Ref<RagdollStatus>& r) { return !r || r.get() == &ragdoll; });
}

bool EntityManager::IsLivingRagdoll(const RagdollStatus& ragdoll) const {
    return std::any_of(livingRagdolls.begin(), livingRagdolls.end(),
                       [&](const Engine::Ref<RagdollStatus>& r) { return r.get() == &ragdoll; });
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const {
    return Holds(killedEntities, entity);
}

bool EntityManager::IsRegistered(const HitEntity& entity) const {
    return Holds(enemies, entity);
}

HitEntity* EntityManager::Find(const Engine::Vector3& pos, float radius, std::string_view ignoreTag) const {
    HitEntity* nearest = nullptr;
    // Squared distances avoid a root for each entity. With a radius of 5 the search starts at 25,
    // so an entity exactly 5 away fails the strict test; one at 3 lowers the bar to 9, and a later
    // one also at 3 does not replace it.
    float best = radius * radius;
    for (const Engine::Ref<HitEntity>& ref : enemies) {
        HitEntity* e = ref.get();
        if (!e || e->gameObject().CompareTag(ignoreTag)) continue;
        const float d = Engine::Math::SqrMagnitude(e->transform().position() - pos);
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

HitEntity* EntityManager::Player() const {
    // The cast also turns a null handle into null, so destroyed heroes and those played remotely
    // are passed over alike.
    for (const Engine::Ref<HitEntity>& ref : players)
        if (auto* human = dynamic_cast<Human*>(ref.get()); human && !human->Remote) return human;
    return nullptr;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& point, float radius) {
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    // Going back to the pool sets objects down and may register or drop entities: walk a copy.
    const Entities around = enemies;
    for (const Engine::Ref<HitEntity>& ref : around) {
        HitEntity* e = ref.get();
        if (!e || !e->gameObject().activeInHierarchy()) continue;
        if (Engine::Math::Distance(e->transform().position(), point) > radius) continue;
        if (dynamic_cast<BaseStatusNPC*>(e)) {
            pool.ReturnToPool(&e->gameObject());
        } else if (dynamic_cast<Vehicle::IVehicleDriverSource*>(e)) {
            // The status sits on a child of the vehicle, so the parent is what goes back to the
            // pool. A status without a parent is left alone.
            if (Engine::Transform* vehicle = e->transform().parent()) pool.ReturnToPool(&vehicle->gameObject());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(const Engine::Vector3& point, float radius) {
    // Those around the place are cleared: a ragdoll far away is none of the place's business.
    const std::vector<Engine::Ref<RagdollStatus>> around = livingRagdolls;
    for (const Engine::Ref<RagdollStatus>& ref : around) {
        RagdollStatus* status = ref.get();
        if (!status || !status->gameObject().activeInHierarchy()) continue;
        if (Engine::Math::Distance(status->transform().position(), point) > radius) continue;
        // Each ragdoll waits on its own routine, so this call returns before any of them has
        // ended.
        status->StartRoutine(DeInitRagdollLater(status));
    }
}

const std::vector<BaseStatusNPC*>& EntityManager::FindAllClosestNPCs(const Engine::Vector3& aroundPosition,
                                                                     float radius, bool onPlayerSignlineOnly) {
    // The member list is cleared and refilled, so a caller that may trigger another query while
    // reading it must copy it first. It holds plain pointers, meant for immediate use and not for
    // keeping. Unlike in Find, an NPC exactly at the radius is included.
    closestNPCs.clear();
    const PlayerManager* players = onPlayerSignlineOnly ? PlayerManager::Instance() : nullptr;
    for (const Engine::Ref<HitEntity>& ref : enemies) {
        auto* npc = dynamic_cast<BaseStatusNPC*>(ref.get());
        if (!npc || !npc->gameObject().activeInHierarchy() || npc->Faction == Faction::Player) continue;
        if (Engine::Math::Distance(npc->transform().position(), aroundPosition) > radius) continue;
        // Without a hero nobody is in his sight.
        if (onPlayerSignlineOnly && (!players || !players->OnPlayerSignline(*npc, radius))) continue;
        closestNPCs.push_back(npc);
    }
    return closestNPCs;
}

void EntityManager::SingleAlarm(HitEntity* disturber, HitEntity* victim) {
    if (!disturber || !victim) return;
    // Victims that are not NPCs have no reaction to trigger and are ignored.
    if (auto* npc = dynamic_cast<BaseStatusNPC*>(victim)) npc->OnStatusAlarm(disturber);
}

// The pool reports the object and not its status, so entries are matched by the object they sit
// on.
void EntityManager::ForgetCaller(Engine::SceneObject& disturberObject) {
    std::erase_if(overallCallers, [&](const OverallCaller& c) {
        return !c.disturber || &c.disturber->gameObject() == &disturberObject;
    });
}

void EntityManager::OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position,
                                 float range) {
    if (!disturber) return;
    const float now = static_cast<float>(Engine::Time::time());
    std::erase_if(overallCallers, [](const OverallCaller& c) { return !c.disturber; });
    auto entry = std::find_if(overallCallers.begin(), overallCallers.end(),
                              [&](const OverallCaller& c) { return c.disturber.get() == disturber; });
    if (entry == overallCallers.end()) {
        // The new entry is dated back by the full reload time so that the first alarm is not held
        // up. At time 10 it is stored as 8 and passes; the alarm then stamps 10, a call at 11.5 is
        // dropped and one at 12 goes through.
        overallCallers.push_back({disturber, now - CallOverallReloadTime});
        entry = std::prev(overallCallers.end());
        // Subscribed only when the entry is created. Without it, a disturber reused from the pool
        // would inherit the cooldown of its former life.
        if (PoolManager::InstanceExists())
            PoolManager::Instance().AddBeforeReturnEvent(disturber, PoolEvent(this, &EntityManager::ForgetCaller));
    }
    if (now < entry->lastAlarm + CallOverallReloadTime) return;
    // Stamped before the search, so an alarm that nobody hears still uses up the two seconds.
    entry->lastAlarm = now;

    // The reactions switch controllers and may start another query: work on a copy of the list.
    const std::vector<BaseStatusNPC*> alarmed = FindAllClosestNPCs(position, range, true);
    const bool factions = FactionsManager::InstanceExists();
    for (BaseStatusNPC* npc : alarmed) {
        if (npc == disturber) continue;
        const Game::BaseNPC* root = npc->BaseNPC.get();
        // An NPC without a root counts as a coward, as does one whose root has no links.
        const bool coward = !root || root->IsCoward();
        if (coward || npc->Faction == Faction::Police) npc->OnStatusAlarm(disturber);
        // The victim is not alarmed as its own friend, though it may already have reacted above as
        // a coward or as police. Without a victim or a faction table only that first rule applies.
        if (victim && npc != victim && factions &&
            FactionsManager::Instance().GetRelations(npc->Faction, victim->Faction) == Relations::Friendly)
            npc->OnStatusAlarm(disturber);
    }
}

} // namespace Game
