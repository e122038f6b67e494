#include "npc/NpcTypes.h"

#include "engine/scene/ComponentType.h"
#include "npc/BaseStatusNPC.h"

namespace Game {

void RegisterNpcTypes() {
    Engine::ComponentType::Register<BaseStatusNPC>();
}

} // namespace Game
