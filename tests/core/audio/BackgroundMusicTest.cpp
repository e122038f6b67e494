/*
 * Drives the music object through scene loads, volume changes and the timed quest loop, and reads
 * the outcome from its audio source. Profile values, scene and mutes that matter at the start are
 * set before Music() is called, because the start volume and the first-run switch are expected
 * right after it, without a step. The object survives scene loads and a later one destroys itself,
 * so tests that loop over cases destroy theirs before the next round. The radio and the hero are
 * fakes, installed only where a test needs them.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AudioFixture.h"
#include "core/audio/BackgroundMusic.h"
#include "engine/render/QualitySettings.h"
#include "core/quality/QualityManager.h"
#include "tests/support/ScratchAssets.h"

using AudioTest::AudioWorld;
using Game::BackgroundMusic;

namespace {

// Empty "Menu" and "Game" scenes in a scratch folder the runtime reads through VANTAGE_ASSETS.
class ScratchScenes : public Engine::Testing::ScratchAssetsFolder {
public:
    ScratchScenes() : ScratchAssetsFolder("vantage-audio-scenes") {
        for (const char* name : {"Menu", "Game"}) WriteScene(name, R"({"objects": []})");
    }
};

class BackgroundMusicTest : public AudioWorld {
protected:
    ScratchScenes scenes;
    std::shared_ptr<Engine::AudioClip> trackA = Clip("trackA", 0.1f);
    std::shared_ptr<Engine::AudioClip> trackB = Clip("trackB", 0.1f);
    std::shared_ptr<Engine::AudioClip> questLoop = Clip("questLoop", 0.1f);

    // Quality settings are shared by the whole process and one test here lowers them, so they are
    // reset on both sides of each test.
    BackgroundMusicTest() { Engine::QualitySettings::Reset(); }
    ~BackgroundMusicTest() override { Engine::QualitySettings::Reset(); }

    void Load(const char* scene) { ASSERT_TRUE(w.runtime().scenes().LoadSceneNow(scene)); }
    static void PerformanceDetected(bool detected) {
        Game::BaseProfile::StoreValue(detected, "PerformanceDetected");
    }
    // The object is inactive while it is put together, so the component comes alive with its
    // source, tracks and quest clip in place. If another music object already exists, the returned
    // pointer is good only until the next step.
    BackgroundMusic* Music(std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
        Engine::SceneObject* o = w.Create("Music");
        o->SetActive(false);
        o->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        auto* m = o->AddComponent<BackgroundMusic>();
        m->Clips = std::move(clips);
        m->TimeQuestClip = questLoop;
        o->SetActive(true);
        return m;
    }
};

} // namespace

TEST_F(BackgroundMusicTest, InTheMenuItShufflesWithoutRepeatingATrackAndStopsAtTheNextLoad) {
    PerformanceDetected(true);
    Load("Menu");
    BackgroundMusic* music = Music({trackA, trackB});
    Engine::Ref<BackgroundMusic> kept = music;
    Engine::AudioSource* source = music->GetAudioSource();
    std::vector<const Engine::AudioClip*> played;
    for (int i = 0; i < 200; ++i) {
        w.StepPhysics();
        // Notes a track when the clip changes or when the position is still under 0.021 s. The
        // second condition catches a restart of the same clip, which would then stand twice in a
        // row and fail the comparison below.
        if (source->isPlaying() &&
            (played.empty() || played.back() != source->clip.get() || source->time() < 0.021f))
            played.push_back(source->clip.get());
        EXPECT_FALSE(source->loop);
    }
    ASSERT_GE(played.size(), 20u);
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "track " << i;

    Load("Game");
    // The reference turns false if the object is destroyed, so this must hold before the raw
    // pointers music and source are used again.
    ASSERT_TRUE(kept) << "the music object survives scene loads";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(music->PlayClips());
    w.StepPhysics(30);
    EXPECT_FALSE(source->isPlaying()) << "in the game the source is left to the radio";
}

TEST_F(BackgroundMusicTest, PlaysOnlyInTheMenuAfterThePerformanceDetection) {
    struct Case {
        const char* scene;
        bool detected, plays;
    };
    for (Case c : {Case{"Menu", true, true}, Case{"Menu", false, false}, Case{"Game", true, false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.detected ? " detected" : " not detected"));
        PerformanceDetected(c.detected);
        Load(c.scene);
        BackgroundMusic* music = Music({trackA});
        w.StepPhysics(3);
        EXPECT_EQ(music->GetAudioSource()->isPlaying(), c.plays);
        // Without this the object would survive the next load, and the next case's music would
        // destroy itself.
        w.scene().DestroyImmediate(&music->gameObject());
    }
}

TEST_F(BackgroundMusicTest, ASingleTrackIsPlayedAgain) {
    Load("Game");
    BackgroundMusic* music = Music({trackA});
    // The game scene starts no music by itself, so what is heard comes from PlayOther. With one
    // track the rule against repeats has nothing else to choose and must let it through.
    music->PlayOther();
    music->GetAudioSource()->Stop();
    music->PlayOther();
    EXPECT_EQ(music->GetAudioSource()->clip, trackA);
    EXPECT_TRUE(music->GetAudioSource()->isPlaying());
    BackgroundMusic* none = Music({});
    none->PlayOther(); // nothing to play, nothing breaks
    EXPECT_FALSE(none->GetAudioSource()->isPlaying());
}

TEST_F(BackgroundMusicTest, ALaterMusicObjectDestroysItselfAndTheFirstKeepsFollowingTheMusicVolume) {
    Sounds().SetMusicValue(0.8f);
    Load("Menu");
    BackgroundMusic* first = Music({trackA});
    // The source runs at half the music value: 0.8 gives 0.4, and later 0.6 gives 0.3.
    EXPECT_FLOAT_EQ(first->GetAudioSource()->volume, 0.4f);
    Load("Game");
    Engine::Ref<BackgroundMusic> second = Music({trackB});
    w.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(BackgroundMusic::Instance(), first);
    Sounds().SetMusicValue(0.6f);
    EXPECT_FLOAT_EQ(first->GetAudioSource()->volume, 0.3f);
    Sounds().SetMusicMuted(true); // privacy screen
    EXPECT_FLOAT_EQ(first->GetAudioSource()->volume, 0.f);
}

TEST_F(BackgroundMusicTest, MadeWhileTheMusicIsMutedItStartsSilent) {
    Sounds().SetMusicValue(0.8f);
    Sounds().SetMusicMuted(true);
    BackgroundMusic* music = Music({trackA});
    EXPECT_FLOAT_EQ(music->GetAudioSource()->volume, 0.f);
    // Muting does not lose the music value: 0.8 is still there and gives 0.4 once the mute is
    // lifted.
    Sounds().SetMusicMuted(false);
    EXPECT_FLOAT_EQ(music->GetAudioSource()->volume, 0.4f);
}

TEST_F(BackgroundMusicTest, TheFirstRunSwitchesToUltraQualityOnce) {
    Game::QualityManager::ChangeQuality(Game::QualityLvls::Low, false);
    ASSERT_EQ(Game::QualityManager::QualityLevel(), Game::QualityManager::LowQualityLevelIndex);
    Load("Menu");
    Music({trackA});
    // The -1 default tells a flag that was never written from the 0 that the first run leaves.
    EXPECT_EQ(Game::Settings().GetInt(BackgroundMusic::FirstPlayKey, -1), 0);
    EXPECT_EQ(Game::QualityManager::QualityLevel(), Game::QualityManager::UltraQualityLevelIndex);
    EXPECT_EQ(Game::QualityManager::FarClipPlane(), Game::QualityManager::UltraQualityClipPlane);

    Game::QualityManager::ChangeQuality(Game::QualityLvls::Low, false);
    Load("Game");
    Music({trackB}); // destroys itself, and the flag is no longer 1
    EXPECT_EQ(Game::QualityManager::QualityLevel(), Game::QualityManager::LowQualityLevelIndex);
}

TEST_F(BackgroundMusicTest, TheTimedQuestLoopSilencesTheRadioAndGivesItBackInACarWithARadio) {
    UseFakeRadio();
    UseFakeInteractions();
    struct Case {
        bool inVehicle, hasRadio, radioBack;
    };
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.inVehicle ? "in" : "out of") + " a vehicle " +
                     (c.hasRadio ? "with" : "without") + " radio");
        Load("Game");
        BackgroundMusic* music = Music({trackA});
        Engine::AudioSource* source = music->GetAudioSource();
        // Assigning in place keeps the address that was registered as the radio instance.
        radio = {};
        radio.playing = true;
        music->PlayTimeQuestClip();
        EXPECT_EQ(radio.calls, (std::vector<std::string>{"disable", "block"}));
        EXPECT_FALSE(radio.playing);
        EXPECT_EQ(source->clip, questLoop);
        EXPECT_TRUE(source->loop);
        EXPECT_TRUE(source->isPlaying());
        w.Step(30);
        EXPECT_TRUE(source->isPlaying()) << "the loop goes on";

        interactions.inVehicle = c.inVehicle;
        interactions.vehicleHasRadio = c.hasRadio;
        radio.calls.clear();
        music->StopTimeQuestClip();
        EXPECT_FALSE(radio.blocked);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(source->loop);
        // The fake radio starts to play only while it is not blocked, so the first case also
        // proves that the block is lifted before the radio is enabled.
        EXPECT_EQ(radio.playing, c.radioBack);
        w.scene().DestroyImmediate(&music->gameObject());
    }
}

TEST_F(BackgroundMusicTest, TheTimedQuestLoopWorksWithoutRadioOrHero) {
    Load("Game");
    BackgroundMusic* music = Music({trackA});
    // Neither fake is installed in this test, so both calls must manage without a radio or a hero
    // from the fixture.
    music->PlayTimeQuestClip();
    EXPECT_TRUE(music->GetAudioSource()->isPlaying());
    music->StopTimeQuestClip();
    EXPECT_FALSE(music->GetAudioSource()->isPlaying());
}
