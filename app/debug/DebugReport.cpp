/*
 * Builds a JSON snapshot of the scene's props, the player's values and the last teleport hit.
 * PropsAndCheatsReport walks the props and lets PropOf turn each into an object, with ToJson
 * writing vectors as three-number arrays. The player's values and the cheats come from singleton
 * managers instead of the scene passed in, so the two sources must belong to the same running
 * game.
 */
#include "app/debug/DebugReport.h"

#include "character/player/CheatManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "progression/PlayerInfoManager.h"
#include "world/PseudoDynamicObject.h"

namespace Vantage {

namespace {

using Json = nlohmann::json;

Json ToJson(const Engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

Json PropOf(const Game::GlobalComponent::PseudoDynamicObject& prop) {
    const Engine::Transform& t = prop.transform();
    Json p;
    p["active"] = prop.gameObject().activeInHierarchy();
    p["dynamic"] = prop.IsDynamic();
    p["body"] = prop.Body() != nullptr;
    p["position"] = ToJson(t.position());
    p["rest"] = ToJson(prop.InitialPosition());
    // Straight-line distance from the starting place: a prop moved from (0, 0, 0) to (3, 0, 4)
    // reports 5.
    p["fromRest"] = Engine::Math::Distance(t.position(), prop.InitialPosition());
    // 1 standing straight, 0 lying flat.
    p["upright"] = Engine::Math::Dot(t.up(), Engine::Math::Up);
    return p;
}

} // namespace

Json PropsAndCheatsReport(const Engine::Scene& scene) {
    Json out;
    Json props = Json::object();
    // Keyed by object name, so when two props share a name the one found later replaces the
    // earlier.
    for (const auto* prop : scene.FindObjectsOfType<Game::GlobalComponent::PseudoDynamicObject>(true))
        props[prop->gameObject().name()] = PropOf(*prop);
    out["props"] = props;
    // A missing manager gives null, not a missing key, so a reader can rely on all three sections
    // being there.
    if (Game::PlayerInfoManager* info = Game::PlayerInfoManager::Instance()) {
        out["values"] = {{"money", info->GetInfoValue(Game::PlayerInfoType::Money)},
                         {"gems", info->GetInfoValue(Game::PlayerInfoType::Gems)},
                         {"experience", info->GetInfoValue(Game::PlayerInfoType::Experience)}};
    } else {
        out["values"] = nullptr;
    }
    if (Game::CheatManager* cheats = Game::CheatManager::Instance())
        out["cheats"] = {{"teleportHit", cheats->LastTeleportHit()}};
    else
        out["cheats"] = nullptr;
    return out;
}

} // namespace Vantage
