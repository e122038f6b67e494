/*
 * Turns the handlebar's angle into one signed fraction per frame and blends the rider's bones by
 * it. Playback reads the poses from the bone states and the spine record; calibration fills those
 * same fields from the bones, or puts them back on the bones for a look. Bones left unset are
 * skipped.
 */
#include "vehicles/bike/MotorcicleHandsPositionController.h"

#include <algorithm>

namespace Math = Engine::Math;
using Hands = MotorcicleHandsPositionController;

const Engine::Quaternion& Hands::BoneState::QRotation() {
    if (!rotInit) {
        _QRotation = Math::Euler(rotation);
        rotInit = true;
    }
    return _QRotation;
}

// The sign picks the side and the size is the weight: -0.5 is halfway between middle and left, and
// 0 gives the middle pose.
void Hands::BoneHandler::Lerp(float t) {
    curState = t >= 0.f ? &TurnRightState : &TurnLeftState;
    Engine::SceneObject* b = bone.get();
    if (!b) return;
    b->transform().SetLocalRotation(Math::Lerp(MiddleState.QRotation(), curState->QRotation(), std::fabs(t)));
}

float Hands::SteeringFraction() const {
    const Engine::SceneObject* bars = SteeringWheel.get();
    if (!bars || MaxSteeringAngle == 0.f) return 0.f;
    // With the zero angle at 0 and a range of 30, a bar angle of 15 gives 0.5 and 45 is held at 1.
    const float z = bars->transform().localEulerAngles().z;
    return std::clamp((z - ZeroSteeringAngle) / MaxSteeringAngle, -1.f, 1.f);
}

void Hands::OnFrame() {
    const float t = SteeringFraction();
    LeftArm.Lerp(t);
    RightArm.Lerp(t);
    const float a = std::fabs(t);
    // A straight pose of exactly zero angles turns the blend off for this part. The weight has no
    // sign, so left and right bend the back alike.
    if (spine.zeroSpinePosition != Engine::Vector3(0.f))
        if (Engine::SceneObject* s = spine.spineTransform.get())
            s->transform().SetLocalRotation(
                Math::Lerp(Math::Euler(spine.zeroSpinePosition), Math::Euler(spine.maxSpinePosition), a));
    if (spine.zeroChestPosition != Engine::Vector3(0.f))
        if (Engine::SceneObject* c = spine.chestTransform.get())
            c->transform().SetLocalRotation(
                Math::Lerp(Math::Euler(spine.zeroChestPosition), Math::Euler(spine.maxChestPosition), a));
}

void Hands::SetArms(Engine::SceneObject* lUpperArm, Engine::SceneObject* lForeArm, Engine::SceneObject* rUpperArm,
                    Engine::SceneObject* rForeArm) {
    LeftArm.Upperarm.bone = lUpperArm;
    LeftArm.Forearm.bone = lForeArm;
    RightArm.Upperarm.bone = rUpperArm;
    RightArm.Forearm.bone = rForeArm;
}

namespace {

// The numbers must follow the order of the Pose enum: Left 0, Middle 1, Right 2.
Hands::BoneState& StateOf(Hands::BoneHandler& h, int pose) {
    return pose == 0 ? h.TurnLeftState : pose == 1 ? h.MiddleState : h.TurnRightState;
}

} // namespace

void Hands::Capture(Pose pose) {
    const int p = static_cast<int>(pose);
    for (BoneHandler* h : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm})
        if (Engine::SceneObject* b = h->bone.get()) StateOf(*h, p).rotation = b->transform().localEulerAngles();
    const bool middle = pose == Pose::Middle;
    // Left and right captures share one turned pose, so the later of the two stays.
    if (Engine::SceneObject* s = spine.spineTransform.get())
        (middle ? spine.zeroSpinePosition : spine.maxSpinePosition) = s->transform().localEulerAngles();
    if (Engine::SceneObject* c = spine.chestTransform.get())
        (middle ? spine.zeroChestPosition : spine.maxChestPosition) = c->transform().localEulerAngles();
}

void Hands::Apply(Pose pose) {
    const int p = static_cast<int>(pose);
    // Uses the stored angles directly, so a pose captured just now shows at once without going
    // through the kept quaternions.
    for (BoneHandler* h : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm})
        if (Engine::SceneObject* b = h->bone.get()) b->transform().SetLocalEulerAngles(StateOf(*h, p).rotation);
    if (Engine::SceneObject* bars = SteeringWheel.get()) {
        Engine::Vector3 e = bars->transform().localEulerAngles();
        // Turns the bars to match the pose, leaving x and y alone; with the default angles left is
        // -30 and right 30.
        e.z = ZeroSteeringAngle + (pose == Pose::Right ? MaxSteeringAngle : pose == Pose::Left ? -MaxSteeringAngle : 0.f);
        bars->transform().SetLocalEulerAngles(e);
    }
    const bool middle = pose == Pose::Middle;
    if (Engine::SceneObject* s = spine.spineTransform.get())
        s->transform().SetLocalEulerAngles(middle ? spine.zeroSpinePosition : spine.maxSpinePosition);
    if (Engine::SceneObject* c = spine.chestTransform.get())
        c->transform().SetLocalEulerAngles(middle ? spine.zeroChestPosition : spine.maxChestPosition);
}

void Hands::SetMiddlePosition() { Capture(Pose::Middle); }
void Hands::SetRightPosition() { Capture(Pose::Right); }
void Hands::SetLeftPosition() { Capture(Pose::Left); }
void Hands::SetCharacterMiddlePosition() { Apply(Pose::Middle); }
void Hands::SetCharacterRightPosition() { Apply(Pose::Right); }
void Hands::SetCharacterLeftPosition() { Apply(Pose::Left); }
