/*
 * Checks how a SurfaceSensor finds ground and water below it with a ray. Slabs on the ground or
 * water layer are placed under a probe, physics runs a few steps, and the sensor's flags and
 * heights are read back. The flags describe the current step, while the heights keep their last
 * value and stand at -1000 before the first hit. Being inside a water volume takes precedence over
 * water seen below.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/body/SurfaceSensor.h"
#include "tests/character/sensors/SensorScene.h"

namespace {

using Engine::Vector3;
using Game::SurfaceSensor;

class SurfaceSensorTest : public ::testing::Test {
protected:
    Engine::Testing::World w;
    int ground = 0;

    SurfaceSensor* MakeSensor(const Vector3& at) {
        SurfaceSensor* s = SensorScene::Probe<SurfaceSensor>(w, at, "Sensor");
        // The probe's own layer stays out of its mask.
        s->gameObject().SetLayer(2);
        // One bit per layer: layer 0, which Slab uses by default, and water.
        s->SurfaceLayerMask = (1u << ground) | (1u << SensorScene::WaterLayer());
        return s;
    }
};

TEST_F(SurfaceSensorTest, NothingBelowKeepsTheStartHeights) {
    SurfaceSensor* s = MakeSensor(Vector3(0, 10, 0));
    SensorScene::Slab(w, "FarGround", 0.f); // 10 m down, beyond the 3 m ray
    w.StepPhysics(2);
    EXPECT_FALSE(s->AboveGround());
    EXPECT_FALSE(s->AboveWater());
    EXPECT_EQ(s->CurrGroundSurfaceHeight(), -1000.f);
    EXPECT_EQ(s->CurrWaterSurfaceHeight(), -1000.f);
}

TEST_F(SurfaceSensorTest, GroundAndWaterBelowEachKeepTheirHeight) {
    SensorScene::Slab(w, "Floor", 0.f);
    // A solid slab on the water layer, not a trigger: the ray sees water below, but the sensor
    // does not count as being in it.
    SensorScene::Slab(w, "Pool", 1.f, SensorScene::WaterLayer());
    SurfaceSensor* s = MakeSensor(Vector3(0, 2.5f, 0));
    w.StepPhysics(2);
    EXPECT_TRUE(s->AboveGround());
    EXPECT_TRUE(s->AboveWater());
    EXPECT_FALSE(s->InWater());
    EXPECT_NEAR(s->CurrGroundSurfaceHeight(), 0.f, 1e-3f);
    EXPECT_NEAR(s->CurrWaterSurfaceHeight(), 1.f, 1e-3f);
}

TEST_F(SurfaceSensorTest, TheHighestGroundWinsAndTheOffsetMovesTheRay) {
    SensorScene::Slab(w, "Road", 0.f);
    SensorScene::Slab(w, "Bridge", 1.5f);
    SurfaceSensor* s = MakeSensor(Vector3(0, 2.5f, 0));
    w.StepPhysics(2);
    EXPECT_EQ(s->SurfaceRaycastHits().size(), 2u);
    EXPECT_NEAR(s->CurrGroundSurfaceHeight(), 1.5f, 1e-3f);

    // Lifted 2 m the ray ends 0.5 m above the bridge; the last height stays but the flag drops.
    s->TransformPositionOffset = Vector3(0, 2, 0);
    w.StepPhysics(1);
    EXPECT_FALSE(s->AboveGround());
    // A reader of the height has to check AboveGround first, because an old height looks the same
    // as a fresh one.
    EXPECT_NEAR(s->CurrGroundSurfaceHeight(), 1.5f, 1e-3f);
}

TEST_F(SurfaceSensorTest, InsideWaterASurfaceBelowNeitherCountsNorMovesTheHeight) {
    SensorScene::Volume(w, "Lake", 0.f, 5.f, 4.f);
    SensorScene::Slab(w, "LowerPool", 1.f, SensorScene::WaterLayer());
    SurfaceSensor* s = MakeSensor(Vector3(0, 2.5f, 0));
    w.StepPhysics(3);
    EXPECT_TRUE(s->InWater());
    EXPECT_FALSE(s->AboveWater());
    // The pool's top at 1 is only 1.5 m below the sensor, yet the height stays at the lake's 5.
    EXPECT_FLOAT_EQ(s->CurrWaterSurfaceHeight(), 5.f);
}

TEST_F(SurfaceSensorTest, AtMostTenSurfacesAreConsidered) {
    for (int i = 0; i < 12; ++i)
        SensorScene::Slab(w, "Shelf" + std::to_string(i), 0.2f * static_cast<float>(i), ground, 0.05f);
    SurfaceSensor* s = MakeSensor(Vector3(0, 2.5f, 0));
    w.StepPhysics(2);
    EXPECT_EQ(s->SurfaceRaycastHits().size(), 10u);
    // The top shelf, at 11 * 0.2 = 2.2, has to be among the ten hits that are kept.
    EXPECT_NEAR(s->CurrGroundSurfaceHeight(), 2.2f, 1e-3f);
}

} // namespace
