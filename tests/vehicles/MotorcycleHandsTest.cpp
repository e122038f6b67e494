// The rider's arms, spine and chest posed after the handlebar: the straight pose at the straight angle,
// the full pose held past the limit, the wrap of the angle at 0/360, the first-computed pose kept, and a
// spine without a straight pose left alone.
#include <gtest/gtest.h>

#include "tests/support/Harness.h"
#include "vehicles/bike/MotorcicleHandsPositionController.h"

namespace {

using Engine::Vector3;
namespace Math = Engine::Math;
using Hands = MotorcicleHandsPositionController;

struct Rider {
    Engine::Testing::World w;
    Hands* hands = nullptr;
    Engine::SceneObject* bars = nullptr;
    Engine::SceneObject* bones[4] = {};
    Engine::SceneObject* spine = nullptr;
    Rider(float zero = 10.f, float max = 30.f) {
        Engine::SceneObject* root = w.Create("Rider");
        hands = root->AddComponent<Hands>();
        bars = w.Create("Bars", root);
        for (int i = 0; i < 4; ++i) bones[i] = w.Create("Bone" + std::to_string(i), root);
        spine = w.Create("Spine", root);
        hands->SteeringWheel = bars;
        hands->ZeroSteeringAngle = zero;
        hands->MaxSteeringAngle = max;
        hands->SetArms(bones[0], bones[1], bones[2], bones[3]);
        hands->spine.spineTransform = spine;
        for (Hands::BoneHandler* h : {&hands->LeftArm.Upperarm, &hands->LeftArm.Forearm, &hands->RightArm.Upperarm,
                                      &hands->RightArm.Forearm}) {
            h->TurnLeftState.rotation = Vector3(0, 0, -40);
            h->MiddleState.rotation = Vector3(0, 0, 0);
            h->TurnRightState.rotation = Vector3(0, 0, 40);
        }
    }
    void Bars(float z) { bars->transform().SetLocalEulerAngles(Vector3(0, 0, z)); }
    float BoneZ(int i) {
        float z = bones[i]->transform().localEulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }
};

TEST(MotorcycleHands, EachArmBoneBlendsByHowFarTheBarsAreTurned) {
    struct Case {
        float bars, expectedBone;
    } cases[] = {{10.f, 0.f}, {25.f, 20.f}, {40.f, 40.f}, {90.f, 40.f}, {-5.f + 360.f, 40.f}, {5.f, -6.59f}};
    // 5 degrees is a sixth of a left turn (the blend is a normalised lerp); 355 reads as a big right turn: the straight angle must keep the range from wrapping.
    for (const Case& c : cases) {
        Rider r;
        r.Bars(c.bars);
        r.w.Step(1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.BoneZ(i), c.expectedBone, 0.05f) << "bars at " << c.bars;
    }
}

TEST(MotorcycleHands, APoseOnceComputedIsKeptEvenAfterItIsRecaptured) {
    Rider r;
    r.Bars(40.f);
    r.w.Step(1);
    EXPECT_NEAR(r.BoneZ(0), 40.f, 0.05f);
    r.bones[0]->transform().SetLocalEulerAngles(Vector3(0, 0, 70));
    r.hands->SetRightPosition();
    EXPECT_NEAR(r.hands->LeftArm.Upperarm.TurnRightState.rotation.z, 70.f, 0.05f) << "captured";
    r.w.Step(1);
    EXPECT_NEAR(r.BoneZ(0), 40.f, 0.05f) << "the blend keeps the first quaternion";
}

TEST(MotorcycleHands, TheSpineMovesOnlyWithAStraightPose) {
    Rider r;
    r.spine->transform().SetLocalEulerAngles(Vector3(0, 5, 0));
    r.hands->spine.maxSpinePosition = Vector3(0, 20, 0);
    r.Bars(40.f);
    r.w.Step(1);
    EXPECT_NEAR(r.spine->transform().localEulerAngles().y, 5.f, 0.05f) << "a zero straight pose is never moved";
    r.hands->spine.zeroSpinePosition = Vector3(0, 10, 0);
    r.w.Step(1);
    EXPECT_NEAR(r.spine->transform().localEulerAngles().y, 20.f, 0.05f);
}

TEST(MotorcycleHands, ShowingAPoseTurnsTheBarsAndTheBones) {
    Rider r;
    r.hands->SetCharacterLeftPosition();
    float z = r.bars->transform().localEulerAngles().z;
    EXPECT_NEAR(z > 180.f ? z - 360.f : z, -20.f, 0.05f);
    EXPECT_NEAR(r.BoneZ(2), -40.f, 0.05f);
    r.hands->SetCharacterMiddlePosition();
    EXPECT_NEAR(r.bars->transform().localEulerAngles().z, 10.f, 0.05f);
    EXPECT_NEAR(r.BoneZ(2), 0.f, 0.05f);
}

} // namespace
