/*
 * Nests the pose data from angles upwards: a bone state holds one pose, a handler three poses of
 * one bone, an arm two handlers. Each level describes its own fields, and the component's
 * description adds the calibration methods as operations. OnFrame reads the poses, while Capture
 * and Apply, reached through those operations, store and show them. The bones have to be set
 * first, since unset ones are passed over.
 */
#pragma once
// Poses a motorcycle rider's arms, spine and chest after the handlebar: each arm bone blends from its
// straight pose towards its full-left or full-right pose by how far the bars are turned, the spine and
// chest towards one turned pose. The calibration operations capture and show the poses while authoring.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class MotorcicleHandsPositionController : public Engine::Component {
    VANTAGE_COMPONENT("MotorcicleHandsPositionController")
public:
    struct BoneState {
        Engine::Vector3 rotation{0.f};
        Engine::Quaternion _QRotation = Engine::Math::Identity();
        bool rotInit = false;
        // Computed on first use and kept from then on, also after `rotation` changes.
        const Engine::Quaternion& QRotation();
        // Only the angles are described; the quaternion and its flag are worked out again at run
        // time.
        template <class B> static void Describe(B& t) { t.Field("rotation", &BoneState::rotation); }
    };
    struct BoneHandler {
        // Points at one of this handler's own states. Lerp sets it before using it, so a pointer
        // carried over by a copy is replaced on the next Lerp.
        BoneState* curState = nullptr;
        Engine::Ref<Engine::SceneObject> bone;
        BoneState TurnLeftState, MiddleState, TurnRightState;
        void Lerp(float t);
        template <class B> static void Describe(B& t) {
            t.Field("bone", &BoneHandler::bone);
            t.Field("TurnLeftState", &BoneHandler::TurnLeftState);
            t.Field("MiddleState", &BoneHandler::MiddleState);
            t.Field("TurnRightState", &BoneHandler::TurnRightState);
        }
    };
    struct Arm {
        BoneHandler Upperarm, Forearm;
        void Lerp(float t) {
            Upperarm.Lerp(t);
            Forearm.Lerp(t);
        }
        template <class B> static void Describe(B& t) {
            t.Field("Upperarm", &Arm::Upperarm);
            t.Field("Forearm", &Arm::Forearm);
        }
    };
    struct Spine {
        Engine::Ref<Engine::SceneObject> spineTransform;
        // The zero pose belongs to straight bars, the max pose to bars fully turned to either
        // side. A zero pose left at (0, 0, 0) keeps OnFrame from posing the bone.
        Engine::Vector3 maxSpinePosition{0.f}, zeroSpinePosition{0.f};
        Engine::Ref<Engine::SceneObject> chestTransform;
        Engine::Vector3 maxChestPosition{0.f}, zeroChestPosition{0.f};
        template <class B> static void Describe(B& t) {
            t.Field("spineTransform", &Spine::spineTransform);
            t.Field("maxSpinePosition", &Spine::maxSpinePosition);
            t.Field("zeroSpinePosition", &Spine::zeroSpinePosition);
            t.Field("chestTransform", &Spine::chestTransform);
            t.Field("maxChestPosition", &Spine::maxChestPosition);
            t.Field("zeroChestPosition", &Spine::zeroChestPosition);
        }
    };

    Spine spine;
    Arm LeftArm, RightArm;
    // Its local z angle is what counts as steering.
    Engine::Ref<Engine::SceneObject> SteeringWheel;
    // Turn away from the straight position at which the fraction reaches 1 in size; a value of 0
    // makes the fraction 0.
    float MaxSteeringAngle = 30.f;
    float ZeroSteeringAngle = 0.f;

    void OnFrame() override;
    // How far the bars are turned: -1 full left, 1 full right.
    float SteeringFraction() const;
    // Replaces the bones only. Poses captured earlier stay and are applied to the new skeleton as
    // they are.
    void SetArms(Engine::SceneObject* lUpperArm, Engine::SceneObject* lForeArm, Engine::SceneObject* rUpperArm,
                 Engine::SceneObject* rForeArm);

    // These three store the current bone angles as a pose; the three after them put a stored pose
    // back on the bones and turn the bars to suit.
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();

    template <class B> static void Describe(B& t) {
        t.Field("spine", &MotorcicleHandsPositionController::spine);
        t.Field("LeftArm", &MotorcicleHandsPositionController::LeftArm);
        t.Field("RightArm", &MotorcicleHandsPositionController::RightArm);
        t.Field("SteeringWheel", &MotorcicleHandsPositionController::SteeringWheel);
        t.Field("MaxSteeringAngle", &MotorcicleHandsPositionController::MaxSteeringAngle);
        t.Field("ZeroSteeringAngle", &MotorcicleHandsPositionController::ZeroSteeringAngle);
        t.Operation("SetMiddlePosition", &MotorcicleHandsPositionController::SetMiddlePosition);
        t.Operation("SetRightPosition", &MotorcicleHandsPositionController::SetRightPosition);
        t.Operation("SetLeftPosition", &MotorcicleHandsPositionController::SetLeftPosition);
        t.Operation("SetCharacterMiddlePosition", &MotorcicleHandsPositionController::SetCharacterMiddlePosition);
        t.Operation("SetCharacterRightPosition", &MotorcicleHandsPositionController::SetCharacterRightPosition);
        t.Operation("SetCharacterLeftPosition", &MotorcicleHandsPositionController::SetCharacterLeftPosition);
    }

private:
    // StateOf picks the bone state by these values as numbers, so their order matters.
    enum class Pose { Left, Middle, Right };
    void Capture(Pose pose);
    void Apply(Pose pose);
};
