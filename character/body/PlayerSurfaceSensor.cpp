#include "character/body/PlayerSurfaceSensor.h"

#include "character/interaction/PlayerInteractionsService.h"
#include "character/player/Player.h"

namespace Game {

void PlayerSurfaceSensor::OnCreate() {
    SurfaceSensor::OnCreate();
}

void PlayerSurfaceSensor::Init() {
    CheckSurface();
}

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (Player* hero = player.get())
        if (IPlayerInteractions* interactions = IPlayerInteractions::Instance();
            interactions && interactions->InVehicle())
            hero->CheckDrowning();
}

} // namespace Game
