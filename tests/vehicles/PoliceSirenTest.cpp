// The police siren on the real police car: on with an officer at the wheel, the roof lights and the map
// marks taking turns, dark again when he gets out, never on without him, and no late switch-on after the
// siren was turned off.
#include "tests/vehicles/PoliceFixture.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::PoliceSiren;

bool Active(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }

TEST(PoliceSiren, AChasingCarSoundsItsSirenAndItsLightsTakeTurns) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 300), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    auto* siren = police.vehicle->GetComponent<PoliceSiren>();
    ASSERT_NE(siren, nullptr);
    v.Frames(0.1f);
    EXPECT_FALSE(siren->Working()) << "the driver is looked for 0.2 s after the car comes";
    v.Frames(0.15f);
    ASSERT_TRUE(siren->Working());
    EXPECT_EQ(siren->CurrentDummyDriver(), police.driver);
    ASSERT_NE(siren->SirenAudioSource.get(), nullptr);
    EXPECT_TRUE(siren->SirenAudioSource->isPlaying());
    EXPECT_EQ(siren->SirenAudioSource->clip->name(), "audio/police_siren.wav");
    // The lights: exactly one on, changing every half second.
    std::vector<bool> red;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(Active(siren->RedLight), Active(siren->BlueLight));
        red.push_back(Active(siren->RedLight));
        v.Frames(0.5f);
    }
    for (size_t i = 1; i < red.size(); ++i) EXPECT_NE(red[i], red[i - 1]) << "change " << i;
    // The marks: exactly one on, changing every 15 frames.
    const bool mark = Active(siren->RedMark);
    EXPECT_NE(Active(siren->RedMark), Active(siren->BlueMark));
    v.world->Step(15, 1.f / 60.f);
    EXPECT_NE(Active(siren->RedMark), mark);
}

TEST(PoliceSiren, ThePulledOutOfficerTakesTheSirenAndLightsWithHim) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 300), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    auto* siren = police.vehicle->GetComponent<PoliceSiren>();
    v.Frames(0.5f);
    ASSERT_TRUE(siren->Working());
    police.driver->InitOutOfVehicle(true, v.hero, false);
    v.Frames(3.5f);
    EXPECT_FALSE(siren->Working());
    EXPECT_FALSE(siren->SirenAudioSource->isPlaying());
    for (const auto* o : {&siren->RedLight, &siren->BlueLight, &siren->RedMark, &siren->BlueMark})
        EXPECT_FALSE(Active(*o));
}

TEST(PoliceSiren, APoliceCarWithoutADriverStaysQuiet) {
    PoliceWorld v;
    Game::Vehicle::DrivableCar* car = v.Spawn("vehicles/Police", Vector3(0, 0, 0));
    auto* siren = car->GetComponent<PoliceSiren>();
    ASSERT_NE(siren, nullptr);
    v.Frames(1.f);
    EXPECT_FALSE(siren->Working());
    EXPECT_FALSE(siren->SirenAudioSource->isPlaying());
    EXPECT_FALSE(Active(siren->RedLight) || Active(siren->BlueLight));
}

// Turned off before its driver look-up came due (the officer left at once, or the car was taken back), the
// siren must not come on by itself a moment later.
TEST(PoliceSiren, TurningItOffCancelsTheDriverLookUpStillWaiting) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 300), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    auto* siren = police.vehicle->GetComponent<PoliceSiren>();
    v.Frames(0.05f);
    siren->DeInit();
    v.Frames(0.5f);
    EXPECT_FALSE(siren->Working());
    EXPECT_FALSE(siren->SirenAudioSource->isPlaying());
}

TEST(PoliceSiren, ACarBackFromThePoolStartsDark) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 300), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    auto* siren = police.vehicle->GetComponent<PoliceSiren>();
    v.Frames(0.5f);
    ASSERT_TRUE(siren->Working());
    v.pool->ReturnToPool(&police.vehicle->gameObject());
    EXPECT_FALSE(siren->Working());
    Game::Vehicle::DrivableCar* again = v.Spawn("vehicles/Police", Vector3(20, 0, 0));
    ASSERT_EQ(again->GetComponent<PoliceSiren>(), siren) << "the same car from the pool";
    v.Frames(0.5f);
    EXPECT_FALSE(siren->Working()) << "no driver this time";
}

} // namespace
} // namespace VehicleTest
