/*
 * Refreshes the surface reading first in each physics step, and only then runs the hero's drowning
 * check and updates the underwater view. The view is looked up at creation and, if still absent,
 * again in Init.
 */
#include "character/body/PlayerSurfaceSensor.h"

#include "camera/effects/UnderwaterEffect.h"
#include "character/interaction/PlayerInteractionsService.h"
#include "character/player/Player.h"

namespace Game {

void PlayerSurfaceSensor::OnCreate() {
    SurfaceSensor::OnCreate();
    underwaterEffect = UnderwaterEffect::Instance();
}

void PlayerSurfaceSensor::Init() {
    // A view made after the hero's body is found once the hero is set up.
    if (!underwaterEffect) underwaterEffect = UnderwaterEffect::Instance();
    CheckSurface();
}

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (Player* hero = player.get())
        if (IPlayerInteractions* interactions = IPlayerInteractions::Instance();
            interactions && interactions->InVehicle())
            hero->CheckDrowning();
    // Neither above nor in water, the view keeps the last depth it was given.
    if (UnderwaterEffect* view = underwaterEffect.get(); view && (AboveWater() || InWater()))
        view->SetDepth(CurrWaterSurfaceHeight());
}

} // namespace Game
