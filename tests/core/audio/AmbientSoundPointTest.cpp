/*
 * Moves a hero around sound zones in a simulated world and checks when their loops start, fade and
 * stop. The fixture supplies the hero, a player template and a holder for the sources; a test
 * places a zone, steps the world past the zone's half-second set-up and then reads the zone and
 * its sources. Sphere zones go by distance and stop at once, while box zones use a trigger and
 * fade out first. Layer names and the switch for drawing all outlines are shared between tests, so
 * whatever changes them also puts them back.
 */
#include "core/audio/AmbientSoundPoint.h"
#include "AudioFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Layers.h"

using AudioTest::AudioWorld;
using Game::AmbientSoundPoint;
using Zone = Game::AmbientSoundPoint::ZoneType;

namespace {

constexpr int kAmbientLayer = 20;

class AmbientSoundPointTest : public AudioWorld {
protected:
    Engine::SceneObject* soundPlayer = PlayerTemplate("test/AmbientSound", true);
    Engine::SceneObject* city = w.Create("City");
    // Zones placed under the city get their sources parented to this node; a zone outside the city
    // leaves its sources at the scene root.
    Engine::SceneObject* holder = w.Create("AudioSorses", city);
    Engine::SceneObject* hero = nullptr;

    AmbientSoundPointTest() {
        // Zones are expected on the layer with this name, so it has to exist before any zone sets
        // itself up.
        Engine::Layers::SetName(kAmbientLayer, AmbientSoundPoint::AmbiantSoundLayerName);
        hero = w.Create("Hero");
        // A box zone notices the hero through its trigger, which takes a body and a collider.
        // Being kinematic and free of gravity, the body stays exactly where HeroAt puts it.
        auto* body = hero->AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
        hero->AddComponent<Engine::SphereCollider>()->radius = 0.5f;
        interactions.player = hero;
        UseFakeInteractions();
    }
    // Layer names are global, so the defaults are restored for the tests that follow.
    ~AmbientSoundPointTest() override { Engine::Layers::ResetToDefaults(); }

    // Builds a zone with one looping sound for each (min, max) volume pair, under the city unless
    // a parent is given. It is inactive until complete. Tests may still set BoxRect or
    // SwitchingDistance on the result, because set-up comes half a second later, provided they do
    // so before stepping that far.
    AmbientSoundPoint* MakeZone(const std::string& name, Zone type, Engine::Vector3 position,
                                std::vector<std::pair<float, float>> limits,
                                Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* o = w.Create(name, parent ? parent : city);
        o->SetActive(false);
        o->transform().SetPosition(position);
        auto* z = o->AddComponent<AmbientSoundPoint>();
        z->CurrZoneType = type;
        z->AmbiantPointPrefab = soundPlayer;
        for (auto [min, max] : limits) {
            AmbientSoundPoint::AmbientPoint p;
            p.AmbientSound = Clip(name + "_loop", 1.f);
            p.MinVolume = min;
            p.MaxVolume = max;
            z->AmbientPoints.push_back(p);
        }
        o->SetActive(true);
        return z;
    }
    void HeroAt(Engine::Vector3 p) { hero->transform().SetPosition(p); }
    // Turns seconds into whole frames. Adding 0.5 before the cast rounds to the nearest: 0.3 s at
    // 60 frames a second is 18 even if the division lands just below it. A coarse frame of 0.1 s
    // keeps long waits short.
    void Seconds(float s, float frame = 1.f / 60.f) { w.Step(static_cast<int>(s / frame + 0.5f), frame); }
    // Call this only after the zone is set up; before that the point has no source, and this
    // dereferences it without a check.
    static Engine::AudioSource& Source(AmbientSoundPoint* z, size_t i = 0) {
        return *z->AmbientPoints[i].AudioSource.get();
    }
};

} // namespace

TEST_F(AmbientSoundPointTest, SphereZonePlaysInsideFadesNearTheEdgeAndStopsOutside) {
    // The radius is 10, so 8 lies inside it and also inside 0.9 of it, where the sound rises to
    // its maximum.
    HeroAt({8, 0, 0});
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.2f, 1.f}});
    Seconds(0.3f);
    EXPECT_FALSE(park->IsSetUp()) << "set-up waits half a second";
    Seconds(0.3f);
    ASSERT_TRUE(park->IsSetUp());
    Engine::AudioSource& s = Source(park);
    EXPECT_EQ(s.gameObject().name(), "Park_0");
    EXPECT_EQ(s.transform().parent(), &holder->transform());
    EXPECT_EQ(s.transform().position(), Engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(s.maxDistance, 10.f);
    EXPECT_EQ(park->gameObject().layer(), kAmbientLayer);
    EXPECT_TRUE(park->IsPlaing);
    EXPECT_TRUE(s.isPlaying());

    const float early = s.volume;
    Seconds(2.f);
    EXPECT_GT(s.volume, early) << "the core fades up";
    EXPECT_LE(s.volume, 1.f);

    // 9.5 is past 9, which is 0.9 of the radius, yet still inside 10: the zone goes on playing but
    // turns its volume down. The 0.55 s after a move give the zone time to notice the new
    // distance.
    HeroAt({9.5f, 0, 0});
    Seconds(0.55f);
    EXPECT_TRUE(park->Muting());
    const float beforeFade = s.volume;
    Seconds(1.f);
    EXPECT_LT(s.volume, beforeFade) << "beyond 0.9 of the radius it fades down";
    EXPECT_GT(s.volume, 0.2f);
    EXPECT_TRUE(s.isPlaying());

    HeroAt({10.5f, 0, 0});
    Seconds(0.55f);
    EXPECT_FALSE(park->IsPlaing);
    EXPECT_FALSE(s.isPlaying()) << "a sphere stops at once";
}

TEST_F(AmbientSoundPointTest, BoxZoneSwitchesItsTriggerByDistanceAndFadesOutAfterLeaving) {
    HeroAt({45, 0, 0});
    AmbientSoundPoint* plaza = MakeZone("Plaza", Zone::Box, {0, 0, 0}, {{0.2f, 1.f}, {0.f, 0.5f}});
    // Set after the zone is made but before the first step, so set-up still picks it up for the
    // trigger's size.
    plaza->BoxRect = {30, 10, 20};
    Seconds(0.6f);
    ASSERT_TRUE(plaza->BoxTrigger);
    EXPECT_TRUE(plaza->BoxTrigger->isTrigger);
    EXPECT_EQ(plaza->BoxTrigger->size, Engine::Vector3(30, 10, 20));
    EXPECT_FLOAT_EQ(plaza->SwitchingDistance, 20.f);
    EXPECT_FLOAT_EQ(Source(plaza).maxDistance, 10.f) << "the sources keep the authored distance";
    EXPECT_FALSE(plaza->BoxTrigger->enabled()) << "45 m is beyond 20 + 20";
    HeroAt({35, 0, 0});
    Seconds(0.55f);
    EXPECT_TRUE(plaza->BoxTrigger->enabled());
    EXPECT_FALSE(plaza->IsPlaing);

    // The box reaches 15 to each side along x, so 2 is inside it.
    HeroAt({2, 0, 0});
    Seconds(0.1f);
    ASSERT_TRUE(plaza->IsPlaing) << "entering the box starts it";
    EXPECT_TRUE(Source(plaza, 1).isPlaying());
    Seconds(3.f, 0.1f);

    // 25 is outside the box but within the 40 at which the trigger stays on, so what follows is a
    // plain exit and not the trigger being switched off.
    HeroAt({25, 0, 0});
    Seconds(0.1f);
    EXPECT_FALSE(plaza->IsPlaing);
    EXPECT_TRUE(plaza->SoftStopping());
    EXPECT_TRUE(Source(plaza).isPlaying()) << "leaving fades before it stops";
    Seconds(30.f, 0.1f);
    EXPECT_FALSE(plaza->SoftStopping());
    EXPECT_FALSE(Source(plaza).isPlaying());
    EXPECT_FALSE(Source(plaza, 1).isPlaying());
    // The fade ends at the first sound, in order, that reached its minimum: here the second one.
    EXPECT_LE(Source(plaza, 1).volume, 0.f + AmbientSoundPoint::FadeDoneMargin);
    EXPECT_GT(Source(plaza).volume, 0.2f + AmbientSoundPoint::FadeDoneMargin);
}

TEST_F(AmbientSoundPointTest, LeavingABoxFadesUntilTheFirstSoundIsNearItsMinimum) {
    // At half volume the source plays at half the fade factor, and that product is what gets
    // compared with the minimum. The first sound therefore counts as done at a factor near 0.4,
    // since 0.4 * 0.5 = 0.2, well before the factor itself is down to 0.2.
    Sounds().SetSoundValue(0.5f);
    HeroAt({2, 0, 0});
    AmbientSoundPoint* plaza = MakeZone("Plaza", Zone::Box, {0, 0, 0}, {{0.2f, 1.f}, {0.1f, 1.f}});
    plaza->BoxRect = {30, 10, 20};
    Seconds(3.f, 0.1f);
    ASSERT_TRUE(plaza->IsPlaing);
    HeroAt({25, 0, 0});
    w.Step(1, 0.1f);
    ASSERT_TRUE(plaza->SoftStopping());
    // Keeps the volume from just before each step. After the loop it is the last value before the
    // stop, which must still lie above the limit.
    float lastFading = 1.f;
    while (plaza->SoftStopping()) {
        lastFading = Source(plaza).volume;
        w.Step(1, 0.1f);
    }
    EXPECT_FALSE(Source(plaza).isPlaying());
    EXPECT_FALSE(Source(plaza, 1).isPlaying());
    // Factor times the game-sound volume, against the factor's own minimum.
    EXPECT_LE(Source(plaza).volume, 0.2f + AmbientSoundPoint::FadeDoneMargin);
    EXPECT_GT(lastFading, 0.2f + AmbientSoundPoint::FadeDoneMargin)
        << "it stops at the first step that gets there";
}

TEST_F(AmbientSoundPointTest, EnteringABoxAgainCancelsItsSoftStop) {
    HeroAt({2, 0, 0});
    AmbientSoundPoint* plaza = MakeZone("Plaza", Zone::Box, {0, 0, 0}, {{0.2f, 1.f}});
    plaza->BoxRect = {30, 10, 20};
    Seconds(4.f, 0.1f);
    ASSERT_TRUE(plaza->IsPlaing);
    HeroAt({25, 0, 0});
    // Half a second is enough to begin the soft stop but not to finish it, so the hero returns
    // while the sources still play.
    Seconds(0.5f, 0.1f);
    ASSERT_TRUE(plaza->SoftStopping());
    HeroAt({2, 0, 0});
    Seconds(0.2f, 0.1f);
    EXPECT_TRUE(plaza->IsPlaing);
    EXPECT_FALSE(plaza->SoftStopping());
    const float resumed = Source(plaza).volume;
    Seconds(30.f, 0.1f); // long past the end the old soft stop would have had
    EXPECT_TRUE(plaza->IsPlaing);
    EXPECT_TRUE(Source(plaza).isPlaying());
    EXPECT_GT(Source(plaza).volume, resumed);
}

// At 20 the hero is inside the district's 50 and outside the fountain's 5. At 1 he is well within
// 0.9 of both radii, so nearness to an edge cannot be the cause when the district turns down: it
// must be the nested zone.
TEST_F(AmbientSoundPointTest, AnOuterZoneFadesDownWhileANestedZonePlays) {
    HeroAt({20, 0, 0});
    AmbientSoundPoint* district = MakeZone("District", Zone::Sphere, {0, 0, 0}, {{0.1f, 1.f}});
    district->SwitchingDistance = 50.f;
    AmbientSoundPoint* fountain =
        MakeZone("Fountain", Zone::Sphere, {0, 0, 0}, {{0.1f, 1.f}}, &district->gameObject());
    fountain->SwitchingDistance = 5.f;
    Seconds(1.f);
    EXPECT_TRUE(district->IsPlaing);
    EXPECT_FALSE(fountain->IsPlaing);
    EXPECT_FALSE(district->Muting());

    HeroAt({1, 0, 0});
    // Twice the half-second wait and a little more: the fountain has to start first, and the
    // district can react to it only afterwards.
    Seconds(1.1f);
    EXPECT_TRUE(fountain->IsPlaing);
    EXPECT_FALSE(fountain->Muting()) << "a zone does not count itself";
    EXPECT_TRUE(district->Muting());

    HeroAt({20, 0, 0});
    Seconds(1.1f);
    EXPECT_FALSE(fountain->IsPlaing);
    EXPECT_FALSE(district->Muting());
}

TEST_F(AmbientSoundPointTest, PauseSilencesAPlayingZoneAtItsNextFadeStep) {
    HeroAt({1, 0, 0});
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.2f, 1.f}});
    Seconds(2.f);
    Engine::AudioSource& s = Source(park);
    ASSERT_GT(s.volume, 0.2f);
    Sounds().SetGameSoundMuted(true);
    w.Step();
    EXPECT_FLOAT_EQ(s.volume, 0.f);
    EXPECT_TRUE(s.isPlaying());
    Sounds().SetGameSoundMuted(false);
    w.Step();
    // The fade factor was kept through the pause, so sound returns at its old level in one step
    // without fading up from the minimum.
    EXPECT_FLOAT_EQ(s.volume, park->AmbientPoints[0].CurrentVolume);
    EXPECT_GT(s.volume, 0.2f);
    Sounds().SetSoundValue(0.5f);
    w.Step();
    EXPECT_NEAR(s.volume, park->AmbientPoints[0].CurrentVolume * 0.5f, 1e-6f);
}

TEST_F(AmbientSoundPointTest, AZoneMadeWhilePausedStartsSilent) {
    Sounds().SetSoundValue(0.8f);
    Sounds().SetGameSoundMuted(true);
    HeroAt({1, 0, 0});
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.5f, 1.f}});
    Seconds(0.6f);
    // The zone's CurrentVolume() is the game-sound setting with the mute applied, not the fade
    // factor of a point: 0 while muted, and 0.8 as soon as the mute is lifted, with no step
    // needed.
    EXPECT_FLOAT_EQ(park->CurrentVolume(), 0.f);
    EXPECT_FLOAT_EQ(Source(park).volume, 0.f);
    Sounds().SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(park->CurrentVolume(), 0.8f);
}

TEST_F(AmbientSoundPointTest, WithoutTheHolderThePlayersStayAtTheSceneRoot) {
    HeroAt({1, 0, 0});
    Engine::SceneObject* lone = w.Create("Lone");
    lone->SetActive(false);
    auto* z = lone->AddComponent<AmbientSoundPoint>();
    z->AmbiantPointPrefab = soundPlayer;
    // Two points with default values and no clip are enough, since set-up makes and names a source
    // for each one regardless.
    z->AmbientPoints.resize(2);
    lone->SetActive(true);
    Seconds(0.6f);
    ASSERT_TRUE(z->IsSetUp());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Source(z, i).transform().parent(), nullptr);
        EXPECT_EQ(Source(z, i).gameObject().name(), "Lone_" + std::to_string(i));
    }
}

TEST_F(AmbientSoundPointTest, WithoutAHeroTheZoneOnlyWaits) {
    // The fixture has already registered the hero, so he is taken away again before the zone
    // exists. Set-up must finish without him.
    Game::IPlayerInteractions::ClearInstance(&interactions);
    HeroAt({1, 0, 0});
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.2f, 1.f}});
    Seconds(2.f);
    EXPECT_TRUE(park->IsSetUp());
    EXPECT_FALSE(park->IsPlaing);
    EXPECT_FALSE(park->Muting());
    // A hero who turns up later is found.
    UseFakeInteractions();
    Seconds(1.1f);
    EXPECT_TRUE(park->IsPlaing);
}

TEST_F(AmbientSoundPointTest, AFadeStepStopsAtTheFirstSoundAtItsLimit) {
    // At 100 the hero is far outside the zone, so it does not play or fade by itself and the
    // volumes change through the direct calls alone.
    HeroAt({100, 0, 0});
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.2f, 1.f}, {0.1f, 0.9f}});
    Seconds(0.6f);
    park->AmbientPoints[0].CurrentVolume = 1.f; // first sound at its maximum
    park->AmbientPoints[1].CurrentVolume = 0.5f;
    // Mute(false) steps the volumes up in order and gives up at the first sound already at its
    // limit. The first one at 1 of 1 makes it return false before the second, at 0.5 of 0.9, gets
    // its turn.
    EXPECT_FALSE(park->Mute(false));
    EXPECT_FLOAT_EQ(park->AmbientPoints[1].CurrentVolume, 0.5f) << "not stepped in that call";
    park->AmbientPoints[0].CurrentVolume = 0.5f;
    EXPECT_TRUE(park->Mute(false));
    EXPECT_GT(park->AmbientPoints[1].CurrentVolume, 0.5f);
}

TEST_F(AmbientSoundPointTest, ZoneOutlinesShowForTheSelectedZoneOrForAllWhileDebugDrawingIsOn) {
    AmbientSoundPoint* park = MakeZone("Park", Zone::Sphere, {0, 0, 0}, {{0.2f, 1.f}});
    AmbientSoundPoint* hall = MakeZone("Hall", Zone::Box, {20, 0, 0}, {{0.f, 1.f}});
    hall->BoxRect = {4, 3, 6};
    hall->transform().SetEulerAngles({0, 90, 0});
    // The outline is scaled but not swapped by the turn: 4 * 2 = 8 along the zone's own x, with 3
    // and 6 unchanged, although a yaw of 90 degrees points that x along the world's z.
    hall->transform().SetLocalScale({2, 1, 1});
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(w.scene());
    debug.SetGuiOpen(true);
    w.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty()) << "none selected";

    debug.selection = &hall->gameObject();
    w.Step(1);
    ASSERT_EQ(debug.lastFrame().size(), 1u);
    const Engine::DebugShape& box = debug.lastFrame()[0];
    EXPECT_EQ(box.kind, Engine::DebugShapeKind::WireBox);
    EXPECT_EQ(box.a, Engine::Vector3(20, 0, 0));
    EXPECT_EQ(box.b, Engine::Vector3(8, 3, 6)) << "the zone's box in its own axes";
    EXPECT_EQ(box.color, hall->GizmosColor);

    AmbientSoundPoint::AllGizmos = true;
    w.Step(1);
    // The switch is static and would affect later zones too, so it is put back right after the
    // step. The checks below read the frame already recorded.
    AmbientSoundPoint::AllGizmos = false;
    EXPECT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::WireBox), 1);
    ASSERT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::WireSphere), 1);
    for (const Engine::DebugShape& s : debug.lastFrame()) {
        if (s.kind == Engine::DebugShapeKind::WireSphere) {
            EXPECT_FLOAT_EQ(s.radius, park->SwitchingDistance);
        }
    }

    debug.SetGuiOpen(false);
    w.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty());
}
