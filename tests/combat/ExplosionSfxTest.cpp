// The stand-alone explosion player: a pooled effect shown for its time, or a burst of its own emitters.
#include <gtest/gtest.h>

#include "combat/ExplosionSFX.h"
#include "engine/audio/AudioSource.h"
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

// Covers both branches of the emit call. Without an effect the player moves to the point itself
// and bursts its child emitters, whose rate of 12 gives the particle count. With one it stays in
// place and a copy from the pool is shown instead.
TEST(ExplosionSfx, AGivenEffectIsShownAtThePointForItsTimeElseTheOwnEmittersBurstThere) {
    CombatWorld t;
    Engine::SceneObject* player = t.w.Create("Bang");
    player->SetActive(false);
    // The emitter is added before the player's object is activated, so that the player finds it
    // among its children when it starts.
    auto* smoke = t.w.Create("Smoke", player)->AddComponent<Engine::ParticleSystem>();
    smoke->rateOverTime = 12.f;
    auto* sfx = player->AddComponent<Game::Weapons::ExplosionSFX>();
    player->SetActive(true);
    EXPECT_EQ(Game::Weapons::ExplosionSFX::Instance, sfx);
    ASSERT_EQ(sfx->Emitters().size(), 1u);

    sfx->Emit({4, 0, 2}, nullptr);
    EXPECT_EQ(player->transform().position(), Vector3(4, 0, 2));
    EXPECT_EQ(smoke->particleCount(), 12);

    Engine::SceneObject* flash = t.w.Create("Flash");
    flash->SetActive(false);
    flash->AddComponent<Engine::AudioSource>(); // marks the copies
    sfx->PrefabDestructTime = 1.f;
    sfx->Emit({-3, 0, 7}, flash);
    t.w.Step(2);
    Engine::SceneObject* shown = nullptr;
    // The call does not return the copy, so it is found by its audio source, skipping the
    // template, which carries one too.
    for (Engine::AudioSource* s : t.w.scene().FindObjectsOfType<Engine::AudioSource>())
        if (&s->gameObject() != flash) shown = &s->gameObject();
    ASSERT_NE(shown, nullptr) << "a pooled copy stands at the point";
    EXPECT_EQ(shown->transform().position(), Vector3(-3, 0, 7));
    EXPECT_EQ(player->transform().position(), Vector3(4, 0, 2)) << "the player stays where it was";
    // 70 frames are about 1.17 seconds, past the destruct time of 1 second. The copy is switched
    // off and not destroyed, so the pointer to it can still be read.
    t.w.Step(70, 1.f / 60.f);
    EXPECT_FALSE(shown->activeInHierarchy()) << "back in the pool after its time";
}

} // namespace
} // namespace CombatTest
