/*
 * Plays sounds by kind, by name and by clip through the point sound manager and inspects the
 * pooled player that a call took. A player stays in use until time is stepped past the end of its
 * clip, so calls without a step between them pile up players and Latest() finds the newest. The
 * volume on a player is the sound value times the manager's Volume, times the factor of the config
 * or call if there is one. Muting game sounds brings the manager's part to zero.
 */
#include <set>

#include "AudioFixture.h"
#include "core/audio/PlaySoundOnAnimation.h"
#include "core/audio/PointSoundManager.h"
#include "engine/animation/Animator.h"

using AudioTest::AudioWorld;
using Game::PointSoundManager;
using Game::TypeOfSound;
using Config = Game::PointSoundManager::AudioClipConfig;

namespace {

class PointSoundManagerTest : public AudioWorld {
protected:
    // Three separate templates, so that PrefabOf can tell which one a sound was played on.
    Engine::SceneObject* defaultPlayer = PlayerTemplate("test/PointSound");
    Engine::SceneObject* player3D = PlayerTemplate("test/PointSound3D");
    Engine::SceneObject* specialPlayer = PlayerTemplate("test/SpecialSound");
    std::shared_ptr<Engine::AudioClip> boom = Clip("boom", 0.5f);
    std::shared_ptr<Engine::AudioClip> bang = Clip("bang", 0.3f);
    std::shared_ptr<Engine::AudioClip> crash = Clip("crash", 0.4f);

    // Templates, volume and configs are filled in while the object is inactive, so the manager
    // starts with all of them.
    PointSoundManager* Manager(float volume, std::vector<Config> configs) {
        Engine::SceneObject* o = w.Create("PointSounds");
        o->SetActive(false);
        auto* m = o->AddComponent<PointSoundManager>();
        m->pointSound = defaultPlayer;
        m->SamplePointSound3D = player3D;
        m->Volume = volume;
        m->AudioClips = std::move(configs);
        o->SetActive(true);
        return m;
    }
    // Relies on PlayersInUse listing the oldest first; null means that no pooled player is in use.
    Engine::AudioSource* Latest() {
        auto players = PlayersInUse();
        return players.empty() ? nullptr : players.back();
    }
    Engine::SceneObject* TemplateOf(Engine::AudioSource* s) const { return pool->PrefabOf(s); }
};

} // namespace

TEST_F(PointSoundManagerTest, AKindPlaysOnAPooledPlayerAtTheGameSoundVolumeAndReturnsAfterTheClip) {
    Sounds().SetSoundValue(0.8f);
    PointSoundManager* m = Manager(0.5f, {Config{"Boom", nullptr, boom, 0.5f, TypeOfSound::Explosion}});
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.4f);

    m->PlaySoundAtPoint({3, 0, 4}, TypeOfSound::Explosion);
    Engine::AudioSource* s = Latest();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TemplateOf(s), defaultPlayer);
    EXPECT_EQ(s->clip, boom);
    // Sound value 0.8 * manager Volume 0.5 * config factor 0.5 = 0.2.
    EXPECT_FLOAT_EQ(s->volume, 0.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->transform().position(), Engine::Vector3(3, 0, 4));

    w.Step(27, 1.f / 60.f); // 0.45 s of a 0.5 s clip
    EXPECT_TRUE(pool->IsInUse(s->gameObject()));
    // With these, 33 steps of 1/60 s make 0.55 s, past the end of the clip, so the player must be
    // back.
    w.Step(6, 1.f / 60.f);
    EXPECT_FALSE(pool->IsInUse(s->gameObject()));

    Sounds().SetGameSoundMuted(true); // pause
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.f);
    Sounds().SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.4f);
    Sounds().SetSoundValue(0.5f);
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.25f);
}

TEST_F(PointSoundManagerTest, MadeWhilePausedItStartsSilent) {
    Sounds().SetSoundValue(0.8f);
    Sounds().SetGameSoundMuted(true);
    PointSoundManager* m = Manager(0.5f, {});
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.f);
    Sounds().SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(m->CurrentVolume(), 0.4f);
}

TEST_F(PointSoundManagerTest, AKindPicksAmongItsClipsAndANamePicksTheLastConfigCarryingIt) {
    PointSoundManager* m = Manager(1.f, {Config{"Hit", nullptr, boom, 1.f, TypeOfSound::hit},
                                         Config{"Hit", specialPlayer, bang, 0.5f, TypeOfSound::hit},
                                         Config{"Other", nullptr, crash, 1.f, TypeOfSound::Klaxon},
                                         Config{"Third", nullptr, crash, 1.f, TypeOfSound::hit}});
    std::set<const Engine::AudioClip*> heard;
    // Three configs share the kind. If each is equally likely, the chance that 120 draws miss one
    // of them is about 2 in 10^21, so a failure here points to a clip that cannot be picked.
    for (int i = 0; i < 120; ++i) {
        m->PlaySoundAtPoint({0, 0, 0}, TypeOfSound::hit);
        heard.insert(Latest()->clip.get());
        w.Step(4, 0.2f); // every player back in the pool
    }
    EXPECT_EQ(heard, (std::set<const Engine::AudioClip*>{boom.get(), bang.get(), crash.get()}));

    // Two configs are named Hit, and the later one brings its own clip, factor and player. Manager
    // Volume and sound value are both 1 here, so 0.5 is the config's factor alone.
    m->PlaySoundAtPoint({0, 0, 0}, std::string("Hit"));
    Engine::AudioSource* s = Latest();
    EXPECT_EQ(s->clip, bang);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_EQ(TemplateOf(s), specialPlayer) << "the config's own player";
}

TEST_F(PointSoundManagerTest, UnknownKindsAndNamesAreLoggedAndPlayNothing) {
    PointSoundManager* m = Manager(1.f, {Config{"Boom", nullptr, boom, 1.f, TypeOfSound::Explosion},
                                         Config{"Silent", nullptr, nullptr, 1.f, TypeOfSound::Fail}});
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* error;
    };
    // A config found by name but lacking a clip is reported with the same error as a name that no
    // config has.
    for (const Case& c :
         {Case{"kind without clips", [&] { m->PlaySoundAtPoint({}, TypeOfSound::Mech); }, "Wrong type"},
          Case{"unknown name", [&] { m->PlaySoundAtPoint({}, std::string("Nope")); }, "Wrong sound name"},
          Case{"name without clip", [&] { m->PlaySoundAtPoint({}, std::string("Silent")); },
               "Wrong sound name"}}) {
        SCOPED_TRACE(c.name);
        w.log.Clear();
        c.ask();
        EXPECT_TRUE(w.log.Contains(c.error, Engine::LogLevel::Error));
        EXPECT_TRUE(PlayersInUse().empty());
    }
    w.log.Clear();
    // A null clip handed in directly differs from a failed lookup: it takes no player and logs no
    // error.
    m->PlaySound(nullptr, {}, 1.f);
    m->PlaySoundAtPoint({}, nullptr, 1.f);
    EXPECT_TRUE(PlayersInUse().empty());
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0) << "a missing clip is silent";
}

TEST_F(PointSoundManagerTest, ClipCallsUseTheirOwnPlayersAndFactors) {
    Sounds().SetSoundValue(0.5f);
    PointSoundManager* m = Manager(0.8f, {});
    // The manager stands at 0.5 * 0.8 = 0.4. This call adds its own factor, 0.4 * 0.5 = 0.2; the
    // calls below take none and play at 0.4.
    m->PlaySoundAtPoint({}, boom, 0.5f);
    EXPECT_EQ(TemplateOf(Latest()), defaultPlayer);
    EXPECT_FLOAT_EQ(Latest()->volume, 0.2f);
    m->PlayCustomClipAtPoint({}, bang, specialPlayer);
    EXPECT_EQ(TemplateOf(Latest()), specialPlayer);
    EXPECT_FLOAT_EQ(Latest()->volume, 0.4f);
    // A null player template falls back to the default one.
    m->PlayCustomClipAtPoint({}, bang, nullptr);
    EXPECT_EQ(TemplateOf(Latest()), defaultPlayer);
    m->Play3DSoundOnPoint({}, crash);
    EXPECT_EQ(TemplateOf(Latest()), player3D);
    EXPECT_EQ(Latest()->clip, crash);
    EXPECT_FLOAT_EQ(Latest()->volume, 0.4f);
}

TEST_F(PointSoundManagerTest, InstanceIsTheFirstManagerAndLogsWhenThereIsNone) {
    w.log.Clear();
    EXPECT_EQ(PointSoundManager::Instance(), nullptr);
    EXPECT_TRUE(w.log.Contains("PointSoundManager is no initialized", Engine::LogLevel::Error));
    PointSoundManager* first = Manager(1.f, {});
    PointSoundManager* second = Manager(1.f, {});
    EXPECT_EQ(PointSoundManager::Instance(), first);
    w.scene().Destroy(&first->gameObject());
    w.Step();
    // The first lookup already logged this message, so the log is emptied to make the last check
    // count.
    w.log.Clear();
    EXPECT_EQ(PointSoundManager::Instance(), nullptr) << "the second one does not take over";
    EXPECT_TRUE(w.log.Contains("PointSoundManager is no initialized"));
    (void)second;
}

TEST_F(PointSoundManagerTest, EnteringAnAnimationStatePlaysItsSoundWhereTheObjectStands) {
    Sounds().SetSoundValue(0.5f);
    PointSoundManager* m = Manager(0.5f, {});
    auto behaviour = Engine::StateBehaviourRegistry::Create(Game::PlaySoundOnAnimation::TypeName,
                                                            {{"sound", "audio/click.wav"}});
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(static_cast<Game::PlaySoundOnAnimation*>(behaviour.get())->sound, nullptr);
    Engine::SceneObject* hero = w.Create("Hero");
    hero->transform().SetPosition({5, 1, 2});
    auto* animator = hero->AddComponent<Engine::Animator>();
    // The state is entered by hand. The behaviour is handed the animator, from whose object the
    // position comes, but no manager.
    behaviour->OnStateEnter(*animator, Engine::AnimatorStateInfo{}, 0);
    Engine::AudioSource* s = Latest();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip->name(), "audio/click.wav");
    EXPECT_FLOAT_EQ(s->volume, m->CurrentVolume());
    EXPECT_EQ(s->transform().position(), Engine::Vector3(5, 1, 2));
    EXPECT_EQ(TemplateOf(s), defaultPlayer);
}

TEST_F(PointSoundManagerTest, WithEveryPlayerBusyAFurtherSoundIsSkippedNotThrown) {
    PointSoundManager* m = Manager(1.f, {});
    const int limit = Game::PoolManager::kDefaultMaximumCount;
    for (int i = 0; i < limit; ++i)
        m->Play3DSoundOnPoint({0, 0, 0}, boom);
    // Counted rather than taken from limit, so the later check asks only that refused sounds leave
    // the number as it was.
    const size_t busy = PlayersInUse().size();
    EXPECT_NO_THROW(m->Play3DSoundOnPoint({0, 0, 0}, boom));
    EXPECT_NO_THROW(m->Play3DSoundOnPoint({0, 0, 0}, bang));
    EXPECT_EQ(PlayersInUse().size(), busy) << "nothing more plays while every player is busy";
    // 40 / 60 = 0.67 s, longer than the 0.5 s of boom.
    w.Step(40, 1.f / 60.f); // the clips end and their players come back
    m->Play3DSoundOnPoint({0, 0, 0}, crash);
    EXPECT_EQ(Latest()->clip, crash) << "a freed player plays again";
}
