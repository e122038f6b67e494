#pragma once
// A guarded zone. When an intruder of a triggering faction enters it, or hits one of its guards, every
// living guard aims at the intruder and queues for a fighter's slot, and from then on the respawners
// make guards that come already aiming; once no living intruder is left, the guards calm down.
#include <vector>

#include "character/body/Faction.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "world/ObjectRespawnerNPC.h"

namespace Game {

class HitEntity;

class RestrictedArea : public Engine::Component {
    VANTAGE_COMPONENT("RestrictedArea")
public:
    static constexpr size_t IntrudersCapacity = 20;

    Game::Faction OwnerFaction = Game::Faction::NoneFaction;
    bool TriggerOnHostile = true;
    std::vector<Game::Faction> SpecificTriggerFactions;
    std::vector<Engine::Ref<ObjectRespawnerNPC>> LinkedRespawners;

    HitEntity* LastIntruder() const;
    bool Alarmed() const { return alarmed; }
    const std::vector<Engine::Ref<HitEntity>>& IntrudersInArea() const { return intrudersInArea; }
    const std::vector<Engine::Ref<HitEntity>>& IntrudersAlive() const { return intrudersAlive; }

    bool TriggeredBy(const HitEntity* intruder) const;
    void IntruderAppear(HitEntity* intruderHE);
    void PerformAlarm(HitEntity* intruder);
    void RefreshIntruders();
    void AbortChase();
    void ChangeGuards(bool guard);
    void AbortAlarm() { alarmed = false; }
    bool ThereSomeAliveIntruders() const { return !intrudersAlive.empty(); }
    bool ThereSomeIntrudersInArea() const { return !intrudersInArea.empty(); }
    void OnNpcSpawn(Engine::SceneObject* go);
    void OnNpcGetHit(HitEntity* disturber) { IntruderAppear(disturber); }

    void OnCreate() override;
    void OnPhysicsStep() override { RefreshIntruders(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("OwnerFaction", &RestrictedArea::OwnerFaction);
        t.Field("TriggerOnHostile", &RestrictedArea::TriggerOnHostile);
        t.Field("SpecificTriggerFactions", &RestrictedArea::SpecificTriggerFactions);
        t.Field("LinkedRespawners", &RestrictedArea::LinkedRespawners);
    }

private:
    void ForgetIntruder(Engine::SceneObject& intruderObject);
    struct GuardWatch {
        Engine::Ref<Engine::SceneObject> guard;
        Engine::Subscription hit;
    };
    void StopWatching(Engine::SceneObject& guardObject);

    std::vector<Engine::Ref<HitEntity>> intrudersInArea;
    std::vector<Engine::Ref<HitEntity>> intrudersAlive;
    std::vector<GuardWatch> watchedGuards;
    std::vector<Engine::Subscription> spawnSubscriptions;
    bool alarmed = false;
};

} // namespace Game
