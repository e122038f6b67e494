/*
 * Builds one JSON object from the running scene, the entity manager and the player's values. It
 * only reads, and the list of NPCs is an empty array rather than missing when there is no runtime
 * or no pool.
 */
#include "npc/NpcReport.h"

#include "core/pool/PoolManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/EntityManager.h"
#include "progression/PlayerInfoManager.h"

namespace Game {

namespace {

std::string NameOf(NPCControllerType type) {
    // A value absent from the name table is reported as "?", so an unnamed controller type does
    // not stop the report.
    for (const auto& [value, name] : Engine::EnumNames<NPCControllerType>::table)
        if (value == type) return name;
    return "?";
}

} // namespace

nlohmann::json NpcReport() {
    nlohmann::json report;
    nlohmann::json npcs = nlohmann::json::array();
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime && PoolManager::InstanceExists())
        for (BaseNPC* npc : runtime->scene().FindObjectsOfType<BaseNPC>()) {
            // Copies waiting in the pool are no NPCs in the street.
            if (!PoolManager::Instance().PrefabOf(&npc->gameObject())) continue;
            const Engine::Vector3 p = npc->transform().position();
            nlohmann::json n;
            n["name"] = npc->gameObject().name();
            n["position"] = {p.x, p.y, p.z};
            n["controller"] = NameOf(npc->CurrentControllerType());
            // Without a status the health and dead keys are left out altogether, so a reader must
            // not count on them.
            if (const BaseStatusNPC* status = npc->StatusNpc.get()) {
                n["health"] = status->Health.Current;
                n["dead"] = status->IsDead();
            }
            npcs.push_back(n);
        }
    report["npcs"] = npcs;
    // Taken outside the runtime check, so the kill count appears even when no NPC could be listed.
    report["kills"] = EntityManager::Instance().KillsByHero();
    // A scene without the player's values has no experience to show.
    report["experience"] = PlayerInfoManager::Instance() ? nlohmann::json(PlayerInfoManager::Experience()) : nlohmann::json();
    return report;
}

} // namespace Game
