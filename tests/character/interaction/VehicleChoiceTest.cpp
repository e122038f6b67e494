// Which vehicle the get-in button offers: candidates within 6 m, the first one's distance kept as the
// reference for the whole pass, no change while the hero walks to one, nothing during a massacre task;
// and the buttons: their delayed switch after leaving, a transforming hero's own panels, and a scene
// without buttons.
#include "quests/GameEventManager.h"
#include "tests/character/interaction/RideFixture.h"

namespace RideTest {
namespace {

// A vehicle body that only answers whether it may be entered.
struct Candidate : Engine::Component, Game::Vehicle::IDrivableVehicle {
    VANTAGE_COMPONENT("TestCandidateVehicle")
public:
    // Cleared by a test to get a vehicle that is close enough but closed.
    bool enterable = true;
    bool IsAbleToEnter() override { return enterable; }
};

class Choice : public Ride {
protected:
    // The order matters: the hero is moved away and physics stepped before the list is cleared,
    // since the car may have been reported while he still stood beside it.
    void SetUp() override {
        Ride::SetUp();
        // Far from the course's car, so that only the candidates below are reported.
        hero->transform().SetPosition(Vector3(0, 0.05f, 120));
        world->StepPhysics(3);
        interactions->ClearNearestVehicle();
        interactions->LastDrivableVehicle = nullptr;
    }
    // A candidate `d` metres ahead of the hero, reported as the hero's sensor would.
    Candidate* At(float d, const std::string& name) {
        Engine::SceneObject* o = world->scene().CreateObject(name);
        o->transform().SetPosition(hero->transform().position() + Vector3(0, 0, d));
        auto* c = o->AddComponent<Candidate>();
        interactions->NewNearestVehicle(*c);
        return c;
    }
    // An empty string means that no vehicle is offered.
    std::string Offered() const {
        const Engine::SceneObject* v = interactions->LastDrivableVehicle.get();
        return v ? v->name() : "";
    }
};

// The limit is exclusive: 5.9 m is offered, while exactly 6 m is removed from the list as well as
// not offered.
TEST_F(Choice, OneCandidateIsOfferedUnderSixMetresAndDroppedAtSix) {
    At(5.9f, "near");
    interactions->ChooseNearestVehicle();
    EXPECT_EQ(Offered(), "near");
    EXPECT_TRUE(Shown(interactions->GetInVehicleButton));
    interactions->ClearNearestVehicle();
    interactions->LastDrivableVehicle = nullptr;
    At(6.f, "far");
    interactions->ChooseNearestVehicle();
    EXPECT_EQ(Offered(), "");
    EXPECT_EQ(interactions->NearestVehicleCount(), 0u);
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    EXPECT_FALSE(Shown(interactions->GetOutVehicleButton));
}

// Each later candidate is compared with the first one's distance, not with the best so far, and
// the last to beat it wins. With 4, 2 and 3, both b and c are under 4, so c replaces b although b
// is nearer. With 2, 4 and 5, nothing is under 2 and a stays.
TEST_F(Choice, TheFirstCandidatesDistanceIsTheReferenceForTheWholePass) {
    struct Case {
        float a, b, c;
        const char* chosen;
    };
    const Case cases[] = {{4, 2, 3, "c"}, {2, 4, 5, "a"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chosen);
        interactions->ClearNearestVehicle();
        interactions->LastDrivableVehicle = nullptr;
        At(k.a, "a");
        At(k.b, "b");
        At(k.c, "c");
        interactions->ChooseNearestVehicle();
        EXPECT_EQ(Offered(), k.chosen);
        EXPECT_EQ(interactions->NearestVehicleCount(), 3u) << "all stay candidates within 6 m";
    }
}

// The two refusals differ: the 7 m candidate is removed from the list, while the closed one at 3 m
// stays in it and could be offered later if it opened.
TEST_F(Choice, AFarCandidateLeavesTheListAndOneThatCannotBeEnteredIsNotOffered) {
    At(3.f, "closed")->enterable = false;
    At(7.f, "far");
    interactions->ChooseNearestVehicle();
    EXPECT_EQ(Offered(), "");
    EXPECT_EQ(interactions->NearestVehicleCount(), 1u) << "the 7 m one went";
}

// The second candidate at 1 m is nearer than the first at 3 m and would win in a normal pass.
// Changing the offer during the walk would part it from the car the hero is heading for.
TEST_F(Choice, WhileTheHeroWalksToAVehicleASecondCandidateChangesNothing) {
    At(3.f, "first");
    interactions->ChooseNearestVehicle();
    ASSERT_EQ(Offered(), "first");
    hero->MoveToCar = true;
    At(1.f, "second");
    interactions->ChooseNearestVehicle();
    EXPECT_EQ(Offered(), "first");
    hero->MoveToCar = false;
}

// The button goes off as the world steps, with no further call to ChooseNearestVehicle, so a task
// that starts while the hero stands at a car also takes it away.
TEST_F(Choice, DuringAMassacreTaskTheGetInButtonIsSwitchedOff) {
    Game::GameEventManager* events = world->scene().CreateObject("Events")->AddComponent<Game::GameEventManager>();
    At(3.f, "car");
    interactions->ChooseNearestVehicle();
    ASSERT_TRUE(Shown(interactions->GetInVehicleButton));
    events->MassacreTaskActive = true;
    world->StepPhysics(6);
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    EXPECT_FALSE(interactions->InteractionsAllowed());
}

// The vehicle is chosen at once, and only the button waits. It is still hidden at 4.8 s and shown
// at 5.2 s, by which time outFromCar has been cleared.
TEST_F(Choice, AfterLeavingAVehicleTheNextOfferWaitsFiveSeconds) {
    interactions->outFromCar = true;
    At(3.f, "car");
    interactions->ChooseNearestVehicle();
    EXPECT_EQ(Offered(), "car");
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    Seconds(4.8f);
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    Seconds(0.4f);
    EXPECT_TRUE(Shown(interactions->GetInVehicleButton));
    EXPECT_FALSE(interactions->outFromCar);
}

// Both buttons are asked for without delay, yet neither appears: the transformer check overrides
// the arguments.
TEST_F(Choice, ATransformingHerosButtonsAreLeftToHisOwnPanels) {
    hero->IsTransformer = true;
    interactions->SwitchInOutVehicleButtons(true, true, false);
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    EXPECT_FALSE(Shown(interactions->GetOutVehicleButton));
    hero->IsTransformer = false;
}

// One missing button is enough to stop the whole switch, so the get-in button that does exist is
// not shown either.
TEST_F(Choice, WithoutButtonsTheSwitchWarnsAndChangesNothing) {
    interactions->GetOutVehicleButton = nullptr;
    interactions->SwitchInOutVehicleButtons(true, false, false);
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    bool warned = false;
    for (const Engine::LogEntry& e : world->log.Entries())
        warned |= e.message == Game::PlayerInteractionsManager::kMissingButtonsWarning;
    EXPECT_TRUE(warned);
}

TEST_F(Choice, ForgettingTheVehicleHidesBothButtonsAndDropsPendingSwitches) {
    At(3.f, "car");
    interactions->ChooseNearestVehicle();
    // The third argument asks for the delayed switch, leaving a change waiting that would show
    // both buttons later.
    interactions->SwitchInOutVehicleButtons(true, true, true);
    interactions->ResetLastDrivableVehicle();
    EXPECT_EQ(Offered(), "");
    EXPECT_FALSE(Shown(interactions->GetInVehicleButton));
    // Empties the list so that the car is not offered again during the wait. Past the five
    // seconds, a switch still pending would have shown the get-out button.
    interactions->ClearNearestVehicle();
    Seconds(5.5f);
    EXPECT_FALSE(Shown(interactions->GetOutVehicleButton)) << "the pending switch was dropped";
}

} // namespace
} // namespace RideTest
