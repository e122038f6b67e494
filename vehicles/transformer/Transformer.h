#pragma once
// A robot that turns into a drivable car and back. The hero's robot form is the hero himself and the car
// form a pooled car he sits in; the two forms share one health. The component may sit on the robot or on
// a rig of its own that names the robot and hangs itself under it, so a scene can make any humanoid one.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "progression/CharacterStat.h"
#include "vehicles/TransformerForm.h"

namespace Engine {
class Animator;
}

namespace Game {
class AnimationController;
class BaseNPC;
class HitEntity;
class DontGoThroughThings;
} // namespace Game

namespace Game::Vehicle {

class DrivableVehicle;

class Transformer : public Engine::Component, public ITransformerForm {
    VANTAGE_COMPONENT("Transformer")
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7.f;
    static constexpr float relativeSpeedForStrongHit = 30.f;
    static constexpr float relativeSpeedForHitBigDynamic = 2.f;
    static constexpr float RobotSpaceRay = 4.f;
    static constexpr float RobotSpaceLift = 0.2f;
    static constexpr float LightBodyMass = 5.f;
    static constexpr const char* kSpeedParameter = "SpeedMultipler";
    static constexpr const char* kTransformatingParameter = "Transformating";
    static constexpr const char* kInitLine = "Заинициэйтился";
    static constexpr const char* kRobotStartLine = "Начал проигрывать трансформацию";
    static constexpr const char* kRobotEndLine = "Закончил проигрывать трансформацию";

    bool DebugLog = false;
    // The robot this rig belongs to; none for a transformer that sits on the robot itself.
    Engine::Ref<Engine::SceneObject> Robot;
    Engine::Ref<Engine::SceneObject> robotModel;
    Engine::Ref<Engine::SceneObject> transformationModel;
    float timeToTPose = 0.3f;
    float timeToTransformation = 3.54f;
    bool DynamicTransformation = false;
    Engine::Ref<Engine::SceneObject> carPrefab;
    // The car's place relative to the robot, in the robot's axes (right, up, forward).
    Engine::Vector3 carOffset{0.f};
    Engine::Ref<Engine::BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1.f;
    std::uint32_t SpaceCheckMask = 0;
    float transformationTryCD = 1.f;
    // The desktop and on-screen button that asks for the other form.
    std::string TransformButton = "Transform";

    // ITransformerForm.
    TransformerForm CurrentForm() const override { return currentForm; }
    bool Transforming() const override { return transformating; }
    void Init(TransformerForm form) override;
    void DeInit() override;
    // The form a robot taken from the pool is put in before it is turned out of an existing car.
    void SetForm(TransformerForm form) { currentForm = form; }
    void SetRobotModel(Engine::SceneObject* model) override { robotModel = model; }
    void SetTransformationModel(Engine::SceneObject* model) override;

    // Tries the other form: existingCar is a car to turn into this robot, target whom it attacks after.
    void Transform(DrivableVehicle* existingCar, HitEntity* target);
    void Transform() { Transform(nullptr, nullptr); }
    // Back to the robot at once, without the animation.
    void ResetToRobotForm();
    bool EnoughSpaceForCar();
    bool EnoughSpaceForRobot();
    void Effects(const Engine::Collision& contact);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    // Heard only when the transformer sits on the robot itself: contacts go to the body's own object.
    void OnContactEnter(const Engine::Collision& contact) override { Effects(contact); }

    Engine::SceneObject& RobotObject() const;
    DrivableVehicle* Car() const;
    // The NPC this robot is; none for the hero.
    BaseNPC* Npc() const { return baseNpc.get(); }
    bool Inited() const { return inited; }
    const Engine::Vector3& AuthoredBoxSize() const { return trColSize; }
    const Engine::Vector3& AuthoredBoxCenter() const { return trColCenter; }
    // Tries so far that started a transformation, and those refused for want of space.
    int Started() const { return started; }
    int Refused() const { return refused; }

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &Transformer::DebugLog);
        t.Field("Robot", &Transformer::Robot);
        t.Field("robotModel", &Transformer::robotModel);
        t.Field("transformationModel", &Transformer::transformationModel);
        t.Field("timeToTPose", &Transformer::timeToTPose);
        t.Field("timeToTransformation", &Transformer::timeToTransformation);
        t.Field("DynamicTransformation", &Transformer::DynamicTransformation);
        t.Field("carPrefab", &Transformer::carPrefab);
        t.Field("carOffset", &Transformer::carOffset);
        t.Field("transformationCollider", &Transformer::transformationCollider);
        t.Field("isPlayer", &Transformer::isPlayer);
        t.Field("animationDirection", &Transformer::animationDirection);
        t.Field("SpaceCheckMask", &Transformer::SpaceCheckMask);
        t.Field("transformationTryCD", &Transformer::transformationTryCD);
        t.Field("TransformButton", &Transformer::TransformButton);
        t.Operation("Transform", static_cast<void (Transformer::*)()>(&Transformer::Transform));
        t.Operation("ResetToRobotForm", &Transformer::ResetToRobotForm);
    }

private:
    Engine::Routine ToCar();
    Engine::Routine ToRobot(Engine::Ref<DrivableVehicle> existingCar, Engine::Ref<HitEntity> target);
    void FindRobotParts();
    void ShowBox(bool shown, float blend);
    void SetAnimators(float speed, bool playing);
    void SetRobotColliders(bool on);
    // An NPC robot's behaviour is held while it changes, so it neither walks nor aims half made.
    void SetNpcControllerEnabled(bool on);
    void AttackAfterChange(HitEntity& target);
    // The robot out of the car, facing its way; the car gets health of its own and goes back.
    void LeaveCar(bool withAnimation);
    void SeatHero(DrivableVehicle& car);
    void ShareHealthWith(DrivableVehicle& car);
    Engine::Vector3 OffsetIn(const Engine::Transform& frame) const;

    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;
    bool inited = false;
    bool captured = false;
    Engine::Vector3 trColSize{0.f};
    Engine::Vector3 trColCenter{0.f};
    float transformationStartTime = 0.f;
    float transformationTryTime = -1000.f;
    float hitTimer = 1.f;
    int started = 0;
    int refused = 0;
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<Engine::Animator> transformAnimator;
    Engine::Ref<AnimationController> mainController;
    Engine::Ref<BaseNPC> baseNpc;
    Engine::Ref<HitEntity> owner;
    Engine::Ref<DontGoThroughThings> dontGoThroughThings;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<DrivableVehicle> car;
    std::vector<Engine::Ref<Engine::Collider>> robotColliders;
    Engine::Subscription carDamage;
    Engine::RoutineHandle routine;
};

} // namespace Game::Vehicle
