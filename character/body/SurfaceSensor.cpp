/*
 * Casts one ray straight down per physics step and sorts the hits by layer into water and solid
 * ground. The base class supplies the count of entered volumes, which decides whether the body is
 * in water and so whether the ray may move the water surface.
 */
#include "character/body/SurfaceSensor.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void SurfaceSensor::OnCreate() {
    WaterSensor::OnCreate();
    groundHeight = waterHeight;
    surfaceRaycastHits.reserve(kMaxHits);
}

void SurfaceSensor::OnPhysicsStep() {
    CheckSurface();
}

void SurfaceSensor::CheckSurface() {
    SurfaceStatePack& s = currSurfaceStatePack;
    s.InWater = waterTriggersCount > 0;
    const Engine::Vector3 origin = transform().position() + TransformPositionOffset;
    const int count = Engine::Physics::RaycastNonAlloc(origin, Engine::Vector3(0, -1, 0), currentHits.data(),
                                                       kMaxHits, CheckingRayLenght, SurfaceLayerMask);
    // Copies just the hits of this cast; entries of currentHits past count may be left from an
    // earlier one.
    surfaceRaycastHits.assign(currentHits.begin(), currentHits.begin() + count);

    s.AboveGround = false;
    s.AboveWater = false;
    for (const Engine::RaycastHit& hit : surfaceRaycastHits) {
        if (!hit.collider) continue;
        const float y = hit.point.y;
        if (OnWaterLayer(*hit.collider)) {
            // Inside water the surface stays the one the volume gave.
            if (!s.InWater) waterHeight = s.AboveWater ? std::max(waterHeight, y) : y;
            s.AboveWater = true;
        } else {
            // The first ground hit overwrites the old height, so a previous 5 cannot beat hits at
            // 1 and 2, which give 2. With no ground hit the old height stays and AboveGround is
            // false.
            groundHeight = s.AboveGround ? std::max(groundHeight, y) : y;
            s.AboveGround = true;
        }
    }
    if (s.InWater) s.AboveWater = false;
}

} // namespace Game
