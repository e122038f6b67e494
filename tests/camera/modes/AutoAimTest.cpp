#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

class AutoAimTest : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        targets = w.Create("Targets")->AddComponent<TargetManager>();
        Engine::SceneObject* enemy = w.Create("Enemy");
        enemy->transform().SetPosition({3, 0, 5});
        targets->AutoAimTarget = enemy->AddComponent<HitEntity>();
        SettleAfterActivation();
    }
    // Yaw change over the given frames.
    float Drag(int frames) {
        const float before = CameraYaw();
        w.Step(frames);
        return CameraYaw() - before;
    }
    TargetManager* targets = nullptr;
};

TEST_F(AutoAimTest, EachAimPressDragsTheViewForAShortWhile) {
    input->aim = true;
    EXPECT_EQ(Drag(1), 0.f); // auto-aim is off
    targets->UseAutoAim = true;
    EXPECT_GT(Drag(6), 0.02f); // towards the enemy on the right
    w.Step(10);
    EXPECT_NEAR(Drag(30), 0.f, 1e-4f); // held after the drag: the view stays
    input->aim = false;
    w.Step(2);
    input->aim = true;
    EXPECT_GT(Drag(6), 0.01f); // a new press drags again
}

TEST_F(AutoAimTest, NoDragWithoutATargetOrWithAnInactiveOne) {
    targets->UseAutoAim = true;
    input->aim = true;
    targets->AutoAimTarget->gameObject().SetActive(false);
    EXPECT_NEAR(Drag(10), 0.f, 1e-5f);
    targets->AutoAimTarget = nullptr;
    EXPECT_NEAR(Drag(10), 0.f, 1e-5f);
}

} // namespace
} // namespace Game::Testing
