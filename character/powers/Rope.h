#pragma once
// The rope the hero shoots from his hand, drawn as a line: it grows out as a spiral, straightens onto its
// target and then stays stretched to a point or a moving object; a miss vanishes and a drag shrinks it
// away. It only draws: when and where it is shot is the animation controller's rope logic.
#include <memory>
#include <optional>
#include <vector>

#include "character/powers/RopePointsMaker.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace RopeNamespace {

enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

class Rope : public Engine::Component {
    VANTAGE_COMPONENT("Rope")
public:
    static constexpr const char* kProgressProperty = "_Progress";
    // A target this close to the hand is not worth a rope.
    static constexpr float kMinShotDistance = 1.f;
    static constexpr float kPhiSpeed = 0.62831855f; // ten points per turn
    static constexpr float kMaxRadius = 0.1f;
    static constexpr float kMaxSpiralLength = 20.f;
    static constexpr float kAxialStep = 0.1f;

    Engine::Ref<Engine::SceneObject> HookPlaceholder;
    State state = State::disabled;
    float StartDelay = 0.f;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    float startTime = 0.f;
    bool failShoot = false;
    Engine::Vector3 staticTarget{0.f};
    Engine::Ref<Engine::SceneObject> movingTarget;
    Engine::Vector3 offset{0.f};
    std::shared_ptr<Engine::Material> mat;
    Engine::Ref<Engine::LineRenderer> lr;
    std::optional<RopePointsMaker> maker;
    float t = 0.f;

    Engine::Vector3 target() const;
    bool RopeEnabled() const;

    void ShootTarget(const Engine::Vector3& point, float incTime, float strTime, bool useDelay);
    void ShootMovingTarget(Engine::SceneObject& node, const Engine::Vector3& newOffset, float incTime,
                           float strTime, bool useDelay);
    void ShootFail(const Engine::Vector3& direction, float maxDistance, float incTime, float strTime,
                   bool useDelay);
    void Decrease();
    void Disable();
    void SetRopeExpandProgress(float n);

    void OnEnable() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("HookPlaceholder", &Rope::HookPlaceholder);
        t.Field("increasingTime", &Rope::increasingTime);
        t.Field("straighteningTime", &Rope::straighteningTime);
        t.Field("dragDecreasingTime", &Rope::dragDecreasingTime);
        t.Operation("Disable", &Rope::Disable);
        t.Operation("Decrease", &Rope::Decrease);
    }

private:
    void Setup();
    // At the hand, facing the point.
    void Face(const Engine::Vector3& point);
    void Shoot(float incTime, float strTime);
    Engine::Vector3 Hand() const;
    bool setUp_ = false;
};

} // namespace RopeNamespace
