/*
 * Drives the sound manager through its volumes, its three mute switches and its listener lists,
 * and compares what each list heard with what the manager and the profile hold. Sounds() gives the
 * current manager, and ResetInstance drops it so that a test can start over with a new one. The
 * Sound and GameSound kinds share one volume but have separate switches and lists, while Music has
 * its own volume, switch and list. Most expectations therefore check two things: the value sent to
 * listeners, which a switch turns into 0, and the stored value, which it leaves alone.
 */
#include "AudioFixture.h"

using AudioTest::AudioWorld;
using Game::SoundManager;
using Game::SoundType;

namespace {

// Everything each listener list heard, in order.
struct Heard {
    // The callbacks capture this, so a Heard must stay where it was built and outlive every later
    // volume or switch change on that manager.
    std::vector<float> sound, gameSound, music;
    explicit Heard(SoundManager& m) {
        m.AddValueChangeByType(SoundType::Sound, [this](float v) { sound.push_back(v); });
        m.AddValueChangeByType(SoundType::GameSound, [this](float v) { gameSound.push_back(v); });
        m.AddValueChangeByType(SoundType::Music, [this](float v) { music.push_back(v); });
    }
};

using SoundManagerTest = AudioWorld;

} // namespace

// The profile has to be filled before the first Sounds() call, because that call makes the manager
// and the volumes are read then.
TEST_F(SoundManagerTest, VolumesComeFromTheProfileWhenTheManagerIsMade) {
    Game::BaseProfile::SetSoundVolume(0.8f);
    Game::BaseProfile::SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(Sounds().GetSoundValue(), 0.8f);
    EXPECT_FLOAT_EQ(Sounds().GetMusicValue(), 0.25f);
    // Read once: later profile changes behind its back are not seen.
    Game::BaseProfile::SetSoundVolume(0.1f);
    EXPECT_FLOAT_EQ(Sounds().GetValueByType(SoundType::Sound), 0.8f);
    EXPECT_FLOAT_EQ(Sounds().GetValueByType(SoundType::GameSound), 0.8f);
    EXPECT_FLOAT_EQ(Sounds().GetValueByType(SoundType::Music), 0.25f);
}

// Turning the sound switch on notifies both sound lists: Sound hears 0 and GameSound hears the
// unchanged volume 1. Setting 0.3 then sends 0 and 0.3, which gives {0, 0} and {1, 0.3}.
TEST_F(SoundManagerTest, SoundSetWhileMutedReachesListenersAsZeroButIsStored) {
    SoundManager& m = Sounds();
    Heard heard(m);
    m.SetSoundMuted(true);
    m.SetSoundValue(0.3f);
    EXPECT_EQ(heard.sound, (std::vector<float>{0.f, 0.f}));
    EXPECT_EQ(heard.gameSound, (std::vector<float>{1.f, 0.3f})) << "only the sound switch is on";
    EXPECT_TRUE(heard.music.empty());
    EXPECT_FLOAT_EQ(m.GetSoundValue(), 0.3f);
    EXPECT_FLOAT_EQ(Game::BaseProfile::SoundVolume(), 0.3f);

    m.SetSoundMuted(false);
    EXPECT_FLOAT_EQ(heard.sound.back(), 0.3f);

    // As the next run finds it: written, the process gone, the profile loaded again.
    Game::BaseProfile::MainThreadSerialize();
    // Both writes come before the resets; otherwise Load would find no 0.3 to bring back.
    Game::Settings().Save();
    SoundManager::ResetInstance();
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfile::Load();
    // The float volume comes back from the store as a Double, and the new manager still has to
    // read it as 0.3.
    EXPECT_EQ(Game::BaseProfile::GetValue<Game::BaseProfile::Value>("SoundVolume").kind(),
              Game::BaseProfile::Value::Kind::Double);
    EXPECT_FLOAT_EQ(Sounds().GetSoundValue(), 0.3f);
    EXPECT_FALSE(Sounds().SoundMuted()) << "the switches are not stored";
}

TEST_F(SoundManagerTest, EachSwitchSilencesOnlyItsOwnListeners) {
    // The three numbers are the last value each list hears after the switch goes on.
    struct Case {
        const char* name;
        void (SoundManager::*mute)(bool);
        float sound, gameSound, music;
    };
    // Either sound switch notifies both sound lists, so the list that is not muted hears 0.6
    // again. The music switch reaches the music list alone.
    for (Case c : {Case{"sound", &SoundManager::SetSoundMuted, 0.f, 0.6f, -1.f},
                   Case{"game sound", &SoundManager::SetGameSoundMuted, 0.6f, 0.f, -1.f},
                   Case{"music", &SoundManager::SetMusicMuted, -1.f, -1.f, 0.f}}) {
        SCOPED_TRACE(c.name);
        // The previous pass's callbacks point at a Heard that has ended, and the setters below
        // would call them if the old manager lived on.
        SoundManager::ResetInstance();
        SoundManager& m = Sounds();
        m.SetSoundValue(0.6f);
        m.SetMusicValue(0.7f);
        // Made after the volumes are set, so the lists start empty and -1 can show that a switch
        // did not touch a list.
        Heard heard(m);
        (m.*c.mute)(true);
        // -1: that list heard nothing.
        EXPECT_EQ(heard.sound.empty() ? -1.f : heard.sound.back(), c.sound);
        EXPECT_EQ(heard.gameSound.empty() ? -1.f : heard.gameSound.back(), c.gameSound);
        EXPECT_EQ(heard.music.empty() ? -1.f : heard.music.back(), c.music);
        EXPECT_FLOAT_EQ(m.GetSoundValue(), 0.6f);
        EXPECT_FLOAT_EQ(m.GetMusicValue(), 0.7f);
        (m.*c.mute)(false);
        // Switching off sends the stored volume again to the same lists, and those that were
        // silent before stay silent.
        EXPECT_EQ(heard.sound.empty() ? -1.f : heard.sound.back(), c.sound < 0 ? -1.f : 0.6f);
        EXPECT_EQ(heard.gameSound.empty() ? -1.f : heard.gameSound.back(), c.gameSound < 0 ? -1.f : 0.6f);
        EXPECT_EQ(heard.music.empty() ? -1.f : heard.music.back(), c.music < 0 ? -1.f : 0.7f);
    }
}

// A listener that asks the manager for the volume gets the old one, here 0.5 while 0.9 is being
// set, so it has to use its argument.
TEST_F(SoundManagerTest, ListenersHearTheNewValueBeforeItIsStored) {
    SoundManager& m = Sounds();
    m.SetSoundValue(0.5f);
    m.SetMusicValue(0.5f);
    float storedDuringSound = -1, storedDuringMusic = -1;
    m.AddValueChangeByType(SoundType::Sound, [&](float) { storedDuringSound = m.GetSoundValue(); });
    m.AddValueChangeByType(SoundType::Music, [&](float) { storedDuringMusic = m.GetMusicValue(); });
    m.SetValueByType(0.9f, SoundType::GameSound); // any kind but music sets the sound volume
    m.SetValueByType(0.2f, SoundType::Music);
    EXPECT_FLOAT_EQ(storedDuringSound, 0.5f);
    EXPECT_FLOAT_EQ(storedDuringMusic, 0.5f);
    EXPECT_FLOAT_EQ(m.GetSoundValue(), 0.9f);
    EXPECT_FLOAT_EQ(Game::BaseProfile::MusicVolume(), 0.2f);
}

// The object passed as third argument owns the registration. The change to 0.4 is counted, the one
// to 0.5 comes after the owner is gone, and calls stays at 1.
TEST_F(SoundManagerTest, ListenersOfADestroyedObjectAreDropped) {
    Engine::SceneObject* o = w.Create("Listener");
    int calls = 0;
    Sounds().AddValueChangeByType(
        SoundType::Music, [&calls](float) { ++calls; }, o);
    Sounds().SetMusicValue(0.4f);
    w.scene().Destroy(o);
    w.Step();
    Sounds().SetMusicValue(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, PlaySoundAtPositionUsesTheVolumeOfItsKindWithoutTheSwitches) {
    Sounds().SetSoundValue(0.6f);
    Sounds().SetMusicValue(0.3f);
    Sounds().SetSoundMuted(true);
    Sounds().SetMusicMuted(true);
    for (auto [type, volume] : {std::pair{SoundType::Music, 0.3f}, std::pair{SoundType::GameSound, 0.6f},
                                std::pair{SoundType::Sound, 0.6f}}) {
        // The newest source is last in the list. Music plays at 0.3 and both sound kinds at 0.6
        // although two switches are on.
        SoundManager::PlaySoundAtPosition(Clip("ping", 0.2f), {1, 2, 3}, type);
        auto* shot = w.scene().FindObjectsOfType<Engine::AudioSource>().back();
        EXPECT_FLOAT_EQ(shot->volume, volume);
        EXPECT_TRUE(shot->isPlaying());
        EXPECT_EQ(shot->transform().position(), Engine::Vector3(1, 2, 3));
    }
    // A null clip makes no source. No frame runs in this test, so the count is still the three
    // from the loop.
    SoundManager::PlaySoundAtPosition(nullptr, {0, 0, 0}, SoundType::Sound);
    EXPECT_EQ(w.scene().FindObjectsOfType<Engine::AudioSource>().size(), 3u);
}
