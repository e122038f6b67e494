#pragma once
// A water sensor that also looks straight down: the highest solid ground within reach of the ray, and a
// water surface below when the body is not already inside water.
#include <array>
#include <cstdint>
#include <vector>

#include "character/body/WaterSensor.h"
#include "engine/math/Math.h"
#include "engine/physics/QueryTypes.h"

namespace Game {

class SurfaceSensor : public WaterSensor {
    VANTAGE_COMPONENT("SurfaceSensor")
public:
    static constexpr int kMaxHits = 10;

    bool PSS_DebugLog = false;
    uint32_t SurfaceLayerMask = 0;
    Engine::Vector3 TransformPositionOffset{0.f};
    float CheckingRayLenght = 3.f;

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    // The hits of the last check, nearest first.
    const std::vector<Engine::RaycastHit>& SurfaceRaycastHits() const { return surfaceRaycastHits; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void CheckSurface() override;

    template <class B> static void Describe(B& t) {
        WaterSensor::Describe(t);
        t.Field("PSS_DebugLog", &SurfaceSensor::PSS_DebugLog);
        t.Field("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask);
        t.Field("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset);
        t.Field("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght);
    }

protected:
    std::vector<Engine::RaycastHit> surfaceRaycastHits;
    std::array<Engine::RaycastHit, kMaxHits> currentHits{};
    float groundHeight = defaultSurfaceHeight;
};

} // namespace Game
