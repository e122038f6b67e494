/*
 * Checks how a WaterSensor counts the water volumes it is in and which surface height it
 * remembers. Two overlapping volumes with different surfaces are set up, the probe is moved along
 * x through them, and count, flag and height are read once physics has reported the triggers.
 * InWater follows the count, while the height follows the last entry and outlives the exit until
 * Reset.
 */
#include <gtest/gtest.h>

#include "character/body/WaterSensor.h"
#include "core/utils/GameManager.h"
#include "tests/character/sensors/SensorScene.h"

namespace {

using Engine::Vector3;
using Game::WaterSensor;

class WaterSensorTest : public ::testing::Test {
protected:
    Engine::Testing::World w;
    WaterSensor* sensor = nullptr;

    void SetUp() override {
        // Volume A spans x in [-2, 2] with surface 5; B spans [1, 5] with surface 7; they overlap on [1, 2].
        SensorScene::Volume(w, "A", 0.f, 5.f);
        SensorScene::Volume(w, "B", 3.f, 7.f);
        sensor = SensorScene::Probe<WaterSensor>(w, Vector3(-10, 0, 0));
        w.StepPhysics(2);
    }
    void MoveTo(float x) {
        sensor->transform().SetPosition(Vector3(x, 0, 0));
        // A move shows up only after physics has stepped and sent the enter and exit calls.
        w.StepPhysics(2);
    }
};

TEST_F(WaterSensorTest, CountsVolumesAndKeepsTheSurfaceOfTheLastEntered) {
    EXPECT_FALSE(sensor->InWater());
    EXPECT_EQ(sensor->CurrWaterSurfaceHeight(), -1000.f);

    MoveTo(-1.f); // in A
    EXPECT_EQ(sensor->WaterTriggersCount(), 1);
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 5.f);
    EXPECT_TRUE(sensor->InWater());

    MoveTo(1.5f); // in A and B
    EXPECT_EQ(sensor->WaterTriggersCount(), 2);
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 7.f);

    MoveTo(-1.f); // left B: the height it gave stays
    EXPECT_EQ(sensor->WaterTriggersCount(), 1);
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 7.f);

    MoveTo(-10.f); // out of everything: no water, height kept
    EXPECT_EQ(sensor->WaterTriggersCount(), 0);
    EXPECT_FALSE(sensor->InWater());
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 7.f);

    MoveTo(-1.f); // A again after leaving it counts once
    EXPECT_EQ(sensor->WaterTriggersCount(), 1);
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 5.f);
}

TEST_F(WaterSensorTest, ReEnteringTheLastVolumeWithoutLeavingCountsOnceAndExtraLeavesStopAtZero) {
    Engine::Collider* a = w.scene().Find("A")->GetComponent<Engine::Collider>();
    // Called by hand with the probe still at -10, so the count starts at 0; the second enter
    // repeats the last-entered volume and is ignored.
    sensor->OnTriggerEnter(*a);
    sensor->OnTriggerEnter(*a);
    EXPECT_EQ(sensor->WaterTriggersCount(), 1);
    sensor->OnTriggerExit(*a);
    // The count is already 0 here and must not go to -1, or the next real entry would bring it
    // only to 0 and not read as water.
    sensor->OnTriggerExit(*a);
    EXPECT_EQ(sensor->WaterTriggersCount(), 0);
}

TEST_F(WaterSensorTest, TriggersOffTheWaterLayerChangeNothing) {
    SensorScene::Volume(w, "Dry", 20.f, 3.f, 4.f, /*layer*/ 0);
    MoveTo(20.f);
    EXPECT_EQ(sensor->WaterTriggersCount(), 0);
    EXPECT_FALSE(sensor->InWater());
    EXPECT_EQ(sensor->CurrWaterSurfaceHeight(), -1000.f);
}

TEST_F(WaterSensorTest, ResetReturnsToTheCreatedState) {
    MoveTo(1.5f);
    sensor->Reset();
    EXPECT_EQ(sensor->WaterTriggersCount(), 0);
    EXPECT_FALSE(sensor->InWater());
    EXPECT_EQ(sensor->CurrWaterSurfaceHeight(), -1000.f);
    // The last-entered mark went too: the volume it is still inside counts again when re-reported.
    sensor->OnTriggerEnter(*w.scene().Find("B")->GetComponent<Engine::Collider>());
    // One, not two: only B was reported again, though the probe is also inside A.
    EXPECT_EQ(sensor->WaterTriggersCount(), 1);
}

TEST_F(WaterSensorTest, DebugLinesNeedTheirSwitches) {
    sensor->DebugLog = true;
    MoveTo(-1.f);
    MoveTo(-10.f);
    // The line carries the count after the entry and the volume's name. DebugLog alone is enough
    // for it, but not for the exit line.
    EXPECT_TRUE(w.log.Contains("Вошел в триггер: 1 A"));
    EXPECT_FALSE(w.log.Contains("Вышел из триггера: "));

    Game::GameManager::ShowDebugs = true;
    MoveTo(-1.f);
    MoveTo(-10.f);
    sensor->gameObject().SetActive(false);
    sensor->gameObject().SetActive(true);
    // The switch is static and would stay on for later tests in the same process.
    Game::GameManager::ShowDebugs = false;
    EXPECT_TRUE(w.log.Contains("Вышел из триггера: 0"));
    EXPECT_TRUE(w.log.Contains("Сенсор воды проснулся."));
}

} // namespace
