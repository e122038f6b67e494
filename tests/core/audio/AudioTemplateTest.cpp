/*
 * Loads the core/Audio template into the test world and checks that its music object has clips and
 * outlives the scene, and that each sound kind can be played. The sound players come from the
 * fixture's pool, so PlayersInUse shows what every call started.
 */
#include "AudioFixture.h"
#include "core/audio/BackgroundMusic.h"
#include "core/audio/PointSoundManager.h"

using AudioTest::AudioWorld;
using Game::TypeOfSound;

namespace {

using AudioTemplateTest = AudioWorld;

} // namespace

TEST_F(AudioTemplateTest, TheAudioObjectLoadsWithMusicAndAPlayableClipForEveryKind) {
    w.log.Clear();
    w.Load({{"objects", {{{"template", "core/Audio"}}}}});
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);

    Game::BackgroundMusic* music = Game::BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Clips.size(), 2u);
    for (const auto& clip : music->Clips)
        EXPECT_NE(clip, nullptr);
    ASSERT_NE(music->TimeQuestClip, nullptr);
    EXPECT_NE(music->GetAudioSource(), nullptr);
    EXPECT_TRUE(w.runtime().scenes().IsKept(&music->gameObject())) << "the music object outlives the scene";

    Game::PointSoundManager* sounds = Game::PointSoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(sounds->pointSound);
    ASSERT_TRUE(sounds->SamplePointSound3D);
    for (int kind = static_cast<int>(TypeOfSound::Explosion); kind <= static_cast<int>(TypeOfSound::Fail);
         ++kind) {
        SCOPED_TRACE(kind);
        sounds->PlaySoundAtPoint({0, 0, 0}, static_cast<TypeOfSound>(kind));
        Engine::AudioSource* played = PlayersInUse().back();
        EXPECT_TRUE(played->isPlaying());
        EXPECT_FALSE(played->loop);
    }
    sounds->PlaySoundAtPoint({0, 0, 0}, std::string("QwestFailed"));
    sounds->Play3DSoundOnPoint({0, 0, 0}, music->TimeQuestClip);
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
    // No step runs after the first sound, so no player has gone back to the pool. The count is one
    // player per kind from Explosion to Fail, plus the named sound and the 3D clip: 18 + 2 = 20.
    EXPECT_EQ(PlayersInUse().size(), 20u);
}
