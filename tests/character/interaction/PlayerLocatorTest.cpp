// Distance searches and screen markers measure from the hero: his driven vehicle, else his lying
// ragdoll's hips, else the hero himself.
#include "core/marking/PlayerLocator.h"
#include "tests/character/player/HeroFixture.h"

namespace PlayerTest {
namespace {

TEST(PlayerLocator, TheHeroTheRagdollHeLiesAsOrTheVehicleHeDrives) {
    HeroRig rig;
    Engine::Ref<Engine::Component> cache;
    rig.hero->transform().SetPosition({3, 0, 4});
    EXPECT_EQ(Game::FindPlayerPosition(cache), Vector3(3, 0, 4));
    EXPECT_EQ(cache.get(), rig.interactions) << "the hero's interactions are the locator";

    rig.hero->ReplaceOnRagdoll(false, false);
    ASSERT_NE(rig.hero->CurrentRagdoll(), nullptr);
    // The rig's ragdoll names its bones its own way; the standard hips bone is what the body looks for.
    rig.w.Create("Hips", rig.hero->CurrentRagdoll());
    Engine::Transform* hips = rig.hero->GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    hips->SetPosition({5, 0.2f, 9});
    EXPECT_EQ(Game::FindPlayerPosition(cache), Vector3(5, 0.2f, 9));

    Engine::SceneObject* car = rig.w.Create("Car");
    car->transform().SetPosition({-20, 0, 1});
    rig.interactions->LastDrivableVehicle = car;
    EXPECT_EQ(Game::FindPlayerPosition(cache), Vector3(5, 0.2f, 9)) << "a vehicle he does not sit in";
    rig.interactions->inVehicle = true;
    EXPECT_EQ(Game::FindPlayerPosition(cache), Vector3(-20, 0, 1));
}

} // namespace
} // namespace PlayerTest
