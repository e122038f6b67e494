/*
 * Tests two helpers of the hero's cloak in small worlds stepped by hand. The first half rides
 * different vehicles and checks that the cloak's local position changes on a bicycle alone and
 * returns to the place recorded at the first frame. The second half enables a cape and counts the
 * steps until its cloth comes on. Both worlds prepare the object before the first step, because
 * what the helpers find there decides how they behave later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/CloakPositionFixer.h"
#include "character/player/CloakResetter.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;

// The kinds of vehicle body, known to the cloak only by their type names.
class Bike : public Engine::Component {
    VANTAGE_COMPONENT("DrivableBike")
};
class Motorbike : public Engine::Component {
    VANTAGE_COMPONENT("DrivableMotorcycle")
};

struct CloakWorld {
    Engine::Testing::World w;
    Game::PlayerInteractionsManager* interactions =
        w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
    Engine::SceneObject* bike = w.Create("Bike");
    Engine::SceneObject* motorbike = w.Create("Motorbike");
    Game::CloakPositionFixer* fixer = nullptr;

    CloakWorld() {
        bike->AddComponent<Bike>();
        motorbike->AddComponent<Motorbike>();
        Engine::SceneObject* cloak = w.Create("Cloak", w.Create("Hero"));
        cloak->transform().SetLocalPosition(Vector3(0, 1.4f, -0.1f));
        fixer = cloak->AddComponent<Game::CloakPositionFixer>();
        fixer->LocalPositionOnBike = Vector3(0, 1.2f, -0.4f);
        // The first step is when the fixer records its normal position, so the cloak must be in
        // its place before it.
        w.Step(1);
    }
    // Getting off clears inVehicle but leaves LastDrivableVehicle on the old vehicle, so the cloak
    // goes back only if the fixer looks at the flag too.
    void Ride(Engine::SceneObject* vehicle) {
        interactions->inVehicle = vehicle != nullptr;
        if (vehicle) interactions->LastDrivableVehicle = vehicle;
        w.Step(1);
    }
    Vector3 Local() const { return fixer->transform().localPosition(); }
};

TEST(CloakPositionFixer, MovesOnlyWhileOnABicycleAndBackToItsFirstFramePlace) {
    CloakWorld t;
    const Vector3 normal(0, 1.4f, -0.1f);
    EXPECT_EQ(t.fixer->NormalPosition(), normal);
    EXPECT_TRUE(t.fixer->InNormalPosition());

    t.Ride(t.motorbike);
    EXPECT_EQ(t.Local(), normal);
    t.Ride(t.bike);
    EXPECT_EQ(t.Local(), t.fixer->LocalPositionOnBike);
    EXPECT_FALSE(t.fixer->InNormalPosition());
    // A second step on the bike must not shift the cloak again or take the bike position for the
    // normal one.
    t.Ride(t.bike);
    EXPECT_EQ(t.Local(), t.fixer->LocalPositionOnBike);
    // Straight from the bicycle into another vehicle, then on foot.
    t.Ride(t.motorbike);
    EXPECT_EQ(t.Local(), normal);
    t.Ride(t.bike);
    t.Ride(nullptr);
    EXPECT_EQ(t.Local(), normal);
    EXPECT_TRUE(t.fixer->InNormalPosition());
}

struct ResetterWorld {
    Engine::Testing::World w;
    Engine::SceneObject* cape = w.Create("Cape");
    Game::Cloth* cloth = nullptr;
    Game::CloakResetter* resetter = nullptr;

    explicit ResetterWorld(int frames, bool authored = true) {
        // Inactive while the components are added and set, so the first enabling is the one the
        // test makes.
        cape->SetActive(false);
        cloth = cape->AddComponent<Game::Cloth>();
        resetter = cape->AddComponent<Game::CloakResetter>();
        resetter->Frames = frames;
        resetter->DebugLog = true;
        if (authored) resetter->cloak = cloth;
    }
    // The per-frame run after enabling at which the cloth came on; 0 for never within the limit.
    int FrameClothComesOn(int limit = 10) {
        for (int frame = 1; frame <= limit; ++frame) {
            w.Step(1);
            if (cloth->enabled()) return frame;
        }
        return 0;
    }
};

class CloakResetterFrames : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CloakResetterFrames, ClothSwitchesOnAfterTheGivenFramesEachTimeTheCloakIsEnabled) {
    const auto [frames, onAt] = GetParam();
    ResetterWorld t(frames);
    t.cape->SetActive(true);
    EXPECT_FALSE(t.cloth->enabled());
    EXPECT_EQ(t.FrameClothComesOn(), onAt);
    EXPECT_TRUE(t.resetter->Reseted());

    t.cape->SetActive(false);
    t.cape->SetActive(true);
    EXPECT_FALSE(t.cloth->enabled());
    EXPECT_EQ(t.FrameClothComesOn(), onAt);
    // One line per enabling; ResetterWorld switches DebugLog on for this.
    EXPECT_EQ(t.w.log.Count(Engine::LogLevel::Info), 2);
    EXPECT_TRUE(t.w.log.Contains(Game::CloakResetter::kResetLine, Engine::LogLevel::Info));
}

// Each pair is Frames and the step at which the cloth comes on, one more than Frames: 3 gives 4,
// and even 0 keeps it off until step 1.
INSTANTIATE_TEST_SUITE_P(Frames, CloakResetterFrames,
                         ::testing::Values(std::pair{1, 2}, std::pair{3, 4}, std::pair{0, 1}));

TEST(CloakResetter, FindsItsClothAtTheFirstFrameAndWaitsFromTheNextEnabling) {
    ResetterWorld t(2, false);
    t.cape->SetActive(true);
    // Not yet known when first enabled: nothing was switched off.
    EXPECT_TRUE(t.cloth->enabled());
    // This step finds the cloth but leaves it on; the switching off belongs to the next enabling,
    // after which 2 frames give step 3.
    t.w.Step(1);
    EXPECT_EQ(t.resetter->cloak.get(), t.cloth);
    EXPECT_TRUE(t.cloth->enabled());
    t.cape->SetActive(false);
    t.cape->SetActive(true);
    EXPECT_FALSE(t.cloth->enabled());
    EXPECT_EQ(t.FrameClothComesOn(), 3);
}

} // namespace
