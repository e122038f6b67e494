/*
 * Covers lines, particles, trails and projectors, partly by reading pixels from rendered frames
 * and partly by stepping the simulation alone. The rendered tests place each effect so that it
 * crosses the centre pixel, then change one setting and look there again. The simulation tests
 * pass their own time steps, so the expected counts follow from rates, lifetimes and elapsed time.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

// Each call makes a new material, so a test can change its progress or render mode without
// touching another effect.
std::shared_ptr<Material> Unlit(Color c) {
    auto m = std::make_shared<Material>("Unlit");
    m->color = c;
    return m;
}

TEST_F(RenderTest, LineDrawsAStripAndProgressCutsItShort) {
    MakeCamera();
    SceneObject* o = world.Create("Rope");
    o->transform().SetPosition({0, 1, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->useWorldSpace = false; // points follow the object
    // The object's height of 1 and the points' -1 add up to world y = 0, the centre row.
    line->positions = {{-2, -1, 5}, {2, -1, 5}};
    line->startWidth = line->endWidth = 0.5f;
    line->sharedMaterial = Unlit(Color(1, 1, 1));
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 255, 255)) << Center();
    EXPECT_TRUE(Near(At(kWidth / 2, 5), 0, 0, 0));

    // The line runs from x -2 to 2, so a quarter of it ends at x = -1, short of the centre.
    line->sharedMaterial->SetFloat("_Progress", 0.25f); // only the left quarter
    Frame();
    EXPECT_TRUE(Near(Center(), 0, 0, 0)) << Center();
    EXPECT_TRUE(Near(At(kWidth / 2 - 10, kHeight / 2), 255, 255, 255)) << At(kWidth / 2 - 10, kHeight / 2);

    line->useWorldSpace = true; // the same points now sit one unit lower, out of the centre row
    // Progress goes back to full first; otherwise the cut alone would leave the centre black and
    // the check would say nothing about world space.
    line->sharedMaterial->SetFloat("_Progress", 1.f);
    Frame();
    EXPECT_TRUE(Near(Center(), 0, 0, 0)) << Center();
}

TEST_F(RenderTest, ParticlesAreBillboardsThatLiveTheirLifetime) {
    MakeCamera();
    SceneObject* o = world.Create("Sparks");
    o->transform().SetPosition({0, 0, 5});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->Stop(); // it started playing on creation
    // No speed and no radius keep the particles on the emitter, in front of the centre pixel.
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->startSize = 1;
    ps->startLifetime = 0.5f;
    ps->startColor = Color(0, 1, 1);
    ps->sharedMaterial = Unlit(Color::White());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    EXPECT_TRUE(Near(Center(), 0, 255, 255)) << Center();
    // Forty steps at 60 a second are 0.67 s, past the 0.5 s lifetime. With no particles left and
    // no emission running, the system stops counting as playing.
    world.Step(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystemSim, EmissionDurationGravityAndCap) {
    World w;
    SceneObject* o = w.Create("Fountain");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.f;
    ps->rateOverTime = 20;
    // A lifetime longer than the test means no particle dies, so the count equals what was
    // emitted: 20 a second gives 10 after 0.5 s and 20 once the one-second duration is over.
    ps->startLifetime = 10;
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->simulationSpace = SimulationSpace::World;
    ps->Play();
    w.Step(30, 1.f / 60.f); // half the duration
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    EXPECT_TRUE(ps->isEmitting());
    w.Step(60, 1.f / 60.f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    EXPECT_TRUE(ps->isPlaying()); // still showing what it emitted
    // Falling under gravity: the oldest particles are well below the emitter.
    EXPECT_LT(ps->bounds().min().y, -3.f);

    ps->Clear();
    ps->maxParticles = 5;
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop();
    // Stopping ends emission but leaves live particles showing, so they are cleared before the
    // system is expected to be idle.
    ps->Clear();
    EXPECT_FALSE(ps->isPlaying());
}

TEST(TrailRendererSim, RecordsThePathAndForgetsOldPoints) {
    World w;
    SceneObject* o = w.Create("Hero");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // Each step moves one unit, more than the minimum vertex distance, so each position is
    // recorded. At the end the ages run 0, 0.1 and so on; the point aged 0.5 s sits on the limit,
    // hence five or six.
    for (int i = 0; i < 10; ++i) {
        o->transform().SetPosition({static_cast<float>(i), 0, 0});
        w.Step(1, 0.1f);
    }
    // Points younger than 0.5 s: the last five or six positions, oldest first.
    ASSERT_GE(trail->positionCount(), 5);
    ASSERT_LE(trail->positionCount(), 6);
    EXPECT_FLOAT_EQ(trail->GetPosition(trail->positionCount() - 1).x, 9.f);
    w.Step(1, 0.1f); // standing still adds nothing
    const int n = trail->positionCount();
    EXPECT_LE(n, 6);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, ProjectorPaintsTheGroundBelowWithinItsRange) {
    Camera* cam = MakeCamera({0, 10, 0});
    cam->transform().SetForward({0, -1, 0.001f});
    SceneObject* o = world.Create("Marker");
    o->transform().SetPosition({0, 5, 0});
    o->transform().SetForward({0, -1, 0});
    auto* proj = o->AddComponent<Projector>();
    proj->orthographicSize = 2;
    proj->farClipPlane = 20;
    proj->sharedMaterial = Unlit(Color(1, 0, 1));
    proj->sharedMaterial->renderMode = RenderMode::Transparent;
    // The test makes no ground mesh itself; the paint is expected at y = 0, 5 below the projector
    // and within its range of 20.
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 0, 255)) << Center();
    EXPECT_TRUE(Near(At(1, 1), 0, 0, 0));
    proj->farClipPlane = 4; // the ground is 5 below: out of reach
    Frame();
    EXPECT_TRUE(Near(Center(), 0, 0, 0)) << Center();
}

} // namespace
} // namespace Engine::Testing
