// What an armed NPC sees: bodies within its sight radius join its target list at its next look and leave
// it at the look after they went; the sight of another NPC is not that NPC.
#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "npc/sensors/NPCSensor.h"
#include "npc/smart/SmartHumanoidController.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

// Both pointers are borrowed and stay null when the switch to the smart controller fails, so a
// test checks them before it relies on what was seen.
struct Watcher {
    Game::SmartHumanoidController* smart = nullptr;
    Game::NPCSensor* sight = nullptr;
};

// The cast yields null if the NPC ends up under another kind of controller. The sensor is then not
// looked for, which leaves sight null as well; a null sight therefore covers both failures with
// one check.
Watcher Watch(Game::BaseNPC& npc) {
    Watcher w;
    w.smart = dynamic_cast<Game::SmartHumanoidController*>(npc.ChangeController(NPCControllerType::Smart));
    if (w.smart) w.sight = w.smart->gameObject().GetComponentInChildren<Game::NPCSensor>();
    return w;
}

// Compares addresses, so only this very entity counts and not another of the same kind. The smart
// pointer must not be null here.
bool Sees(const Watcher& w, const Game::HitEntity& entity) {
    const auto& list = w.smart->TargetsInSight();
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &entity; });
}

// Physics steps that cover one look of the sensor.
int StepsPerLook(const Game::NPCSensor& sight) {
    // A partial step is rounded up and one more is added, so the look surely falls inside the
    // count. A period of 0.25 s at 0.02 s per step is 12.5 steps, which gives 13 + 1 = 14.
    return static_cast<int>(std::ceil(sight.ScanPeriod / Engine::Time::fixedDeltaTime())) + 1;
}

TEST(NpcSight, WhoIsWithinTheRadiusIsSeenAtTheFirstLook) {
    struct Case {
        float distance;
        bool seen;
    };
    // The distances lie on both sides of the 25 m radius checked below: 24 is inside, 27 is
    // outside.
    for (const Case c : {Case{5.f, true}, Case{24.f, true}, Case{27.f, false}}) {
        NpcWorld n;
        Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
        Game::HumanoidNPC* gang = n.Npc("npc/GangMelee", Vector3(c.distance, 0, 0));
        const Watcher w = Watch(*officer);
        ASSERT_NE(w.sight, nullptr) << "the smart controller carries its sight";
        EXPECT_FLOAT_EQ(w.sight->Radius, 25.f);
        // A single step is enough because the first look does not wait for a whole scan period.
        n.w.StepPhysics(1);
        EXPECT_EQ(Sees(w, NpcWorld::Status(*gang)), c.seen) << c.distance << " m";
    }
}

TEST(NpcSight, WhoWalksOutOfSightLeavesTheListAtTheNextLook) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    Game::HumanoidNPC* gang = n.Npc("npc/GangMelee", Vector3(0, 0, 10));
    const Watcher w = Watch(*officer);
    n.w.StepPhysics(1);
    // Without this check the test could pass with a sensor that never saw the body at all.
    ASSERT_TRUE(Sees(w, NpcWorld::Status(*gang)));

    // The list is refreshed by a look and not by the move itself, so a whole scan period has to
    // pass before the result is read.
    gang->transform().SetPosition(Vector3(0, 0, 60));
    n.w.StepPhysics(StepsPerLook(*w.sight));
    EXPECT_FALSE(Sees(w, NpcWorld::Status(*gang)));

    gang->transform().SetPosition(Vector3(0, 0, 12));
    n.w.StepPhysics(StepsPerLook(*w.sight));
    EXPECT_TRUE(Sees(w, NpcWorld::Status(*gang))) << "and comes back into it";
}

TEST(NpcSight, AnNpcSentBackToThePoolIsForgottenThoughItsBodyIsGone) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    Game::HumanoidNPC* gang = n.Npc("npc/GangMelee", Vector3(0, 0, 10));
    const Watcher w = Watch(*officer);
    n.w.StepPhysics(1);
    // Exactly one entry beforehand means that the empty list at the end can only come from this
    // NPC being dropped.
    ASSERT_EQ(w.smart->TargetsInSight().size(), 1u);
    n.pool->ReturnToPool(&gang->gameObject());
    n.w.StepPhysics(StepsPerLook(*w.sight));
    EXPECT_TRUE(w.smart->TargetsInSight().empty());
}

TEST(NpcSight, AnotherNpcsSightReachingUsIsNotThatNpc) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    // 40 m away: beyond our sight, though the two sight spheres overlap.
    Game::HumanoidNPC* gang = n.Npc("npc/GangPistol", Vector3(40, 0, 0));
    const Watcher ours = Watch(*officer);
    const Watcher theirs = Watch(*gang);
    ASSERT_NE(theirs.sight, nullptr);
    // With 25 m on each side the spheres reach 50 m together and overlap at 40 m, yet neither
    // reaches the other body. A sensor that took the other's sphere for its owner would fail here.
    n.w.StepPhysics(StepsPerLook(*ours.sight));
    EXPECT_FALSE(Sees(ours, NpcWorld::Status(*gang)));
    EXPECT_FALSE(Sees(theirs, NpcWorld::Status(*officer)));
}

} // namespace
} // namespace NpcTest
