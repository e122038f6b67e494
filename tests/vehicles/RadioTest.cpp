// The car radio through the music object's source: turning on and off, blocked by a timed quest's music,
// stations switched on the radio input's release, a station's place in time kept while tuned away, clips
// that follow one another, the pause, and the real radio playing in a driven car.
#include "tests/vehicles/VehicleFixture.h"

#include "core/audio/BackgroundMusic.h"
#include "vehicles/RadioManager.h"

namespace VehicleTest {
namespace {

using Game::GlobalComponent::RadioManager;

std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
    // Length times rate gives the sample count on one channel, so a 10 s clip has 220500 samples.
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 22050), 1, 22050);
}

// The music source is made in the constructor because a radio looks for it when it starts. The
// field `radio` stays null unless MakeRadio is called, as in the last test, which takes its radio
// from the pool.
class RadioWorld : public VehicleWorld {
public:
    Engine::AudioSource* music = nullptr;
    RadioManager* radio = nullptr;

    RadioWorld() {
        Engine::SceneObject* musicObject = world->Create("Music");
        music = musicObject->AddComponent<Engine::AudioSource>();
        // The source must not start by itself, so that a name from Playing() can be put down to
        // the radio.
        music->playOnAwake = false;
        musicObject->AddComponent<Game::BackgroundMusic>();
    }
    // A radio with stations of the given clip lengths, by station.
    RadioManager* MakeRadio(const std::vector<std::vector<float>>& stations) {
        Engine::SceneObject* object = world->Create("Radio");
        // Kept inactive until the stations and the seed are in, so the radio's start does not meet
        // an empty list.
        object->SetActive(false);
        radio = object->AddComponent<RadioManager>();
        int n = 0;
        for (const auto& lengths : stations) {
            RadioManager::RadioStation s;
            s.Name = "Station " + std::to_string(n);
            // Clips are named by station and place: {{10, 12}, {9}} gives s0c0, s0c1 and s1c0, so
            // a name tells a test exactly what is heard.
            for (size_t i = 0; i < lengths.size(); ++i)
                s.AudioClips.push_back(Clip("s" + std::to_string(n) + "c" + std::to_string(i), lengths[i]));
            radio->Stations.push_back(std::move(s));
            ++n;
        }
        // A fixed seed makes every run draw the same stations and clips. The tests still read the
        // starting station from the radio and do not assume it.
        radio->SeedRandom(7);
        object->SetActive(true);
        // One step lets the radio finish starting, as callers turn it on straight after this
        // returns.
        world->Step(1);
        return radio;
    }
    // Empty for a silent source as well as for one without a clip, so comparing with "" means that
    // nothing is heard.
    std::string Playing() const { return music->isPlaying() && music->clip ? music->clip->name() : ""; }
    void Frames(int n) { world->Step(n, 1.f / 60.f); }
};

TEST(Radio, ARandomIndexAvoidsTheExclusionUnlessThereIsNoChoice) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{10.f}});
    // The upper bound is exclusive: from 0 to 1 the one candidate is 0, and it is returned
    // although it is excluded.
    EXPECT_EQ(radio->GetRandomIndex(0, 1, 0), 0) << "one clip: it again";
    EXPECT_EQ(radio->GetRandomIndex(0, 0, 3), 0) << "none";
    // Many draws, because a single one would miss the excluded 1 by luck two times in three even
    // if the exclusion were ignored.
    for (int i = 0; i < 50; ++i) {
        const int k = radio->GetRandomIndex(0, 3, 1);
        EXPECT_NE(k, 1);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 3);
    }
}

TEST(Radio, ItPlaysAStationThroughTheMusicSourceAndStopsWhenTurnedOff) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{10.f, 12.f}, {9.f}});
    EXPECT_EQ(radio->Source(), v.music);
    radio->EnableRadio();
    EXPECT_TRUE(radio->IsPlay());
    EXPECT_NE(v.Playing(), "");
    // A station may come in part way through a clip, but no later than ClipOffset before its end;
    // the 1e-3 is for rounding.
    EXPECT_LE(v.music->time(), v.music->clip->length() - RadioManager::ClipOffset + 1e-3f);
    radio->DisableRadio();
    EXPECT_FALSE(radio->IsPlay());
    EXPECT_EQ(v.Playing(), "");
}

TEST(Radio, ATimedQuestsMusicKeepsTheRadioOff) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{10.f}});
    radio->SetBlockRadio(true);
    radio->EnableRadio();
    EXPECT_FALSE(radio->IsPlay());
    EXPECT_EQ(v.Playing(), "");
}

TEST(Radio, AStationWithOneClipPlaysItAgainAndAgain) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{4.f}});
    radio->EnableRadio();
    ASSERT_EQ(v.Playing(), "s0c0");
    v.music->Stop(); // the clip ran out
    // One physics step must be enough for the radio to notice the silent source and start the clip
    // anew.
    v.world->StepPhysics(1);
    EXPECT_EQ(v.Playing(), "s0c0");
    EXPECT_NEAR(v.music->time(), 0.f, 0.05f) << "from its start";
}

TEST(Radio, BackOnAStationWithinSecondsTheSameClipHasPlayedOn) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{30.f, 30.f}, {30.f}});
    radio->EnableRadio();
    // Leave whichever station came up for the other and come back 3 s later.
    const int first = radio->CurrentRadioIndex();
    const std::string clip = v.Playing();
    // A known position replaces the random one: 5 s plus 180 frames at 60 a second should give 8
    // s, far from the clip's end at 30 s.
    v.music->SetTime(5.f);
    radio->NextStation();
    EXPECT_NE(radio->CurrentRadioIndex(), first);
    v.Frames(180);
    radio->PrevStation();
    ASSERT_EQ(radio->CurrentRadioIndex(), first);
    EXPECT_EQ(v.Playing(), clip);
    EXPECT_NEAR(v.music->time(), 5.f + 3.f, 0.25f);
}

TEST(Radio, BackOnAStationAfterItsClipWouldHaveEndedADifferentClipPlays) {
    RadioWorld v;
    // Every clip lasts 6 s and the absence 600 frames, or 10 s, so the clip has run out wherever
    // it was started. Each station has a second clip to change to.
    RadioManager* radio = v.MakeRadio({{6.f, 6.f}, {6.f, 6.f}});
    radio->EnableRadio();
    const int first = radio->CurrentRadioIndex();
    const std::string clip = v.Playing();
    radio->NextStation();
    v.Frames(600);
    radio->PrevStation();
    ASSERT_EQ(radio->CurrentRadioIndex(), first);
    EXPECT_NE(v.Playing(), clip);
}

// The radio input changes the station when it is let go: forward after a positive value, back (wrapping
// to the last station) after a negative one.
TEST(Radio, StationsChangeWhenTheRadioInputIsReleased) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{10.f}, {10.f}, {10.f}});
    radio->EnableRadio();
    const int start = radio->CurrentRadioIndex();
    Engine::Input::SetAxis("Radio", 1.f);
    // Twenty frames held down would show a radio that switches on the press or repeats while held.
    v.Frames(20);
    EXPECT_EQ(radio->CurrentRadioIndex(), start) << "held: nothing yet";
    Engine::Input::SetAxis("Radio", 0.f);
    v.Frames(1);
    EXPECT_EQ(radio->CurrentRadioIndex(), (start + 1) % 3);
    // Three steps back among three stations pass index 0 once from any start, so the wrap is met:
    // from 1 they lead to 0, 2 and 1.
    for (int i = 0; i < 3; ++i) {
        const int before = radio->CurrentRadioIndex();
        Engine::Input::SetAxis("Radio", -1.f);
        // The negative value has to be seen for a frame before it goes back to zero, or there is
        // no release to act on.
        v.Frames(2);
        Engine::Input::SetAxis("Radio", 0.f);
        v.Frames(1);
        EXPECT_EQ(radio->CurrentRadioIndex(), before == 0 ? 2 : before - 1);
    }
}

TEST(Radio, TheRadioPausesWhileMutedAndPlaysOnAfterwards) {
    RadioWorld v;
    RadioManager* radio = v.MakeRadio({{10.f}});
    radio->EnableRadio();
    // No frame runs between these calls and the checks, so the pause and the resumption must
    // happen inside the call.
    radio->SetRadioMuteStatus(true);
    EXPECT_FALSE(v.music->isPlaying());
    radio->SetRadioMuteStatus(false);
    EXPECT_TRUE(v.music->isPlaying());
}

TEST(Radio, TheGamesRadioPlaysInTheHerosCar) {
    using Game::Vehicle::DrivableCar;
    RadioWorld v;
    Engine::SceneObject* object = v.pool->GetFromPool(*v.Template("vehicles/Radio"));
    auto* radio = object->GetComponent<RadioManager>();
    ASSERT_NE(radio, nullptr);
    ASSERT_FALSE(radio->Stations.empty());
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    ASSERT_NE(v.Drive(*car), nullptr);
    ASSERT_TRUE(car->VehicleSpecificPrefab->HasRadio);
    radio->EnableRadio(); // as the hero's seating calls it
    v.Frames(2);
    EXPECT_TRUE(radio->IsPlay());
    // rfind with position 0 tests for a prefix; which of the radio's clips comes up is left to
    // chance.
    EXPECT_EQ(v.Playing().rfind("audio/radio_", 0), 0u) << v.Playing();
    v.GetOut(*car);
    radio->DisableRadio();
    EXPECT_EQ(v.Playing(), "");
    EXPECT_EQ(v.Errors(), "");
}

} // namespace
} // namespace VehicleTest
