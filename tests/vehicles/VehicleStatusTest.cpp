// The vehicle status: damage grades, fire that burns the car down, the hero's own car, attacks on NPC
// drivers, the death with its wreck and explosion, and the hero dying inside.
#include "tests/vehicles/VehicleFixture.h"

#include "character/body/HitEntity.h"
#include "vehicles/DestroyedCar.h"
#include "vehicles/DummyDriver.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;
using Game::Vehicle::VehicleStatus;

// One car runs through the whole table, so each grade is worked out while the car still carries
// the grade of the row before.
TEST(VehicleStatusGrades, TheGradeFollowsTheRoundedHealth) {
    struct Case {
        float fraction;
        const char* grade;
    };
    // The 0.75 and 0.74 rows pin the None/Low border to a single percent. The other borders are
    // only bracketed: Low ends between 0.6 and 0.5, Medium between 0.3 and 0.2.
    const Case cases[] = {{1.f, "None"},
                          {0.75f, "None"},
                          {0.74f, "Damage/Low"},
                          {0.6f, "Damage/Low"},
                          {0.5f, "Damage/Medium"},
                          {0.3f, "Damage/Medium"},
                          {0.2f, "Damage/Critical"},
                          {0.1f, "Damage/Critical"}};
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    VehicleStatus* status = car->GetVehicleStatus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        // Health is written directly and not through OnHit, so the grade has to be refreshed by
        // hand on the next line.
        status->Health.Current = status->Health.Max * c.fraction;
        status->UpdateSmokeState();
        EXPECT_EQ(status->CurrentDamageGrade(), c.grade);
    }
    // This relies on the order of the table: its last row, 0.1, left the car at Damage/Critical,
    // and that is the grade zero health must not change.
    status->Health.Current = 0.f;
    status->UpdateSmokeState();
    EXPECT_EQ(status->CurrentDamageGrade(), "Damage/Critical") << "at zero the last grade stays";
}

TEST(VehicleStatusFire, ACriticalCarBurnsTenASecondUntilItDiesOrIsRepaired) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    VehicleStatus* status = car->GetVehicleStatus();
    v.Seconds(0.2f);
    const float max = status->Health.Max;
    // A hit of 85% leaves 15% of the health, between the 0.2 and 0.1 rows that grade as critical,
    // so this one hit has to light the fire without a call to IgniteCar.
    status->OnHit(Game::DamageType::Bullet, nullptr, max * 0.85f, Vector3(0.f), Vector3(0, 0, 1));
    ASSERT_TRUE(status->Burned());
    const float lit = status->Health.Current;
    EXPECT_FLOAT_EQ(lit, max * 0.15f - 10.f) << "10 at once";
    // Two more burns of 10 fall into this time, one for each full second. The extra 0.05 s carries
    // the clock past the second burn without coming near a third.
    v.Seconds(2.05f);
    EXPECT_FLOAT_EQ(status->Health.Current, lit - 20.f);
    // The repair starts from 0.15 max - 30 and adds 0.5 max, giving 0.65 max - 30. That has to end
    // in the Low band for the last check.
    status->Repair(max * 0.5f);
    EXPECT_FALSE(status->Burned());
    const float repaired = status->Health.Current;
    // A fire still running would take 20 points in these two seconds.
    v.Seconds(2.f);
    EXPECT_FLOAT_EQ(status->Health.Current, repaired) << "a repaired car stops burning";
    EXPECT_EQ(status->CurrentDamageGrade(), "Damage/Low");
}

TEST(VehicleStatusFire, ABurningCarsEngineStaysOff) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.2f);
    auto* controller = v.Drive(*car);
    // The car is lit without any damage, so the fire alone has to keep the engine off, not low
    // health.
    car->GetVehicleStatus()->IgniteCar();
    v.Steps(5);
    EXPECT_FALSE(controller->EngineEnabled());
    // No step runs between the repair and the check, so the engine must be enabled again by the
    // time Repair returns.
    car->GetVehicleStatus()->Repair(100.f);
    EXPECT_TRUE(controller->EngineEnabled());
}

TEST(VehicleStatusHits, OnlyTheHerosOwnCarTakesCriticalHitsAndATransformerNeverSetsItAlight) {
    struct Case {
        const char* what;
        bool herosCar;
        bool transformer;
        bool critical;
        bool smokes;
    };
    // The last two rows differ only in the transformer flag: it leaves the critical hit as it is
    // and takes away only the smoke and the fire.
    const Case cases[] = {{"a parked car", false, false, false, true},
                          {"the hero's car", true, false, true, true},
                          {"the hero's car while he is a transformer", true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleWorld v;
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(0.2f);
        if (c.herosCar) v.Drive(*car);
        v.hero->IsTransformer = c.transformer;
        VehicleStatus* status = car->GetVehicleStatus();
        // Cleared after the spawn and the drive, so that the first entry read below belongs to
        // this shot.
        v.journal.critical.clear();
        // The last argument is true in every row, so a different critical value in the journal
        // comes from whose car it is. The hit leaves 10% health, which would grade as
        // Damage/Critical and burn if nothing prevented it.
        status->OnHit(Game::DamageType::Bullet, nullptr, status->Health.Max * 0.9f, Vector3(0.f),
                      Vector3(0, 0, 1), 0.f, true);
        // More than one entry is accepted, since only the first is judged. The assert also keeps
        // front() from being called on an empty list.
        ASSERT_GE(v.journal.critical.size(), 1u);
        EXPECT_EQ(v.journal.critical.front(), c.critical) << "the shot itself";
        EXPECT_EQ(status->CurrentDamageGrade() != "None", c.smokes);
        EXPECT_EQ(status->Burned(), c.smokes);
    }
}

TEST(VehicleStatusHits, ShootingAnNpcDriverCountsAgainstTheHeroAnEmptyCarDoesNot) {
    for (bool driven : {true, false}) {
        SCOPED_TRACE(driven ? "an NPC at the wheel" : "parked and empty");
        VehicleWorld v;
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        // The seat and its HitEntity exist in both rounds. Only the CurrentDriver assignment
        // differs, so that field decides whether an attack is recorded, not the mere presence of a
        // HitEntity under the car.
        Engine::SceneObject* seat = v.world->Create("Seat", &car->gameObject());
        auto* driver = seat->AddComponent<Game::HitEntity>();
        if (driven) car->CurrentDriver = driver;
        car->GetVehicleStatus()->OnHit(Game::DamageType::Bullet, v.hero, 10.f, Vector3(0.f),
                                       Vector3(0, 0, 1));
        ASSERT_EQ(v.journal.attacked.size(), driven ? 1u : 0u);
        if (driven) {
            EXPECT_EQ(v.journal.attacked.front(), driver);
        }
        // The same hit with a null owner must leave the count where the first shot put it, even
        // with a driver at the wheel.
        car->GetVehicleStatus()->OnHit(Game::DamageType::Bullet, nullptr, 10.f, Vector3(0.f),
                                       Vector3(0, 0, 1));
        EXPECT_EQ(v.journal.attacked.size(), driven ? 1u : 0u) << "nobody's shot is nobody's crime";
    }
}

TEST(VehicleStatusDeath, ADeadCarBlowsUpIntoAWreckThatThrowsItsWheelsAndLeavesForItsPool) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    Engine::SceneObject* seat = v.world->Create("Seat", &car->gameObject());
    auto* driver = seat->AddComponent<Game::HitEntity>();
    car->CurrentDriver = driver;
    v.Seconds(0.5f);
    VehicleStatus* status = car->GetVehicleStatus();
    // Read before the hit, while the car still stands, because the wheels of the wreck are
    // measured against this axis later.
    const Vector3 right = car->transform().right();
    // Twice the maximum health kills in one hit. The driver's death, the crime, the return to the
    // pool and the wreck are all checked before another step runs, so they have to happen inside
    // OnHit.
    status->OnHit(Game::DamageType::Bullet, v.hero, status->Health.Max * 2.f, Vector3(0, 1, 0),
                  Vector3(0, 0, 1));
    EXPECT_TRUE(driver->Dead) << "the driver dies with his car";
    EXPECT_EQ(driver->LastHitOwner.get(), v.hero);
    EXPECT_EQ(v.journal.crimes, 1);
    EXPECT_FALSE(car->gameObject().activeInHierarchy()) << "back in its pool";
    Engine::SceneObject* wreck = status->DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    ASSERT_TRUE(wreck->activeInHierarchy());
    auto* destroyed = wreck->GetComponent<Game::Vehicle::DestroyedCar>();
    ASSERT_NE(destroyed, nullptr);
    v.Steps(1);
    // Which way each goes is the wreck's own test; here they are off it and flying.
    for (const auto* side : {&destroyed->LeftWheels, &destroyed->RightWheels})
        for (const auto& w : *side) {
            EXPECT_EQ(w->transform().parent(), nullptr) << "off the wreck";
            // The absolute value accepts a wheel flying to either side, as long as it moves faster
            // than 1 along the car's right axis.
            EXPECT_GT(std::fabs(Math::Dot(w->velocity(), right)), 1.f);
        }
    // The car is already inactive here, but its transform can still be read and serves as the
    // height the wreck's rise is measured from.
    const float placed = car->transform().position().y;
    v.Seconds(0.3f);
    EXPECT_GT(wreck->transform().position().y, placed + 0.3f) << "the blast lifts it";
    // The wreck has already lived one step and 0.3 s, so waiting the full time again ends just
    // past its removal.
    v.Seconds(status->ReplacementDestroyTime);
    EXPECT_FALSE(wreck->activeInHierarchy()) << "the wreck went home too";
    // The pooled car comes back whole.
    DrivableCar* again = v.Spawn("vehicles/Sedan", Vector3(10, 0, 0));
    // The same pointer shows that the dead car was reused. With a new car the checks below would
    // pass without any reset having taken place.
    EXPECT_EQ(again, car);
    EXPECT_FALSE(again->GetVehicleStatus()->Dead);
    EXPECT_FLOAT_EQ(again->GetVehicleStatus()->Health.Current, again->GetVehicleStatus()->Health.Max);
    EXPECT_FALSE(again->GetVehicleStatus()->Burned());
}

TEST(VehicleStatusDeath, TheHeroInsideDiesOneStepToTheLeftOfHisCar) {
    VehicleWorld v;
    // The car is turned by 90 degrees so that a step to its own left cannot be confused with a
    // step along a world axis.
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0), 90.f);
    v.Seconds(0.5f);
    v.Drive(*car);
    v.hero->transform().SetParent(&car->transform(), false);
    v.hero->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
    // Seat and left are taken before the hit, because the death detaches the hero from the car. No
    // step runs afterwards, so he has had no time to fall and must be one unit from the seat.
    const Vector3 seat = v.hero->transform().position();
    const Vector3 left = -car->transform().right();
    VehicleStatus* status = car->GetVehicleStatus();
    status->OnHit(Game::DamageType::Bullet, nullptr, status->Health.Max * 2.f, Vector3(0, 1, 0),
                  Vector3(0, 0, 1));
    EXPECT_EQ(v.hero->transform().parent(), nullptr);
    EXPECT_TRUE(v.hero->Dead);
    EXPECT_NEAR(Math::Distance(v.hero->transform().position(), seat + left), 0.f, 0.05f);
}

TEST(VehicleStatusDeath, WithoutAWreckOrAnExplosionTheDeadCarStaysWhereItIs) {
    VehicleWorld v;
    // The field is cleared on the template before the spawn, so that the car made from it starts
    // without an explosion.
    v.Template("vehicles/Sedan")->GetComponentInChildren<VehicleStatus>(true)->Explosion = nullptr;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    VehicleStatus* status = car->GetVehicleStatus();
    status->OnHit(Game::DamageType::Bullet, nullptr, status->Health.Max * 2.f, Vector3(0, 1, 0),
                  Vector3(0, 0, 1));
    EXPECT_TRUE(status->Dead);
    EXPECT_TRUE(car->gameObject().activeInHierarchy());
    EXPECT_EQ(status->DestroyedObject(), nullptr);
}

TEST(VehicleStatusCamera, TheCameraIgnoresTheCarOnlyWhileThePlayerDrivesIt) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.2f);
    VehicleStatus* status = car->GetVehicleStatus();
    v.Drive(*car);
    // One marker belongs to the status itself and one to each additional collider, so a car with
    // two additional colliders would have three.
    EXPECT_EQ(status->CameraIgnoreMarkers().size(), 1u + status->AdditionalColliders.size());
    EXPECT_NE(status->GetComponent<Game::IgnoreCollision>(), nullptr);
    EXPECT_EQ(status->Faction, Game::Faction::Player);
    // Getting out has to undo both effects of driving: the markers are removed and the faction
    // goes back to NoneFaction.
    v.GetOut(*car);
    EXPECT_TRUE(status->CameraIgnoreMarkers().empty());
    EXPECT_EQ(status->Faction, Game::Faction::NoneFaction);
}

} // namespace
} // namespace VehicleTest
