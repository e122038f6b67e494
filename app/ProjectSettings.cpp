/*
 * Reads the project's content settings and registers the component types of the engine and the
 * game. LoadProjectSettings returns just the start scene; layer names and tags go straight into
 * the engine's shared Layers and Tags, so calling it changes state beyond its result.
 * RegisterAllTypes calls one registration function per family of types. The two functions pass no
 * data to each other.
 */
#include "app/ProjectSettings.h"

#include "camera/CameraConfigTypes.h"
#include "camera/modes/CameraModeTypes.h"
#include "character/animation/AnimationControllerTypes.h"
#include "character/body/BodyTypes.h"
#include "character/body/HumanTypes.h"
#include "character/controllers/ControllerTypes.h"
#include "character/player/PlayerSetupTypes.h"
#include "character/player/PlayerTypes.h"
#include "character/tools/CharacterToolTypes.h"
#include "combat/FightExtrasTypes.h"
#include "combat/WeaponComponentTypes.h"
#include "combat/CombatTypes.h"
#include "core/audio/AudioGameTypes.h"
#include "core/bridge/BridgeTypes.h"
#include "core/pool/PoolTypes.h"
#include "core/profile/ProfileTypes.h"
#include "core/quality/QualityTypes.h"
#include "core/sectors/SectorTypes.h"
#include "core/startup/StartupTypes.h"
#include "core/tools/ToolTypes.h"
#include "core/utils/UtilityTypes.h"
#include "items/ItemTypes.h"
#include "npc/NpcTypes.h"
#include "progression/ProgressionTypes.h"
#include "quests/QuestTypes.h"
#include "shop/ShopTypes.h"
#include "ui/FrontEndTypes.h"
#include "ui/controls/ControlsTypes.h"
#include "ui/game/GameScreenTypes.h"
#include "ui/marks/MarkTypes.h"
#include "vehicles/VehicleTypes.h"
#include "world/WorldTypes.h"

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Layers.h"

namespace Vantage {

ProjectSettings LoadProjectSettings() {
    ProjectSettings s;
    try {
        nlohmann::json doc = Engine::Resources::LoadJson("project.json");
        // Read first, so a fault in the layers or tags below still leaves the scene from the file
        // in place. A missing field keeps the default "Sandbox".
        s.startScene = doc.value("startScene", s.startScene);
        // JSON object keys are text, so the layer number is converted: {"8": "Ground"} names layer
        // 8 "Ground". A key that does not start with a number makes stoi throw, which ends the
        // reading at that entry.
        if (doc.contains("layers"))
            for (auto& [index, name] : doc["layers"].items()) Engine::Layers::SetName(std::stoi(index), name.get<std::string>());
        if (doc.contains("tags"))
            for (auto& t : doc["tags"]) Engine::Tags::Add(t.get<std::string>());
    } catch (const std::exception& e) {
        // The failure is logged and not passed on: the caller gets what was read so far, and the
        // names and tags already added stay.
        Engine::Log::Error(std::string("project.json: ") + e.what());
    }
    return s;
}

// The list is kept by hand: a new family needs its header included above and its call added here.
void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Game::RegisterProfileTypes();
    Game::RegisterPoolTypes();
    Game::RegisterUtilityTypes();
    Game::RegisterSectorTypes();
    Game::RegisterAudioGameTypes();
    Game::RegisterQualityTypes();
    Game::RegisterBridgeTypes();
    Game::RegisterToolTypes();
    Game::RegisterCharacterToolTypes();
    Game::RegisterStartupTypes();
    Game::RegisterBodyTypes();
    Game::RegisterHumanTypes();
    Game::RegisterCameraConfigTypes();
    Game::RegisterCameraModeTypes();
    Game::RegisterAnimationControllerTypes();
    Game::RegisterPlayerTypes();
    Game::RegisterPlayerSetupTypes();
    Game::RegisterCharacterControllerTypes();
    Game::RegisterFrontEndTypes();
    Game::RegisterMarkTypes();
    Game::RegisterControlsTypes();
    Game::RegisterProgressionTypes();
    Game::RegisterGameScreenTypes();
    Game::RegisterCombatTypes();
    Game::RegisterVehicleTypes();
    Game::RegisterWorldTypes();
    Game::RegisterNpcTypes();
    Game::RegisterQuestTypes();
    Game::RegisterWeaponComponentTypes();
    Game::RegisterFightExtrasTypes();
    Game::RegisterItemTypes();
    Game::RegisterShopTypes();
}

} // namespace Vantage
