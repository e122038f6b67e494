/*
 * Registers the four tool components; LodEditorAll has no fields or operations of its own but
 * still needs its type registered for scene data to name it.
 */
#include "core/tools/ToolTypes.h"

#include "core/tools/PrefabsSetuper.h"
#include "core/tools/PresetsTunerMarkers.h"
#include "core/tools/RendererSetuper.h"
#include "core/tools/RespawnerSetuper.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterToolTypes() {
    Engine::ComponentType::Register<RendererSetuper>();
    Engine::ComponentType::Register<RespawnerSetuper>();
    Engine::ComponentType::Register<PrefabsSetuper>();
    Engine::ComponentType::Register<LodEditorAll>();
}

} // namespace Game
