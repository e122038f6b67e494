/*
 * Enters the NPC classes in the engine's registries so that scene and template data can refer to
 * them. Components go to ComponentType and animator state behaviours to a registry of their own. A
 * new NPC component that data should name needs a line here as well as its header.
 */
#include "npc/NpcTypes.h"

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/ComponentType.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/BodyPartDamageReciever.h"
#include "npc/DriverStatus.h"
#include "npc/HumanoidStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/TalkingObject.h"
#include "npc/areas/FastSpawnArea.h"
#include "npc/areas/RestrictedArea.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/controllers/SimpleHumanoidController.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "npc/enemies/EnemyAI.h"
#include "npc/sensors/DummyNPCSensor.h"
#include "npc/sensors/NPCCollisionSensor.h"
#include "npc/sensors/NPCHitAssistants.h"
#include "npc/sensors/NPCSensor.h"
#include "npc/smart/SmartHumanoidAnimationController.h"
#include "npc/smart/SmartHumanoidController.h"
#include "npc/smart/SmartHumanoidWeaponController.h"
#include "npc/smart/WeaponForSmartHumanoidNPC.h"

namespace Game {

void RegisterNpcTypes() {
    using Engine::ComponentType;
    ComponentType::Register<BaseStatusNPC>();
    // Each call covers exactly the class in the angle brackets. HumanoidStatusNPC derives from
    // BaseStatusNPC, yet the line for the base does not register it.
    ComponentType::Register<HumanoidStatusNPC>();
    ComponentType::Register<BodyPartDamageReciever>();
    ComponentType::Register<DriverStatus>();
    ComponentType::Register<BaseNPC>();
    ComponentType::Register<HumanoidNPC>();
    ComponentType::Register<SpecificNPCLinks>();
    ComponentType::Register<TalkingObject>();
    ComponentType::Register<SimpleHumanoidController>();
    ComponentType::Register<PedestrianHumanoidController>();
    ComponentType::Register<RunnerHumanoidController>();
    ComponentType::Register<WaitingHumanoidController>();
    // Some classes have no header of their own name in the list above, this one and HumanoidNPC
    // among them; they arrive through the other includes, so check for such uses before removing
    // one.
    ComponentType::Register<VehicleInteractionsControllerNPC>();
    ComponentType::Register<SmartHumanoidController>();
    ComponentType::Register<SmartHumanoidAnimationController>();
    ComponentType::Register<SmartHumanoidWeaponController>();
    ComponentType::Register<WeaponForSmartHumanoidNPC>();
    ComponentType::Register<NPCSensor>();
    ComponentType::Register<DummyNPCSensor>();
    ComponentType::Register<NPCCollisionSensor>();
    ComponentType::Register<RestrictedArea>();
    ComponentType::Register<FastSpawnArea>();
    ComponentType::Register<EnemyAI>();
    ComponentType::Register<Zombie>();
    ComponentType::Register<CaveWorm>();
    ComponentType::Register<HealthBar>();
    ComponentType::Register<RTSProjector>();
    // State behaviours are registered under a name passed along with the type. It comes from the
    // class's own TypeName, which keeps the spelling in one place.
    Engine::StateBehaviourRegistry::Register<NPCShootingAssistant>(NPCShootingAssistant::TypeName);
    Engine::StateBehaviourRegistry::Register<NPCMeleeHitAssistant>(NPCMeleeHitAssistant::TypeName);
    Engine::StateBehaviourRegistry::Register<ForceGetOutReset>(ForceGetOutReset::TypeName);
}

} // namespace Game
