/*
 * Checks how a quality choice travels from QualityManager to the stored profile, the engine
 * preset, the fog, the camera and the traffic limits. Stored values change at once, while the
 * scene changes depend on the apply flag and on whether a waiting panel exists. Frames are stepped
 * by hand, so the tests can tell immediate effects from delayed ones. The last tests cover the
 * waiting controller by itself, including its lookup and its callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/core/quality/QualityFixture.h"

namespace {

using Engine::QualitySettings;
using Game::QualityLvls;
using Game::QualityManager;
using QualityTest::QualityWorld;
using QualityTest::Stored;

TEST(QualityManager, LowWithAWaitingPanelStoresAtOnceAndSwitchesThePresetTwoFrameEndsLater) {
    QualityWorld q;
    q.AddCameraRig();
    q.AddTraffic();
    q.AddWaitingPanel();
    q.look().fog = true;
    // Lets the scene objects start before the change, so the frames counted below belong to the
    // change alone.
    q.w.Step(1);
    int raised = 0;
    auto sub = QualityManager::updateQuality.Subscribe([&] { ++raised; });

    QualityManager::ChangeQuality(QualityLvls::Low, true);

    // No frame has run since the call, so everything checked up to the panel is an immediate
    // effect.
    EXPECT_EQ(Stored("QualityLevel"), 6);
    EXPECT_EQ(Stored("FarClipPlane"), 100);
    EXPECT_EQ(Stored("MaxCountVehicles"), 6);
    EXPECT_EQ(Stored("MaxCountPedestrians"), 6);
    EXPECT_EQ(q.traffic->MaxCountVehicles, 6);
    EXPECT_EQ(q.traffic->MaxCountPedestrians, 6);
    EXPECT_EQ(QualityManager::m_ShaderLod, 600);
    EXPECT_EQ(QualitySettings::GlobalMaximumShaderLOD(), 600);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(q.panel->activeSelf());
    // The switch itself waits until the panel has been drawn.
    EXPECT_EQ(QualitySettings::QualityLevel(), 9);
    EXPECT_TRUE(q.look().fog);

    q.w.Step(1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 9);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 1000.f);
    // The second frame end runs the delayed part: preset, fog and camera clip change together.
    q.w.Step(1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 6);
    EXPECT_FALSE(q.look().fog);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 100.f);

    // Drawn for ten frames in all, then gone.
    q.w.Step(8);
    EXPECT_TRUE(q.panel->activeSelf());
    // This is the eleventh step since the change: 1 + 1 + 8 + 1.
    q.w.Step(1);
    EXPECT_FALSE(q.panel->activeSelf());
    EXPECT_EQ(q.waiting->timer, 0.f);
}

TEST(QualityManager, NotSetNowChangesTheStoredValuesButLeavesPresetAndFogForTheNextSceneStart) {
    QualityWorld q;
    q.AddCameraRig();
    q.AddWaitingPanel();
    q.look().fog = false;
    q.w.Step(1);

    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    // Three steps go past the second frame end, where a waiting switch would have run, so the
    // unchanged values below show that none was queued.
    q.w.Step(3);

    EXPECT_EQ(Stored("QualityLevel"), 7);
    EXPECT_EQ(Stored("FarClipPlane"), 250);
    EXPECT_EQ(QualityManager::m_ShaderLod, 700);
    EXPECT_EQ(QualitySettings::QualityLevel(), 9);
    EXPECT_FALSE(q.look().fog);
    EXPECT_FALSE(q.panel->activeSelf());
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 1000.f);
}

// Without a panel there is no delayed part. The preset switches inside the call, while the fog and
// the camera clip keep their old values.
TEST(QualityManager, WithoutAWaitingPanelOnlyThePresetChangesAtOnce) {
    QualityWorld q;
    q.AddCameraRig();
    q.look().fog = true;
    q.w.Step(1);

    QualityManager::ChangeQuality(QualityLvls::Low, true);

    EXPECT_EQ(QualitySettings::QualityLevel(), 6);
    EXPECT_TRUE(q.look().fog);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 1000.f);
}

// The int overload takes preset numbers 6 to 9. Any other number, below or above, is treated as
// Low and stored as 6, not as the number given.
TEST(QualityManager, LevelNumbersMapToLevelsClipsAndShaderLimits) {
    struct Case {
        int level;
        QualityLvls lvl;
        int storedLevel;
        int clip;
        int shaderLod;
    };
    const Case cases[] = {
        {6, QualityLvls::Low, 6, 100, 600},  {7, QualityLvls::Mid, 7, 250, 700},
        {8, QualityLvls::High, 8, 450, 800}, {9, QualityLvls::Ultra, 9, 650, 900},
        {5, QualityLvls::Low, 6, 100, 600},  {-1, QualityLvls::Low, 6, 100, 600},
        {10, QualityLvls::Low, 6, 100, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // A new world for each case resets the statics, so no case passes on what the one before
        // it left.
        QualityWorld q;
        QualityManager::ChangeQuality(c.level, false);
        EXPECT_EQ(Stored("QualityLevel"), c.storedLevel);
        EXPECT_EQ(Stored("FarClipPlane"), c.clip);
        EXPECT_EQ(QualityManager::m_ShaderLod, c.shaderLod);

        // A stored number read back directly, whatever wrote it.
        QualityManager::SetQualityLevel(c.level);
        // Here the number skips ChangeQuality's mapping, so 5, -1 and 10 have to turn into Low
        // when they are read.
        EXPECT_EQ(QualityManager::QualityLvl(), c.lvl);
    }
    QualityWorld q;
    // The enum has its own numbering: 7 as an int means Mid, but 7 cast to the enum is none of its
    // levels, so the fresh profile's 9 remains.
    QualityManager::ChangeQuality(static_cast<QualityLvls>(7), false); // not a level: ignored
    EXPECT_EQ(QualityManager::QualityLevel(), 9);
}

// The fog rule does not follow QualityLvl(): level 5 reads as Low, yet its fog stays on, while the
// stored number 6 turns it off.
TEST(QualityManager, AnUnknownStoredLevelReadsAsLowAndGivesTheLowShaderLimitYetKeepsFog) {
    QualityWorld q;
    QualityManager::SetQualityLevel(5);
    QualityManager::SetFarClipPlane(300);
    QualityManager::ApplyShaderLOD();
    QualityManager::ChangeFog(false);

    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
    EXPECT_EQ(QualityManager::m_ShaderLod, 600);
    EXPECT_TRUE(q.look().fog);
    EXPECT_EQ(q.look().fogMode, Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(q.look().fogStartDistance, 0.f);
    // Half of the stored far clip: 300 / 2 = 150.
    EXPECT_FLOAT_EQ(q.look().fogEndDistance, 150.f);
}

TEST(QualityManager, FogIsOffForLowOrWhenDisabledAndLinearToHalfTheFarClipOtherwise) {
    QualityWorld q;
    QualityManager::SetFarClipPlane(450);
    QualityManager::SetQualityLevel(8);
    // The argument means "disable": true turns the fog off even at level 8, and false leaves the
    // decision to the level.
    QualityManager::ChangeFog(true);
    EXPECT_FALSE(q.look().fog);
    QualityManager::ChangeFog(false);
    EXPECT_TRUE(q.look().fog);
    EXPECT_FLOAT_EQ(q.look().fogEndDistance, 225.f);
    QualityManager::SetQualityLevel(6);
    QualityManager::ChangeFog(false);
    EXPECT_FALSE(q.look().fog);
}

// The stored count is held between 3 and 10, but the live traffic manager gets the raw argument.
// So 12 is stored as 10 and 2 as 3, while the manager sees 12 and 2.
TEST(QualityManager, CountsAreStoredInRangeWhileTheLiveMaximumTakesTheValueAsGiven) {
    QualityWorld q;
    q.AddTraffic();
    QualityManager::SetCountVehicles(12);
    EXPECT_EQ(Stored("MaxCountVehicles"), 10);
    EXPECT_EQ(q.traffic->MaxCountVehicles, 12);
    QualityManager::SetCountVehicles(2);
    EXPECT_EQ(Stored("MaxCountVehicles"), 3);
    EXPECT_EQ(q.traffic->MaxCountVehicles, 2);
    QualityManager::SetCountPedestrians(11);
    EXPECT_EQ(Stored("MaxCountPedestrians"), 10);
    EXPECT_EQ(q.traffic->MaxCountPedestrians, 11);
}

// The range still applies with no manager in the scene: 7 is stored unchanged and 1 becomes 3.
TEST(QualityManager, WithoutATrafficManagerCountsAreOnlyStored) {
    QualityWorld q;
    EXPECT_NO_THROW(QualityManager::SetCountVehicles(7));
    EXPECT_NO_THROW(QualityManager::SetCountPedestrians(1));
    EXPECT_EQ(Stored("MaxCountVehicles"), 7);
    EXPECT_EQ(Stored("MaxCountPedestrians"), 3);
}

// Only Low writes the traffic counts. Going on to Mid does not restore the fresh profile's 5, so
// both stay at 6.
TEST(QualityManager, LowStoresSixAndSixWhichLaterLevelsKeep) {
    QualityWorld q;
    q.AddTraffic();
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    EXPECT_EQ(Stored("MaxCountVehicles"), 6);
    EXPECT_EQ(Stored("MaxCountPedestrians"), 6);
    EXPECT_EQ(q.traffic->MaxCountVehicles, 6);
}

TEST(QualityManager, AFreshProfileAppliesUltraWithTheShortFarClipAtSceneStart) {
    QualityWorld q;
    q.AddTraffic();
    // A preset other than 9 is set first, so the 9 found later can only come from the manager's
    // start.
    QualitySettings::SetQualityLevel(2);
    int raised = 0;
    auto sub = QualityManager::updateQuality.Subscribe([&] { ++raised; });
    q.w.Create("Quality")->AddComponent<QualityManager>();
    EXPECT_EQ(raised, 0); // only when the scene starts it
    q.w.Step(1);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 9);
    EXPECT_EQ(Stored("QualityLevel"), 9);
    // The fresh profile pairs Ultra with a far clip of 100. Starting the scene keeps that pair,
    // and only an explicit choice of Ultra stores 650.
    EXPECT_EQ(Stored("FarClipPlane"), 100);
    EXPECT_EQ(Stored("MaxCountVehicles"), 5);
    EXPECT_EQ(q.traffic->MaxCountPedestrians, 5);

    // What the first run asks for instead.
    QualityManager::ChangeQuality(QualityLvls::Ultra, true);
    EXPECT_EQ(Stored("FarClipPlane"), 650);
}

TEST(QualityManager, InstanceIsTheFirstManagerAndIsClearedWhenItGoes) {
    QualityWorld q;
    try {
        QualityManager::Instance();
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "no manager yet";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QualityManager is not initialized");
    }
    Engine::SceneObject* first = q.w.Create("First");
    QualityManager* a = first->AddComponent<QualityManager>();
    q.w.Create("Second")->AddComponent<QualityManager>();
    EXPECT_EQ(&QualityManager::Instance(), a);
    q.w.scene().Destroy(first);
    q.w.Step(1);
    // The second manager is still in the scene but does not take over, unlike the waiting
    // controller, which is looked up again.
    EXPECT_THROW(QualityManager::Instance(), std::runtime_error);
}

TEST(QualityManager, CameraClippingTruncatesStoresAndRefogsButNeedsACameraManager) {
    QualityWorld q;
    QualityManager* m = q.w.Create("Quality")->AddComponent<QualityManager>();
    // Level 9 allows fog, so the call below has a fog distance to update.
    QualityManager::SetQualityLevel(9);
    EXPECT_THROW(m->ChangeCameraCliping(300.f), std::runtime_error);

    q.AddCameraRig();
    m->ChangeCameraCliping(333.9f);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 333.f);
    EXPECT_EQ(Stored("FarClipPlane"), 333);
    EXPECT_TRUE(q.look().fog);
    // The fog uses the truncated clip: 333 / 2 = 166.5, where 333.9 would give 166.95.
    EXPECT_FLOAT_EQ(q.look().fogEndDistance, 166.5f);
}

TEST(WaitingPanelController, InstanceFallsBackToTheSceneWhenTheRegisteredOneIsGone) {
    QualityWorld q;
    // With no controller at all the result is null, not an exception as with QualityManager, so
    // callers have to check it.
    EXPECT_EQ(Game::WaitingPanelController::Instance(), nullptr);
    Game::WaitingPanelController* first = q.AddWaitingPanel();
    Engine::SceneObject* other = q.w.Create("Other");
    Game::WaitingPanelController* second = other->AddComponent<Game::WaitingPanelController>();
    EXPECT_EQ(Game::WaitingPanelController::Instance(), first);
    q.w.scene().Destroy(&first->gameObject());
    q.w.Step(1);
    EXPECT_EQ(Game::WaitingPanelController::Instance(), second);
}

TEST(WaitingPanelController, ACallbackStillRunsWithoutAPanelObject) {
    QualityWorld q;
    Game::WaitingPanelController* c = q.w.Create("Waiting")->AddComponent<Game::WaitingPanelController>();
    q.w.Step(1);
    int ran = 0;
    c->StartWaiting([&] { ++ran; });
    // The callback waits for the second step even when there is no panel to draw.
    q.w.Step(2);
    EXPECT_EQ(ran, 1);
    // Ten more steps go past the end of the waiting time, which shows that the callback runs once
    // and the timer returns to zero.
    q.w.Step(10);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(c->timer, 0.f);
}

} // namespace
