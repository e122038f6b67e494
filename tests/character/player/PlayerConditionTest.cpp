// Stamina, swimming and drowning, landings, the contacts that may knock the hero down and the flight
// sound.
#include <cmath>

#include "core/audio/SoundManager.h"
#include "core/Settings.h"
#include "tests/character/player/HeroFixture.h"
#include "tests/support/NotedBlast.h"
#include "ui/localization/LocalizationManager.h"

namespace PlayerTest {

using Game::InputType;
using Vantage::Testing::NotedBlast;

// Each test gets a fresh rig, so stamina, health and ragdolls do not carry over between tests.
// Within one test they do, which is why the table-driven ones restore the hero on each pass.
class PlayerConditionTest : public ::testing::Test {
protected:
    HeroRig rig;

    // The sensor reads the water in its own step, after the hero's: one step more reaches the hero.
    void Swim(float waterHeight) {
        rig.sensor->inWater = true;
        rig.sensor->water = waterHeight;
        rig.StepOnce();
    }
    // A contact whose strength along the normal is `strength`, from an object on `layer`.
    Engine::Collision Hit(int layer, float strength) {
        Engine::SceneObject* other = rig.w.Create("Other");
        other->SetLayer(layer);
        Engine::Collision c;
        c.gameObject = other;
        c.transform = &other->transform();
        // The strength along the normal is the dot product of the two vectors: (0, 30, 0) with (0,
        // 1, 0) gives 30. A contact point is needed as well, because it carries the normal.
        c.relativeVelocity = Vector3(0, strength, 0);
        Engine::ContactPoint p;
        p.normal = Vector3(0, 1, 0);
        c.contacts.push_back(p);
        return c;
    }
    // Needs both signs, a ragdoll in play and the hero's own object switched off. Resurrect undoes
    // this between cases.
    bool KnockedDown() const { return rig.hero->CurrentRagdoll() && !rig.hero->gameObject().activeSelf(); }
};

TEST_F(PlayerConditionTest, SprintingForwardSpendsStaminaAndDelaysTheRefill) {
    rig.anim->forwardAmount = 1.f;
    rig.Hold({InputType::Sprint});
    // 50 steps of 0.02 s make one second, so exactly one StaminaPerSprint is gone. The delay still
    // stands at its full length afterwards because sprinting renews it in each step.
    rig.StepOnce(50);
    EXPECT_NEAR(rig.Stamina(), 100.f - rig.hero->StaminaPerSprint, 1e-3f);
    EXPECT_FLOAT_EQ(rig.hero->StaminaRefillDelay, Game::Player::StaminaRefillDelayTimeout);

    rig.Release();
    rig.anim->forwardAmount = 0.f;
    const float spent = rig.Stamina();
    // 1.4 s is 70 steps and stays inside the 1.5 s delay; the 0.2 s below bring the total to 1.6 s
    // and past it.
    rig.Wait(1.4f);
    EXPECT_FLOAT_EQ(rig.Stamina(), spent) << "no refill within 1.5 s";
    rig.Wait(0.2f);
    EXPECT_GT(rig.Stamina(), spent);
}

TEST_F(PlayerConditionTest, RefillWaitsWhileSprintJumpForwardOrSwimming) {
    // Half-full stamina leaves room for a refill to show, and a delay of zero leaves the forward
    // amount and the jump button as the things that can hold it back.
    rig.hero->stats.stamina.Current = 50.f;
    rig.hero->StaminaRefillDelay = 0.f;
    rig.anim->forwardAmount = 0.5f;
    rig.StepOnce(10);
    EXPECT_FLOAT_EQ(rig.Stamina(), 50.f) << "forward amount 0.5";

    rig.anim->forwardAmount = 0.f;
    rig.Hold({InputType::Jump});
    rig.StepOnce(10);
    EXPECT_FLOAT_EQ(rig.Stamina(), 50.f) << "jump held";

    rig.Release();
    rig.StepOnce(10);
    // Ten steps are 0.2 s, and at 100 points a minute that gives 0.333, so 50.333 is expected.
    EXPECT_NEAR(rig.Stamina(), 50.f + 10 * 0.02f * 100.f / 60.f, 1e-3f) << "resting";
}

TEST_F(PlayerConditionTest, SprintWithTooLittleStaminaIsClearedAndBlinksTheBar) {
    auto* bar = rig.w.Create("Bar")->AddComponent<BlinkingBar>();
    rig.hero->stats.stamina.StatDisplay = bar;
    // Too little for one step of sprinting. The step is refused as a whole: the 0.3 stays, the
    // sprint input is cleared and the hero does not enter the sprint state.
    rig.hero->stats.stamina.Current = 0.3f;
    rig.anim->forwardAmount = 1.f;
    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_FLOAT_EQ(rig.Stamina(), 0.3f) << "nothing taken";
    EXPECT_FALSE(rig.hero->inputs.sprint);
    EXPECT_NE(rig.hero->state, MoveState::Sprint);
    EXPECT_EQ(bar->blinks, 1);
}

TEST_F(PlayerConditionTest, SprintAlwaysRunsForward) {
    // The stick points backwards and a little sideways. Sprinting replaces the -1 by 1 but keeps
    // the sideways 0.3, so the hero can still steer.
    rig.stick = Engine::Vector2(0.3f, -1.f);
    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_FLOAT_EQ(rig.hero->inputs.moveInput.y, 1.f);
    EXPECT_FLOAT_EQ(rig.hero->inputs.moveInput.x, 0.3f);
    EXPECT_GT(rig.hero->move.z, 0.f);
}

TEST_F(PlayerConditionTest, LowStaminaWhileSprintingPlaysTheBreathUntilRested) {
    auto* breath = rig.hero->gameObject().AddComponent<Engine::AudioSource>();
    // 4410 samples at 44100 a second last 0.1 s, while the test runs two steps of 0.02 s. The clip
    // cannot have run out by itself when the silence is checked.
    breath->clip = Engine::AudioClip::Create("clip", 4410, 1, 44100);
    rig.hero->StaminaAduioSource = breath;
    rig.hero->stats.stamina.Current = 10.f;
    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_TRUE(breath->isPlaying());
    // After a single step the stamina is still about 10, so what ends the breath here is letting
    // go of sprint, not a refill.
    rig.Release();
    rig.StepOnce();
    EXPECT_FALSE(breath->isPlaying());
}

TEST_F(PlayerConditionTest, AnEnergyWeaponFollowsTheStamina) {
    rig.weapons->energy = true;
    rig.StepOnce(3);
    // One request per step, although the stamina is full and does not change.
    EXPECT_EQ(rig.weapons->ammoTexts, 3);
}

TEST_F(PlayerConditionTest, SwimmingCostsStaminaAndDrownsWhenItIsGone) {
    // A fresh profile plays in Chinese.
    Game::ResetSettings();
    // The manager is dropped together with the settings, so the warning checked at the end is
    // looked up in the default language and not in one an earlier test left behind.
    Game::LocalizationManager::ResetInstance();
    Swim(3.f);
    // The step inside Swim lets the sensor see the water but comes too late for the hero. He
    // therefore swims for exactly these 50 steps, one second, and pays one StaminaPerSwim.
    rig.StepOnce(50);
    EXPECT_TRUE(rig.hero->IsSwiming);
    EXPECT_FALSE(rig.hero->IsDrowning);
    EXPECT_NEAR(rig.Stamina(), 100.f - rig.hero->StaminaPerSwim, 1e-2f);

    rig.hero->stats.stamina.Current = 0.f;
    const float before = rig.hero->Health.Current;
    // Another full second, now without stamina, so the loss of health equals the damage per
    // second.
    rig.StepOnce(50);
    EXPECT_TRUE(rig.hero->IsDrowning);
    EXPECT_NEAR(before - rig.hero->Health.Current, rig.hero->DamagePerDrow, 0.05f) << "per second";
    EXPECT_EQ(rig.danger->Message(), "你要淹死了！");
}

TEST_F(PlayerConditionTest, ShallowWaterIsNoSwim) {
    Swim(1.5f); // 1.5 m above the feet: within |SwimOffset|
    // Gives the hero a step with the water already known. Without it he would not be swimming
    // simply because he had not noticed any water.
    rig.StepOnce();
    EXPECT_FALSE(rig.hero->IsSwiming);
}

// One row per state of the hero: the three flags are what the test sets, drowns is what it expects
// after a step.
struct DrownCase {
    const char* what;
    bool transformer;
    bool seated;
    bool flying;
    bool drowns;
};

TEST_F(PlayerConditionTest, WhoDrownsInWaterRegardlessOfStamina) {
    const DrownCase cases[] = {
        {"transformer", true, false, false, true},
        {"seated", false, true, false, true},
        {"flying", false, false, true, false},
        {"swimming with stamina", false, false, false, false},
    };
    Swim(3.f);
    for (const DrownCase& c : cases) {
        // All three states are written on each pass, so nothing from the previous row is left
        // over. Stamina is set back to 50 as well, which rules out exhaustion as the cause of
        // drowning.
        rig.hero->IsTransformer = c.transformer;
        rig.interactions->inVehicle = c.seated;
        rig.hero->defMoveState = c.flying ? MoveState::Fly : MoveState::Default;
        rig.hero->stats.stamina.Current = 50.f;
        rig.StepOnce();
        EXPECT_EQ(rig.hero->IsDrowning, c.drowns) << c.what;
    }
}

struct FallCase {
    float vy;
    float damage;
};

TEST_F(PlayerConditionTest, HardLandingsHurtBySpeedAboveTen) {
    // The expected damage fits the square of the speed above 10: at 15 it is 5 * 5 = 25, at 20 it
    // is 10 * 10 = 100, and at exactly 10 nothing.
    const FallCase cases[] = {{-10.f, 0.f}, {-15.f, 25.f}, {-20.f, 100.f}};
    for (const FallCase& c : cases) {
        // The previous landing may have left a ragdoll and lost health. Without the restore the
        // losses would add up, and the third row would show 125 and not 100.
        rig.hero->Resurrect();
        rig.hero->Health.Setup();
        rig.anim->OnFallImpactCallback(Vector3(0, c.vy, 0));
        EXPECT_NEAR(rig.hero->Health.Max - rig.hero->Health.Current, c.damage, 1e-3f) << c.vy;
        EXPECT_EQ(KnockedDown(), c.damage > 0.f) << c.vy;
    }
    // The loop calls the landing directly and runs no steps, so no game time has passed and the
    // grace period after loading still holds.
    EXPECT_EQ(rig.effects->GetComponent<Game::Fall>(), nullptr) << "no fall effect right after loading";
}

TEST_F(PlayerConditionTest, LandingInWaterNeverHurts) {
    // Water 0.5 deep is too shallow to swim in, so it is standing in water that spares the hero
    // here, not swimming. On dry ground a speed of 30 is far above the limit of 10.
    Swim(0.5f);
    rig.StepOnce();
    rig.anim->OnFallImpactCallback(Vector3(0, -30, 0));
    EXPECT_FLOAT_EQ(rig.hero->Health.Current, rig.hero->Health.Max);
}

TEST_F(PlayerConditionTest, ALandingAfterTheLoadGraceShakesTheCamera) {
    // Outlasts the grace period in which landings leave the camera alone. The speed of 8 stays
    // under the damage limit of 10, and the effect receives it without its sign.
    rig.Wait(5.2f);
    rig.anim->OnFallImpactCallback(Vector3(0, -8, 0));
    auto* fall = rig.effects->GetComponent<Game::Fall>();
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->Playing);
    EXPECT_FLOAT_EQ(fall->ImpactVelocity, 8.f);
}

TEST_F(PlayerConditionTest, SuperLandingsExplodeAndNeverHurt) {
    Engine::SceneObject* blast = rig.w.templates().Add(
        "test/LandingBlast", [](Engine::SceneObject& root) { root.AddComponent<NotedBlast>(); });
    rig.hero->LandingExplosionPrefab = blast;
    rig.hero->UseSuperLandingExplosion = true;
    rig.anim->useSuperheroLandings = true;
    // Called after the landing flags have changed so that the hero takes up the new setting; he
    // was initialized with the old one.
    rig.hero->UpdateOnFallImpact();
    // The sensor copies this height in its own step, so it has to be set before the wait for the
    // blast to use it.
    rig.sensor->ground = 0.25f;
    rig.Wait(2.2f);
    // Searches by the blast's counter and not by its existence, so an instance that has not gone
    // off is passed over. Gives null when none has fired.
    auto fired = [&] {
        NotedBlast* last = nullptr;
        for (NotedBlast* e : rig.w.scene().FindObjectsOfType<NotedBlast>(true))
            if (e->fired > 0) last = e;
        return last;
    };

    // The whole velocity is about 8.9 long, but just 4 of it points down. No blast follows, which
    // shows that sideways speed does not count towards the limit of 5.
    rig.anim->OnFallImpactCallback(Vector3(8, -4, 0));
    EXPECT_EQ(fired(), nullptr) << "|s| = 4 < 5";

    rig.anim->OnFallImpactCallback(Vector3(0, -30, 0));
    NotedBlast* explosion = fired();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->fired, 1);
    EXPECT_EQ(explosion->Initiator.get(), rig.hero);
    // The hero's own object is the single entry, so he is left out of the blast he sets off.
    ASSERT_EQ(explosion->IgnoreObjects.size(), 1u);
    EXPECT_EQ(explosion->IgnoreObjects[0].get(), &rig.hero->gameObject());
    // The blast sits 0.03 above the ground the sensor reported, at 0.28, and not at the hero's own
    // height of 0.
    EXPECT_NEAR(explosion->at.y, 0.25f + 0.03f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.hero->Health.Current, rig.hero->Health.Max);
    EXPECT_FALSE(KnockedDown());
}

// One row per contact: the other object's layer and the landing setting go in, and whether the
// hero ends up as a ragdoll comes out.
struct ContactCase {
    const char* what;
    int layer;
    bool superLandings;
    bool knocks;
};

TEST_F(PlayerConditionTest, OnlySomeContactsKnockTheHeroDown) {
    const ContactCase cases[] = {
        {"plain", 0, false, true},
        {"small dynamic", kSmallDynamicLayer, false, false},
        {"plain with super landings", 0, true, false},
        {"big dynamic with super landings", kBigDynamicLayer, true, true},
    };
    for (const ContactCase& c : cases) {
        rig.hero->Resurrect();
        rig.anim->useSuperheroLandings = c.superLandings;
        // The strength is 30 in each row, so differences in the outcome come from the layer and
        // the landing setting alone.
        rig.hero->OnContactEnter(Hit(c.layer, 30.f));
        EXPECT_EQ(KnockedDown(), c.knocks) << c.what;
    }
}

TEST_F(PlayerConditionTest, AKnockDownPointsTheCameraAtTheRagdollsHips) {
    rig.hero->OnContactEnter(Hit(0, 30.f));
    ASSERT_TRUE(KnockedDown());
    // The path follows the ragdoll template in HeroRig. The camera needs the hips because the
    // hero's own object is switched off while he lies on the ground.
    Engine::Transform* hips = rig.hero->CurrentRagdoll()->transform().Find("metarig/hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(rig.cameras->CameraTarget.get(), &hips->gameObject());
}

TEST_F(PlayerConditionTest, ASwimmingHeroIsNotKnockedDownByContacts) {
    Swim(3.f);
    // The second step lets the hero notice the water. The contact after it is the same one that
    // knocks him down on dry land.
    rig.StepOnce();
    rig.hero->OnContactEnter(Hit(0, 30.f));
    EXPECT_FALSE(KnockedDown());
}

TEST_F(PlayerConditionTest, TheFlightSoundIsTheDefaultHerosAndFollowsInputAndHeight) {
    auto clip = Engine::AudioClip::Create("clip", 4410, 1, 44100);
    auto* defaultHero = rig.w.Create("DefaultHero")->AddComponent<Game::Player>();
    // Disabled so that this second hero does not act in the world; he just supplies the sounds.
    defaultHero->SetEnabled(false);
    defaultHero->FlySounds = {clip};
    rig.players->DefaulPlayer = defaultHero; // the hero in play is a switched-in model without sounds
    rig.hero->defMoveState = MoveState::Fly;
    rig.anim->forwardAmount = 1.f;
    // Full forward input at the greatest height is the upper end of the range: pitch 1.75 and
    // twice the player's sound setting as volume. Below, no input at height 0 brings both down to
    // zero.
    rig.hero->transform().SetPosition(Vector3(0, rig.anim->MaxHigh, 0));
    rig.StepOnce();
    Engine::AudioSource* source = rig.hero->AudioSource.get();
    ASSERT_NE(source, nullptr);
    const float volume = Game::SoundManager::instance().GetSoundValue();
    EXPECT_TRUE(rig.hero->FlyingSound);
    EXPECT_EQ(source->clip, clip);
    EXPECT_NEAR(source->pitch, 1.75f, 1e-3f);
    EXPECT_NEAR(source->volume, 2.f * volume, 1e-3f);

    rig.anim->forwardAmount = 0.f;
    rig.hero->transform().SetPosition(Vector3(0, 0, 0));
    rig.StepOnce();
    EXPECT_NEAR(source->pitch, 0.f, 1e-3f);
    EXPECT_NEAR(source->volume, 0.f, 1e-3f);

    rig.hero->defMoveState = MoveState::Default;
    rig.StepOnce();
    EXPECT_FALSE(rig.hero->FlyingSound);
    EXPECT_FALSE(source->isPlaying());
    // The pitch has to return to 1, because the step before left it at 0 and a later sound on this
    // source would inherit that.
    EXPECT_FLOAT_EQ(source->pitch, 1.f);
}

} // namespace PlayerTest
