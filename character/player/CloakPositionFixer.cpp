/*
 * Swaps the node between two local positions and writes the transform only when the hero's riding
 * state changes. The flag remembers which position is applied, so the frames between changes cost
 * just the checks.
 */
#include "character/player/CloakPositionFixer.h"

#include "character/player/HeroVehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Game {

void CloakPositionFixer::OnStart() {
    normalPosition = transform().localPosition();
    inNormalPosition = true;
}

void CloakPositionFixer::OnFrame() {
    const bool inVehicle = HeroInVehicle();
    if (!inVehicle && inNormalPosition) return;
    if (inVehicle && HeroOnBicycle()) {
        if (inNormalPosition) {
            transform().SetLocalPosition(LocalPositionOnBike);
            inNormalPosition = false;
        }
        return;
    }
    // Reached on foot and also in a vehicle that is not a bicycle, so changing straight from one
    // to the other restores the cloak as well.
    if (!inNormalPosition) {
        transform().SetLocalPosition(normalPosition);
        inNormalPosition = true;
    }
}

bool CloakPositionFixer::HeroInVehicle() const { return HeroVehicle::InVehicle(); }

bool CloakPositionFixer::HeroOnBicycle() const {
    const Engine::SceneObject* vehicle = HeroVehicle::LastVehicleObject();
    return vehicle && HeroVehicle::HasComponentNamed(*vehicle, kBicycleTypeName);
}

} // namespace Game
