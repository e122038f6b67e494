// Effects: the points of a jagged line and how long an emitted one shows, variants in turn, phases,
// tracer lives, and the manager's one instance per key (or per key and anchor).
#include "combat/effects/LineController.h"
#include "combat/effects/VfxKinds.h"
#include "combat/effects/VisualEffectsManager.h"
#include "engine/render/LineRenderer.h"
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::Weapons::BaseVFX;
using Game::Weapons::LineController;
using Game::Weapons::ParticleSystemsPack;
using Game::Weapons::VisualEffectsManager;

// The renderer is added before the controller and never assigned to it, as the controller finds it
// on its own object. The segment length is set while the object is inactive, before any start-up
// code can read it.
LineController* Line(CombatWorld& t, float segment) {
    Engine::SceneObject* o = t.w.Create("Line");
    o->SetActive(false);
    o->AddComponent<Engine::LineRenderer>();
    auto* line = o->AddComponent<LineController>();
    line->SegmentLength = segment;
    o->SetActive(true);
    return line;
}

// The number of points is the count of whole segments in the length plus one, and at least two.
// For 10 metres, segments of 3 fit three times and give 4 points, and segments of 2.5 give 5. A
// segment that is negative or longer than the line leaves only the two ends. The last point sits
// exactly at the length, so the final piece takes up any remainder.
TEST(LineController, ALineHasItsStartItsInnerPointsAndItsEnd) {
    struct Case {
        float segment, length;
        int points;
    };
    for (const Case& c : {Case{-1.f, 10.f, 2}, Case{3.f, 10.f, 4}, Case{10.f, 10.f, 2}, Case{12.f, 10.f, 2},
                          Case{2.5f, 10.f, 5}}) {
        CombatWorld t;
        LineController* line = Line(t, c.segment);
        line->Emit({0, 0, 0}, {0, 0, 1}, c.length);
        const Engine::LineRenderer& r = *line->Renderer;
        ASSERT_EQ(r.positionCount(), c.points) << c.segment;
        EXPECT_EQ(r.GetPosition(c.points - 1), Vector3(0, 0, c.length)) << c.segment;
        // With two points index 1 is the end itself, already checked above, so only longer lines
        // have an inner point to compare.
        if (c.points > 2) {
            EXPECT_EQ(r.GetPosition(1), Vector3(0, 0, c.segment)) << c.segment;
        }
    }
}

TEST(LineController, AnEmittedLineGoesAtTheFirstRedrawAPeriodLater) {
    CombatWorld t;
    LineController* line = Line(t, -1.f);
    t.w.StepPhysics(1);
    line->Emit({0, 0, 0}, {0, 0, 1}, 5.f);
    EXPECT_EQ(line->Renderer->positionCount(), 2);
    int steps = 0;
    // The limit of 20 steps turns a line that never disappears into a failed check instead of an
    // endless loop.
    while (line->Renderer->positionCount() > 0 && steps < 20) {
        t.w.StepPhysics(1);
        ++steps;
    }
    // Redraws come every 0.05 s, on the 0.02 s physics steps: the line outlives one period and goes at
    // the first redraw after it, at most two redraws later.
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 6);
}

// A line of 5 metres in segments of 1 has 6 points. Looping keeps it past the time after which an
// emitted line disappears, and only the stop clears it.
TEST(LineController, ALoopingLineIsRedrawnUntilStopped) {
    CombatWorld t;
    LineController* line = Line(t, 1.f);
    line->Looping = true;
    line->UseSegmentFault = true;
    line->SegmentMinFault = 0.1f;
    line->SegmentMaxFault = 0.3f;
    line->Play({0, 0, 0}, {0, 0, 1}, 5.f);
    t.w.StepPhysics(3);
    ASSERT_EQ(line->Renderer->positionCount(), 6);
    // Index 2 is an inner point, and those are the ones displaced at random by the segment fault.
    // It is copied by value, since the renderer's points are overwritten at the next redraw.
    const Vector3 before = line->Renderer->GetPosition(2);
    t.w.StepPhysics(20);
    EXPECT_EQ(line->Renderer->positionCount(), 6) << "still drawn past its play time";
    EXPECT_NE(line->Renderer->GetPosition(2), before) << "with fresh displacements";
    line->Stop();
    EXPECT_EQ(line->Renderer->positionCount(), 0);
}

// An effect of the kind with packs, each holding one particle system.
template <class K> K* Effect(CombatWorld& t, const char* key, int packs, float speed = 5.f) {
    Engine::SceneObject* o = t.w.Create(key);
    // The effect is returned still inactive, so a test can set phases, a timeout or the order of
    // variants before activating it, or hand it over as a template.
    o->SetActive(false);
    auto* effect = o->AddComponent<K>();
    effect->EffectType = key;
    for (int i = 0; i < packs; ++i) {
        Engine::SceneObject* p = t.w.Create("Pack", o);
        auto* pack = p->AddComponent<ParticleSystemsPack>();
        auto* system = p->AddComponent<Engine::ParticleSystem>();
        // No particle may appear on activation, as the tests count particles and expect only those
        // they asked for.
        system->playOnAwake = false;
        system->startSpeed = speed;
        system->rateOverTime = 3.f;
        // Particles in world space stay where they were emitted when the effect moves, which lets
        // one instance show several hits at once.
        system->simulationSpace = Engine::SimulationSpace::World;
        pack->ParticleSystems = {system};
        effect->ParticleSystemsPacks.emplace_back(pack);
    }
    return effect;
}

int Particles(const BaseVFX& effect, int pack) {
    return effect.ParticleSystemsPacks[static_cast<size_t>(pack)]->ParticleSystems[0]->particleCount();
}

// In turn the index runs 0, 1, 2 and wraps to 0. The single variant is emitted with a count of 5
// but shows 3 particles, the rate set by the helper.
TEST(VisualEffects, VariantsInTurnGoRoundAndASingleVariantIsAlwaysTheFirst) {
    CombatWorld t;
    auto* three = Effect<BaseVFX>(t, "Three", 3);
    three->QueueInstedOfRandom = true;
    three->gameObject().SetActive(true);
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) order.push_back(three->GetRandomIndex());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    auto* one = Effect<BaseVFX>(t, "One", 1);
    one->gameObject().SetActive(true);
    one->EmitVFX(-1, -1.f, 5);
    EXPECT_EQ(Particles(*one, 0), 3) << "the rate gives the count";
}

// The timeout is 2 seconds, or 120 frames. The second play comes at frame 90, so at frame 180 only
// 90 frames have passed since it and the effect still runs, though the first play alone would have
// ended at 120. Another 40 frames bring the count to 130 and it has stopped.
TEST(VisualEffects, APlayStopsByItselfAfterItsTimeOut) {
    CombatWorld t;
    auto* effect = Effect<BaseVFX>(t, "Timed", 1);
    effect->AutoStopTimeOut = 2.f;
    effect->gameObject().SetActive(true);
    effect->PlayVFX();
    t.w.Step(90);
    effect->PlayVFX();
    t.w.Step(90);
    EXPECT_TRUE(effect->IsPlaying()) << "a second play restarts the count";
    t.w.Step(40);
    EXPECT_FALSE(effect->IsPlaying());
}

// The two phase names stand for the two packs in the same order. An unknown name stops what is
// playing but leaves the grade as it was, whereas None also stops it and is stored as the new
// grade.
TEST(VisualEffects, APhaseSwitchPlaysItsVariantAndKeepsANameItDoesNotKnow) {
    CombatWorld t;
    auto* fire = Effect<Game::Weapons::PhasedVFX>(t, "Fire", 2);
    fire->Phases = {"Damage/Low", "Damage/Critical"};
    fire->gameObject().SetActive(true);
    fire->PlayVFX("Damage/Critical");
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_EQ(fire->currentGrade, "Damage/Critical");
    fire->PlayVFX("Smoke/Heavy");
    EXPECT_FALSE(fire->IsPlaying());
    EXPECT_EQ(fire->currentGrade, "Damage/Critical");
    fire->PlayVFX("Damage/Low");
    fire->PlayVFX("None");
    EXPECT_FALSE(fire->IsPlaying());
    EXPECT_EQ(fire->currentGrade, "None");
}

// The life is the length of the trace divided by the particle speed: 50 / 100 = 0.5 seconds. With
// no length given or a speed of zero there is nothing to divide, so the default life is used.
TEST(VisualEffects, ATracerLivesAsLongAsItsParticleTakesToCoverTheTrace) {
    CombatWorld t;
    auto* tracer = Effect<Game::Weapons::TracerVFX>(t, "Tracer", 1, 100.f);
    EXPECT_FLOAT_EQ(tracer->GetLifeTime({50.f}), 0.5f);
    EXPECT_FLOAT_EQ(tracer->GetLifeTime({}), BaseVFX::DefaultLifeTime);
    auto* still = Effect<Game::Weapons::TracerVFX>(t, "Still", 1, 0.f);
    EXPECT_FLOAT_EQ(still->GetLifeTime({50.f}), BaseVFX::DefaultLifeTime) << "a still particle keeps its life";
}

// A manager that knows two effect templates, one for hits and one for muzzles. Its list is filled
// while its object is inactive, so both are known when it starts, and the templates themselves are
// never activated here.
struct Manager {
    CombatWorld t;
    VisualEffectsManager* manager = nullptr;
    Manager() {
        auto* hit = Effect<Game::Weapons::ExtendedVFX>(t, "Hit_Effect/Blood", 1);
        auto* flash = Effect<BaseVFX>(t, "Muzzle_Effect/Simple_Fire/Fire_Medium", 1);
        Engine::SceneObject* m = t.w.Create("Effects");
        m->SetActive(false);
        manager = m->AddComponent<VisualEffectsManager>();
        manager->VisualEffects = {{false, &hit->gameObject()}, {false, &flash->gameObject()}};
        m->SetActive(true);
    }
    // A key the pool has no configuration for counts as zero in use, so tests may ask about
    // effects that were never shown.
    int InUse(const char* key) const {
        const auto* config = Game::PoolManager::Instance().GetConfig(key);
        return config ? config->ItemsInUse() : 0;
    }
};

// The second hit moves the same instance instead of taking another from the pool. Its 3 particles
// add to the 3 of the first hit, which stay at their place because they live in world space.
TEST(VisualEffectsManager, TwoHitsOfOneKeyShareOneInstanceAndBothShow) {
    Manager m;
    m.manager->EmitHitEffect("Hit_Effect/Blood", {1, 0, 0}, {0, 0, 1}, false);
    m.manager->EmitHitEffect("Hit_Effect/Blood", {-1, 0, 0}, {0, 0, 1}, false);
    EXPECT_EQ(m.InUse("Hit_Effect/Blood"), 1);
    auto* live = m.manager->FindInitedEffect("Hit_Effect/Blood");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(Particles(*live, 0), 6) << "world-space particles of both hits";
    EXPECT_EQ(Game::Weapons::IHitEffectEmitter::Instance(), m.manager) << "damage shows its hits through it";
}

// Three calls over two anchors take two instances, because the second call on the same anchor
// finds the live one. The lookup key is the effect key followed by the anchor's instance id, and
// without an anchor it is the effect key alone.
TEST(VisualEffectsManager, AnAnchoredEffectHasOneInstancePerAnchor) {
    Manager m;
    Engine::SceneObject* a = m.t.w.Create("MuzzleA");
    Engine::SceneObject* b = m.t.w.Create("MuzzleB");
    const std::string key = "Muzzle_Effect/Simple_Fire/Fire_Medium";
    m.manager->EmitParentedEffect(key, a->transform());
    m.manager->EmitParentedEffect(key, a->transform());
    m.manager->EmitParentedEffect(key, b->transform());
    EXPECT_EQ(m.InUse(key.c_str()), 2);
    BaseVFX* onA = m.manager->FindInitedEffect(VisualEffectsManager::GetInitializationKey(key, &a->transform()));
    ASSERT_NE(onA, nullptr);
    EXPECT_EQ(onA->transform().parent(), &a->transform());
    EXPECT_EQ(VisualEffectsManager::GetInitializationKey(key, &a->transform()),
              key + std::to_string(a->instanceId()));
    EXPECT_EQ(VisualEffectsManager::GetInitializationKey(key, nullptr), key);
}

// The effect hangs under its anchor, so when the anchor is pooled the effect has to be forgotten
// and given back too. Otherwise the next user of the pooled car would appear with it.
TEST(VisualEffectsManager, AnAnchorGoingBackToThePoolTakesItsEffectsAlong) {
    Manager m;
    Engine::SceneObject* carTemplate = m.t.w.Create("Car");
    carTemplate->SetActive(false);
    // The car has to come from the pool itself, since its return there is what releases the
    // effect.
    Engine::SceneObject* car = Game::PoolManager::Instance().GetFromPool(*carTemplate);
    const std::string key = "Muzzle_Effect/Simple_Fire/Fire_Medium";
    m.manager->PlayEffect(key, car->transform());
    const std::string live = VisualEffectsManager::GetInitializationKey(key, &car->transform());
    ASSERT_TRUE(m.manager->EffectAlreadyInited(live));
    Game::PoolManager::Instance().ReturnToPool(car);
    EXPECT_FALSE(m.manager->EffectAlreadyInited(live));
    EXPECT_EQ(m.InUse(key.c_str()), 0);
}

// The three calls cover the name for no effect, a key without a template, and stopping a known
// effect that was never started. None of them creates an instance or logs an error about the key.
TEST(VisualEffectsManager, NoneAndUnknownKeysMakeNothing) {
    Manager m;
    // Drops the messages of the setup, so the check at the end sees only what these calls log.
    m.t.w.log.Clear();
    m.manager->EmitHitEffect("None", {0, 0, 0}, {0, 0, 1}, false);
    m.manager->EmitHitEffect("Hit_Effect/Nothing", {0, 0, 0}, {0, 0, 1}, false);
    m.manager->StopEffect("Hit_Effect/Blood");
    EXPECT_EQ(m.manager->InitedCount(), 0u);
    EXPECT_FALSE(m.t.w.log.Contains("Hit_Effect", Engine::LogLevel::Error));
}

} // namespace
} // namespace CombatTest
