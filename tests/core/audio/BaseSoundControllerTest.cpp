/*
 * Checks how a sound controller turns the sound manager's values into the volume of the audio
 * source on its object. Values are changed through Sounds() and read back from the source at once,
 * with no step between, so the controller has to react to the change itself. Controllers made
 * after a mute must pick up that state on their own.
 */
#include "core/audio/BaseSoundController.h"
#include "AudioFixture.h"

using AudioTest::AudioWorld;
using Game::BaseSoundController;

namespace {

class BaseSoundControllerTest : public AudioWorld {
protected:
    // Kind and factor are set while the object is inactive, so they are in place when the
    // controller comes alive.
    BaseSoundController* Controller(bool music, bool inGame, float effect = 1.f) {
        Engine::SceneObject* o = w.Create("Speaker");
        o->SetActive(false);
        o->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        auto* c = o->AddComponent<BaseSoundController>();
        c->IsMusicPlayer = music;
        c->IsInGameSound = inGame;
        c->VolumeEffect = effect;
        o->SetActive(true);
        return c;
    }
    static float VolumeOf(BaseSoundController* c) { return c->GetComponent<Engine::AudioSource>()->volume; }
};

} // namespace

TEST_F(BaseSoundControllerTest, FollowsTheVolumeOfItsKindTimesItsFactor) {
    struct Case {
        const char* name;
        bool music, inGame;
        float afterSound, afterMusic, afterPause;
    };
    // Sound 0.8, music 0.4, factor 0.5; then sound 0.6, music 0.2, then the game paused.
    for (Case c :
         {Case{"plain sound", false, false, 0.3f, 0.3f, 0.3f},
          Case{"game sound", false, true, 0.3f, 0.3f, 0.f}, Case{"music", true, false, 0.2f, 0.1f, 0.1f},
          Case{"music wins over game sound", true, true, 0.2f, 0.1f, 0.1f}}) {
        SCOPED_TRACE(c.name);
        // The previous case leaves sound at 0.6 and music at 0.2, so each case sets its start
        // values anew. With factor 0.5 they give 0.8 * 0.5 = 0.4 for sounds and 0.4 * 0.5 = 0.2
        // for music.
        Sounds().SetSoundValue(0.8f);
        Sounds().SetMusicValue(0.4f);
        Sounds().SetGameSoundMuted(false);
        BaseSoundController* ctl = Controller(c.music, c.inGame, 0.5f);
        EXPECT_FLOAT_EQ(VolumeOf(ctl), c.music ? 0.2f : 0.4f);
        Sounds().SetSoundValue(0.6f);
        EXPECT_FLOAT_EQ(VolumeOf(ctl), c.afterSound);
        Sounds().SetMusicValue(0.2f);
        EXPECT_FLOAT_EQ(VolumeOf(ctl), c.afterMusic);
        Sounds().SetGameSoundMuted(true);
        EXPECT_FLOAT_EQ(VolumeOf(ctl), c.afterPause);
        Sounds().SetGameSoundMuted(false);
    }
}

TEST_F(BaseSoundControllerTest, MadeWhileItsKindIsMutedItStartsSilent) {
    Sounds().SetSoundValue(0.8f);
    Sounds().SetMusicValue(0.4f);
    Sounds().SetGameSoundMuted(true);
    Sounds().SetMusicMuted(true);
    BaseSoundController* inGame = Controller(false, true);
    BaseSoundController* music = Controller(true, false);
    BaseSoundController* plain = Controller(false, false);
    EXPECT_FLOAT_EQ(VolumeOf(inGame), 0.f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.f);
    // A plain sound is outside both mutes and keeps the full 0.8.
    EXPECT_FLOAT_EQ(VolumeOf(plain), 0.8f);
    Sounds().SetGameSoundMuted(false);
    Sounds().SetMusicMuted(false);
    EXPECT_FLOAT_EQ(VolumeOf(inGame), 0.8f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.4f);
}

TEST_F(BaseSoundControllerTest, LocalMuteHoldsAcrossVolumeChanges) {
    Sounds().SetSoundValue(0.8f);
    BaseSoundController* ctl = Controller(false, false);
    ctl->SetMute(true);
    EXPECT_FLOAT_EQ(VolumeOf(ctl), 0.f);
    Sounds().SetSoundValue(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(ctl), 0.f);
    // The controller keeps tracking the value while it is muted, so lifting the mute gives the new
    // 0.5 and not the old 0.8.
    EXPECT_FLOAT_EQ(ctl->VolumeValue(), 0.5f);
    ctl->SetMute(false);
    EXPECT_FLOAT_EQ(VolumeOf(ctl), 0.5f);
    EXPECT_FALSE(ctl->Mute());
}

TEST_F(BaseSoundControllerTest, WithoutAnAudioSourceItDoesNothing) {
    const size_t before = Sounds().SoundChanged.Count();
    auto* ctl = w.Create("Mute")->AddComponent<BaseSoundController>();
    // With no source there is nothing to drive, so it must not subscribe; the mute flag is still
    // stored.
    EXPECT_EQ(Sounds().SoundChanged.Count(), before);
    ctl->SetMute(true);
    Sounds().SetSoundValue(0.2f);
    EXPECT_TRUE(ctl->Mute());
}

TEST_F(BaseSoundControllerTest, ADestroyedControllerIsNotCalledAgain) {
    BaseSoundController* ctl = Controller(false, false);
    w.scene().Destroy(&ctl->gameObject());
    // The object goes away during this step, and by its end the controller must have left the
    // change event, or the next value would call into it.
    w.Step();
    Sounds().SetSoundValue(0.1f); // would touch freed memory under the sanitizer
    EXPECT_FLOAT_EQ(Sounds().GetSoundValue(), 0.1f);
}
