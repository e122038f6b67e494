#include "character/body/HumanTypes.h"

#include "character/body/CharacterSensor.h"
#include "character/body/CharacterSource.h"
#include "character/body/CharacterWaterSensor.h"
#include "character/body/Human.h"
#include "character/body/PlayerSurfaceSensor.h"
#include "character/body/SurfaceSensor.h"
#include "character/body/WaterSensor.h"
#include "character/player/Player.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterHumanTypes() {
    Engine::ComponentType::Register<Human>();
    Engine::ComponentType::Register<WaterSensor>();
    Engine::ComponentType::Register<SurfaceSensor>();
    Engine::ComponentType::Register<PlayerSurfaceSensor>();
    Engine::ComponentType::Register<CharacterWaterSensor>();
    Engine::ComponentType::Register<CharacterSensor>();
    Engine::ComponentType::Register<CharacterSource>();
}

} // namespace Game
