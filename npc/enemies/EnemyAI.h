#pragma once
// The stand-alone melee enemies of the camera demonstration scenes: they chase the hero on the
// navigation mesh, bite when close and lie dead for a while. A zombie is animated by its state machine,
// a cave worm by playing its clips directly. A health bar and a ground marker belong to those scenes.
#include <optional>
#include <string>

#include "camera/input/InputFilter.h"
#include "character/body/HitEntity.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Projector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class EnemyAI : public HitEntity {
    VANTAGE_COMPONENT("EnemyAI")
public:
    enum class AnimationState { Idle = 0, Walk = 1, Run = 2, Attack = 3, Dead = 4 };

    static constexpr float BiteDamage = 10.f;
    static constexpr float CorpseTimeout = 5.f;
    static constexpr int MaxCorpses = 10;

    float AttackDistance = 2.f;
    float AttackTimeout = 1.f;
    bool Aggresive = false;

    static inline int corpseCounter = 0;

    AnimationState State() const { return animState; }
    float AgentSpeed() const { return agentSpeed; }
    float TargetSpeed() const { return targetSpeed; }
    float DeadTimeout() const { return deadTimeout; }

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override;
    void OnDie() override;
    virtual void UpdateAnimState() {}
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& v);

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("AttackDistance", &EnemyAI::AttackDistance);
        t.Field("AttackTimeout", &EnemyAI::AttackTimeout);
    }

protected:
    void StopAgent();

    Engine::Ref<Engine::NavMeshAgent> agent;
    float attackTimer = 0.f;
    Engine::Ref<HitEntity> player;
    std::optional<InputFilter> velocityFilter;
    float targetSpeed = 0.f;
    float deadTimeout = 0.f;
    float agentSpeed = 0.f;
    AnimationState animState = AnimationState::Idle;
    Engine::NavMeshPath path;
};

class Zombie : public EnemyAI {
    VANTAGE_COMPONENT("Zombie")
public:
    bool Injured() const { return injured; }
    void SetInjured(bool limps) { injured = limps; }
    // The agent's speed for a smoothed speed level.
    static float SpeedForLevel(float s) { return s <= 0.5f ? 2.f * s : 0.5f + 7.f * (s - 0.5f); }

    void UpdateAnimState() override;
    void OnDie() override;
    void OnStart() override;

    template <class B> static void Describe(B& t) { EnemyAI::Describe(t); }

private:
    Engine::Ref<Engine::Animator> animator;
    bool injured = false;
};

class CaveWorm : public EnemyAI {
    VANTAGE_COMPONENT("CaveWorm")
public:
    // States of the worm's animator that play each clip on its own.
    std::string ClipIdle = "Idle";
    std::string ClipMove = "Move";
    std::string ClipAttack = "Attack";
    std::string ClipDead = "Dead";

    void UpdateAnimState() override;
    void OnDie() override;

    template <class B> static void Describe(B& t) {
        EnemyAI::Describe(t);
        t.Field("ClipIdle", &CaveWorm::ClipIdle);
        t.Field("ClipMove", &CaveWorm::ClipMove);
        t.Field("ClipAttack", &CaveWorm::ClipAttack);
        t.Field("ClipDead", &CaveWorm::ClipDead);
    }

private:
    void PlayClip(const std::string& clip);
    std::string playing;
};

// The demo scenes' kill counts.
struct DemoScore {
    static inline int zombies = 0;
    static inline int worms = 0;
};

class HealthBar : public Engine::Component {
    VANTAGE_COMPONENT("HealthBar")
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    static inline HealthBar* Instance = nullptr;

    float PosX = 0.f;
    float PosY = 0.f;
    // The two bar images, children of the bar's full-screen rectangle: placed over again every frame.
    Engine::Ref<Engine::RectTransform> HealthBarFull;
    Engine::Ref<Engine::RectTransform> HealthBarEmpty;
    float health = 100.f;

    void SetHealth(float newHealth) { health = newHealth < 0.f ? 0.1f : newHealth; }
    // The empty bar and, over it, the full part filling from the bottom, on a screen of that size, in
    // units from its top-left corner.
    void BarRects(float screenWidth, float screenHeight, Rect& empty, Rect& full) const;
    // Puts the two images where BarRects says, within the bar's own rectangle.
    void Layout();

    void OnCreate() override { Instance = this; }
    void OnFrame() override { Layout(); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("PosX", &HealthBar::PosX);
        t.Field("PosY", &HealthBar::PosY);
        t.Field("HealthBarFull", &HealthBar::HealthBarFull);
        t.Field("HealthBarEmpty", &HealthBar::HealthBarEmpty);
    }
};

class RTSProjector : public Engine::Component {
    VANTAGE_COMPONENT("RTSProjector")
public:
    static inline RTSProjector* Instance = nullptr;

    float AnimTimeout = 0.5f;
    float Distance = 10.f;
    // The marker's size at rest and at its smallest.
    float FovMax = 2.f;
    float FovMin = 1.f;

    float Fov() const;
    void Project(const Engine::Vector3& pos, const Engine::Color& color);
    void Enable();
    void Disable();

    void OnCreate() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("AnimTimeout", &RTSProjector::AnimTimeout);
        t.Field("Distance", &RTSProjector::Distance);
        t.Field("FovMax", &RTSProjector::FovMax);
        t.Field("FovMin", &RTSProjector::FovMin);
    }

private:
    Engine::Ref<Engine::Projector> projector;
    float timeout = 0.f;
};

} // namespace Game
