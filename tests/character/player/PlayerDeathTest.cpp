// The hero's death goes to the death manager (or the vehicle sequences when seated), never through the
// entity's own death notices; resurrection puts everything back.
#include "character/body/RagdollStatus.h"
#include "core/Settings.h"
#include "tests/character/player/HeroFixture.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/minimap/MiniMap.h"
#include "vehicles/TransformerForm.h"

namespace PlayerTest {

// Records Init and DeInit as texts in calls, so a test can compare both the calls made and their
// order. CurrentForm answers Robot whatever was passed to Init before.
struct FakeTransformer : Engine::Component, Game::Vehicle::ITransformerForm {
    VANTAGE_COMPONENT("TestPlayerTransformer")
public:
    std::vector<std::string> calls;
    Game::Vehicle::TransformerForm CurrentForm() const override { return Game::Vehicle::TransformerForm::Robot; }
    void Init(Game::Vehicle::TransformerForm form) override {
        calls.push_back(form == Game::Vehicle::TransformerForm::Robot ? "Init Robot" : "Init Car");
    }
    void DeInit() override { calls.push_back("DeInit"); }
};

// Gives each test its own hero rig and counts how often DiedEvent fires. The member order matters:
// died subscribes through rig.hero while it is being initialised, so rig must be declared before
// it; destruction runs the other way and ends the subscription first.
class PlayerDeathTest : public ::testing::Test {
protected:
    HeroRig rig;
    int diedEvents = 0;
    Engine::Subscription died = rig.hero->DiedEvent.Subscribe([this] { ++diedEvents; });

    // Kills through OnHit, so the tests run the whole damage path and not a shortcut that sets
    // Dead. The 1000 points are well above the rig hero's maximum of 200, so one call is enough.
    void Kill() {
        rig.hero->OnHit(Game::DamageType::Instant, nullptr, 1000.f, Vector3(0.f), Vector3(0.f), 0.f, false);
    }
};

TEST_F(PlayerDeathTest, DeathOnFootStartsTheSequenceOnceWithoutTheEntitysNotices) {
    Kill();
    // The second hit lands on a hero already dead. It must not start another sequence, hence the
    // count of 1 below.
    Kill();
    EXPECT_TRUE(rig.hero->Dead);
    EXPECT_EQ(rig.deaths->started, 1);
    EXPECT_EQ(rig.registry.deaths, 0);
    EXPECT_EQ(diedEvents, 0);
    EXPECT_NE(rig.hero->CurrentRagdoll(), nullptr) << "a dead hero always lies as a ragdoll";
    EXPECT_FALSE(rig.hero->gameObject().activeSelf());
    EXPECT_EQ(rig.hero->transform().parent(), nullptr) << "not given back to the pool";
}

TEST_F(PlayerDeathTest, DeathWhileSeatedGoesThroughTheVehicleSequence) {
    // The flag must be set before the hit, because the way of dying is chosen when the hit lands:
    // seated gives diedInCar and no ragdoll, on foot gives a death manager sequence and a ragdoll.
    rig.interactions->inVehicle = true;
    Kill();
    EXPECT_EQ(rig.interactions->diedInCar, 1);
    EXPECT_EQ(rig.deaths->started, 0);
    EXPECT_EQ(rig.hero->CurrentRagdoll(), nullptr);

    // No ragdoll replaces the hero here, so his own object still steps, and that step is what
    // switches the camera to the dead mode.
    rig.StepOnce();
    EXPECT_EQ(rig.cameras->GetCurrentCameraMode(), rig.deadMode) << "a dead hero's step shows the dead camera";
}

TEST_F(PlayerDeathTest, ResurrectionRestoresBodyCameraAndControls) {
    auto* map = rig.w.Create("Map")->AddComponent<Game::MiniMap>();
    rig.hero->defMoveState = MoveState::Fly;
    rig.hero->stats.stamina.Current = 3.f;
    Kill();
    rig.cameras->SetMode(Game::CameraModes::Type::Dead, false);
    // Taken after the switch to the dead camera, so that the comparison further down counts resets
    // made by Resurrect and not earlier ones.
    const int resets = rig.walkMode->resets;

    rig.hero->Resurrect();
    EXPECT_FALSE(rig.hero->Dead);
    EXPECT_FLOAT_EQ(rig.hero->Health.Current, rig.hero->Health.Max);
    EXPECT_FLOAT_EQ(rig.Stamina(), rig.hero->stats.stamina.Max);
    EXPECT_TRUE(rig.hero->gameObject().activeSelf());
    EXPECT_EQ(rig.hero->CurrentRagdoll(), nullptr);
    EXPECT_FALSE(rig.body->isKinematic);
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Default);
    EXPECT_EQ(rig.cameras->GetCurrentCameraMode(), rig.walkMode);
    EXPECT_EQ(rig.cameras->CameraTarget.get(), &rig.hero->gameObject());
    EXPECT_EQ(rig.LastConfig(), "Default");
    EXPECT_GT(rig.walkMode->resets, resets);
    EXPECT_EQ(rig.SubPanel(), Game::Player::OnFootSubPanel);
    EXPECT_EQ(map->Target.get(), &rig.hero->gameObject());
    EXPECT_EQ(rig.registry.registrations, 2) << "set-up and resurrection register the hero";
}

TEST_F(PlayerDeathTest, TheResetInputResurrectsInPlaceAndResetsTheCamera) {
    rig.interactions->inVehicle = true; // keeps the dead body standing, so its step runs
    Kill();
    rig.interactions->inVehicle = false;
    // Moved after the death: x is still 3 at the end only if the resurrection leaves him where he
    // is.
    rig.hero->transform().SetPosition(Vector3(3, 0, 4));
    rig.Hold({Game::InputType::Reset});
    rig.StepOnce();
    EXPECT_FALSE(rig.hero->Dead);
    EXPECT_EQ(rig.cameras->GetCurrentCameraMode(), rig.walkMode);
    EXPECT_FLOAT_EQ(rig.hero->transform().position().x, 3.f);
}

TEST_F(PlayerDeathTest, ATransformerHeroDiesOutOfItsFormAndComesBackAsARobot) {
    auto* transformer = rig.hero->gameObject().AddComponent<FakeTransformer>();
    rig.hero->IsTransformer = true;
    // Set after the rig has set the hero up, so calls holds what death and resurrection add:
    // DeInit from Kill, then Init Robot from Resurrect. Comparing the whole list also rules out
    // extra calls.
    rig.hero->Transformer = transformer;
    Kill();
    rig.hero->Resurrect();
    EXPECT_EQ(transformer->calls, (std::vector<std::string>{"DeInit", "Init Robot"}));
}

TEST_F(PlayerDeathTest, FlyingAboveTheCeilingHurtsAndWarns) {
    Game::ResetSettings();
    Game::LocalizationManager::ResetInstance();
    Game::Settings().SetString("lang", "en");
    rig.hero->defMoveState = MoveState::Fly;
    rig.hero->transform().SetPosition(Vector3(0, rig.anim->MaxHigh + 1.f, 0));
    const float before = rig.hero->Health.Current;
    rig.StepOnce(50);
    // The loss over the whole of StepOnce(50) is one OverHighDamagePerTic, so the value is spread
    // over the steps and not taken in full at each one; the tolerance covers rounding in the sum.
    EXPECT_NEAR(before - rig.hero->Health.Current, rig.anim->OverHighDamagePerTic, 0.05f) << "per second";
    EXPECT_TRUE(rig.danger->IsActive());
    EXPECT_EQ(rig.danger->Message(), "You are too hight! Come down!");

    rig.hero->transform().SetPosition(Vector3(0, 10, 0));
    rig.StepOnce();
    EXPECT_FALSE(rig.danger->IsActive());
}

TEST_F(PlayerDeathTest, AKnockDownKeepsFlightOnlyWhenTheControllerSaysSo) {
    rig.hero->defMoveState = MoveState::Fly;
    rig.hero->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Fly);
    rig.hero->Resurrect();

    rig.anim->KeepFlyingAfterRagdoll = false;
    // Resurrect has put defMoveState back to Default, so flight must be set again; without this
    // line the last check would pass whatever ReplaceOnRagdoll did.
    rig.hero->defMoveState = MoveState::Fly;
    rig.hero->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Default);
}

} // namespace PlayerTest

namespace PlayerTest {

// AddHealth passes the same amount on to the driver's seat and to the status in the current
// ragdoll. With 20 points the hero goes from 50 to 70, the seat and the status from 10 to 30, and
// the bone stays at 10, which shows that the ragdoll's first HitEntity isn't simply taken.
TEST_F(PlayerDeathTest, HealingReachesTheSeatAndTheLyingRagdollsStatusNotItsBones) {
    rig.hero->Health.Setup(50.f, 200.f);
    auto* seat = rig.w.Create("Seat")->AddComponent<Game::HitEntity>();
    seat->Health.Setup(10.f, 100.f);
    rig.hero->InitiatedDriverStatus = seat;

    rig.hero->ReplaceOnRagdoll(true, false);
    Engine::SceneObject* ragdoll = rig.hero->CurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    Engine::Transform* hips = ragdoll->transform().Find("metarig")->Find("hips");
    // The bone's damage receiver comes first in the ragdoll; the status sits under the hips.
    auto* bone = hips->gameObject().AddComponent<Game::HitEntity>();
    bone->Health.Setup(10.f, 100.f);
    auto* status = rig.w.Create("WakeUper", &hips->gameObject())->AddComponent<Game::RagdollStatus>();
    status->Health.Setup(10.f, 100.f);

    rig.hero->AddHealth(20.f);
    EXPECT_FLOAT_EQ(rig.hero->Health.Current, 70.f);
    EXPECT_FLOAT_EQ(seat->Health.Current, 30.f);
    EXPECT_FLOAT_EQ(status->Health.Current, 30.f);
    EXPECT_FLOAT_EQ(bone->Health.Current, 10.f);

    rig.hero->AddHealth(500.f);
    EXPECT_FLOAT_EQ(rig.hero->Health.Current, 200.f) << "capped at the maximum";
}

} // namespace PlayerTest

namespace PlayerTest {

// Searches inactive children too. Null means either that the hero has no ragdoll or that his
// ragdoll has no wake-up object, so a test that cares which one checks CurrentRagdoll as well.
Game::RagdollWakeUper* WakeUperOf(const Game::Player& hero) {
    Engine::SceneObject* ragdoll = hero.CurrentRagdoll();
    return ragdoll ? ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true) : nullptr;
}

TEST_F(PlayerDeathTest, TheCameraLooksAtTheLyingHerosHipsInTheRagdollOrTheDeadView) {
    struct Case {
        const char* name;
        bool canWakeUp;
        bool deadView;
    };
    for (const Case c : {Case{"may get up", true, false}, Case{"for good", false, true}}) {
        SCOPED_TRACE(c.name);
        // A new rig per case, so the camera mode and target left by the first case can't satisfy
        // the checks of the second.
        HeroRig r;
        r.hero->ReplaceOnRagdoll(c.canWakeUp, false);
        ASSERT_NE(r.hero->CurrentRagdoll(), nullptr);
        EXPECT_EQ(r.cameras->CameraTarget.get(), &r.hero->GetRagdollHips()->gameObject());
        if (c.deadView) {
            EXPECT_EQ(r.cameras->GetCurrentCameraMode(), r.deadMode);
        } else {
            EXPECT_EQ(r.cameras->GetCurrentCameraMode(), r.walkMode);
            EXPECT_EQ(r.LastConfig(), "Ragdoll");
        }
    }
}

TEST_F(PlayerDeathTest, DyingWhileLyingEndsTheRagdollsEpisodeAndShowsTheDeadCamera) {
    rig.hero->ReplaceOnRagdoll(true, false);
    // Fetched before the kill, because afterwards the ragdoll no longer leads to it. The pointer
    // is still read after that, which relies on the pool keeping the object instead of destroying
    // it.
    Game::RagdollWakeUper* wakeUper = WakeUperOf(*rig.hero);
    ASSERT_NE(wakeUper, nullptr);
    Engine::SceneObject* ragdoll = rig.hero->CurrentRagdoll();
    Kill();
    EXPECT_EQ(wakeUper->mainObject.get(), nullptr) << "the episode ended dead";
    EXPECT_EQ(WakeUperOf(*rig.hero), nullptr) << "its wake-up object went back to the pool";
    EXPECT_EQ(rig.hero->CurrentRagdoll(), ragdoll) << "he lies where he fell";
    EXPECT_FALSE(rig.hero->gameObject().activeSelf());
    EXPECT_EQ(rig.deaths->started, 1);
    EXPECT_EQ(rig.cameras->GetCurrentCameraMode(), rig.deadMode);
    EXPECT_EQ(rig.cameras->CameraTarget.get(), &rig.hero->GetRagdollHips()->gameObject());
}

TEST_F(PlayerDeathTest, ResettingTheRagdollStandsALivingHeroUpAtOnceWhereItsHipsAre) {
    rig.hero->ReplaceOnRagdoll(true, false);
    Engine::Transform* hips = rig.hero->GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    // The hips are moved away from where he fell, so the position check can tell standing up at
    // the hips from returning to the old place.
    hips->SetPosition(Vector3(3, 0.2f, 4));
    rig.hero->ResetRagdoll();
    EXPECT_EQ(rig.hero->CurrentRagdoll(), nullptr);
    EXPECT_TRUE(rig.hero->gameObject().activeSelf());
    EXPECT_FALSE(rig.hero->Dead);
    EXPECT_NEAR(Engine::Math::Distance(rig.hero->transform().position(), Vector3(3, 0.2f, 4)), 0.f, 1e-4f);
    EXPECT_EQ(rig.cameras->CameraTarget.get(), &rig.hero->gameObject());
    EXPECT_EQ(rig.cameras->GetCurrentCameraMode(), rig.walkMode);
    EXPECT_EQ(rig.LastConfig(), "Default");
    // Nothing to end a second time.
    rig.hero->ResetRagdoll();
    EXPECT_TRUE(rig.hero->gameObject().activeSelf());
}

} // namespace PlayerTest
