#include "character/body/HumanTypes.h"

#include "character/body/CharacterSensor.h"
#include "character/body/CharacterSource.h"
#include "character/body/CharacterWaterSensor.h"
#include "character/body/Human.h"
#include "character/body/PlayerSurfaceSensor.h"
#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollDrowning.h"
#include "character/body/RagdollMark.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/body/SurfaceSensor.h"
#include "character/body/WaterSensor.h"
#include "character/player/Player.h"
#include "engine/scene/ComponentType.h"
#include "npc/HumanoidStatusNPC.h"

namespace Game {

void RegisterHumanTypes() {
    Engine::ComponentType::Register<Human>();
    Engine::ComponentType::Register<WaterSensor>();
    Engine::ComponentType::Register<SurfaceSensor>();
    Engine::ComponentType::Register<PlayerSurfaceSensor>();
    Engine::ComponentType::Register<CharacterWaterSensor>();
    Engine::ComponentType::Register<CharacterSensor>();
    Engine::ComponentType::Register<CharacterSource>();
    Engine::ComponentType::Register<RagdollStatus>();
    Engine::ComponentType::Register<RagdollDamageReciever>();
    Engine::ComponentType::Register<RagdollWakeUper>();
    Engine::ComponentType::Register<RagdollDrowning>();
    Engine::ComponentType::Register<RagdollMark>();
    // The NPC status a ragdoll wakes back into. The NPC types register it too (a second registration is the
    // same type); this one lets worlds with only the body's types, such as the ragdoll tests, author it.
    Engine::ComponentType::Register<HumanoidStatusNPC>();
}

} // namespace Game
