/*
 * Runs enemies that chase the hero and strike at close range, and also lays out a health bar and
 * animates a projected ground marker. Each frame the subclass turns animState into animation and
 * agentSpeed, and then the distance and the path choose the state, which therefore usually shows
 * one frame later. The enemy is moved by writing its position; the nav mesh agent is only stopped
 * or disabled here. The physics step adds nothing but the turn towards the hero during an attack.
 */
#include "npc/enemies/EnemyAI.h"

#include <random>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/EntityManager.h"
#include "npc/smart/SmartTargets.h"

namespace Game {

namespace {
using Engine::Vector3;
} // namespace

void EnemyAI::OnStart() {
    Initialization(true);
    agent = GetComponent<Engine::NavMeshAgent>();
    animState = AnimationState::Idle;
    player = EntityManager::Instance().Player();
    velocityFilter.emplace(10, 1.f);
}

void EnemyAI::OnHit(DamageType damageType, HitEntity* owner, float damage, const Vector3& hitPos,
                    const Vector3& hitVector, float defenceReduction, bool isCritical) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
    // From now on a chase uses Run instead of Walk.
    Aggresive = true;
}

void EnemyAI::OnDie() {
    // Keeps a second call from counting the same corpse twice.
    if (Dead) return;
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // Called by hand because OnFrame returns early for the dead. It must also precede disabling
    // the agent, since StopAgent skips an inactive one.
    UpdateAnimState();
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
    ++corpseCounter;
    deadTimeout = 0.f;
}

void EnemyAI::StopAgent() {
    if (Engine::NavMeshAgent* a = agent.get(); a && a->isActiveAndEnabled()) a->Stop();
}

// Filters x and z and returns the result at unit length, so smoothing affects the direction alone
// and agentSpeed sets the pace.
Vector3 EnemyAI::SmoothVelocityVector(const Vector3& v) {
    if (!velocityFilter) velocityFilter.emplace(10, 1.f);
    velocityFilter->AddSample(Engine::Vector2(v.x, v.z));
    const Engine::Vector2 f = velocityFilter->GetValue();
    return Engine::Math::Normalized(Vector3(f.x, 0.f, f.y));
}

void EnemyAI::OnFrame() {
    const float dt = Engine::Time::deltaTime();
    if (Dead) {
        deadTimeout += dt;
        // Both conditions must hold: a body stays, however old, until there are too many, and a
        // fresh one stays even then.
        if (deadTimeout > CorpseTimeout && corpseCounter > MaxCorpses) {
            --corpseCounter;
            scene().Destroy(&gameObject());
        }
        return;
    }
    HitEntity* hero = player.get();
    if (!hero || hero->IsDead()) animState = AnimationState::Idle;
    UpdateAnimState();
    if (!hero) return;
    Engine::Transform& body = transform();
    const Vector3 toHero = hero->transform().position() - body.position();
    if (Engine::Math::SqrMagnitude(toHero) < AttackDistance * AttackDistance) {
        animState = AnimationState::Attack;
        StopAgent();
        // Counts down only within reach. An enemy with 0.3 s left that loses the hero still has
        // 0.3 s to wait when it catches up.
        attackTimer -= dt;
        if (attackTimer < 0.f) {
            // The hit point lies one unit ahead and half a unit up: an enemy at (2, 0, 3) facing
            // +z strikes at (2, 0.5, 4).
            hero->OnHit(DamageType::Bullet, this, BiteDamage, body.position() + body.forward() + Vector3(0.f, 0.5f, 0.f),
                        Vector3(0.f), 0.f, false);
            attackTimer = AttackTimeout;
        }
        return;
    }
    // The path is computed anew each frame, as the hero moves. One without corners counts as not
    // found, because steering needs a corner to aim for.
    const bool found = Engine::NavMesh::CalculatePath(body.position(), hero->transform().position(),
                                                      Engine::kNavAllAreas, path) &&
                       !path.corners.empty();
    if (!found) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vector3 dir = Engine::Math::Normalized(SmartTargets::SteeringTarget(path, body.position()) - body.position());
    // The body moves along the smoothed direction but faces the raw one. Smoothing drops y, so
    // this step leaves the height unchanged.
    body.SetPosition(body.position() + SmoothVelocityVector(dir) * agentSpeed * dt);
    if (dir.x != 0.f || dir.z != 0.f) body.SetForward(Vector3(dir.x, 0.f, dir.z));
}

// OnFrame turns the enemy only while it chases, so an attacker follows a circling hero here. At a
// 0.02 s step it covers 0.02 * 10 = 0.2 of the remaining turn.
void EnemyAI::OnPhysicsStep() {
    if (animState != AnimationState::Attack || Dead) return;
    const HitEntity* hero = player.get();
    if (!hero) return;
    Vector3 toHero = hero->transform().position() - transform().position();
    toHero.y = 0.f;
    if (Engine::Math::SqrMagnitude(toHero) == 0.f) return;
    transform().SetRotation(Engine::Math::Slerp(transform().rotation(), Engine::Math::LookRotation(toHero),
                                                Engine::Time::deltaTime() * 10.f));
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    animator = GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* a = animator.get()) a->applyRootMotion = false;
    std::mt19937 random{std::random_device{}()};
    // Drawn once per zombie, so about half of them keep the injured look throughout.
    injured = std::uniform_real_distribution<float>(0.f, 1.f)(random) > 0.5f;
}

void Zombie::UpdateAnimState() {
    float target = 0.f;
    switch (animState) {
    case AnimationState::Idle: target = 0.f; StopAgent(); break;
    case AnimationState::Walk: target = 0.5f; break;
    case AnimationState::Run: target = 1.f; break;
    case AnimationState::Attack: target = 0.5f; break;
    case AnimationState::Dead:
        target = targetSpeed;
        targetSpeed = 0.f;
        StopAgent();
        break;
    }
    // targetSpeed holds the smoothed current value, not the goal. With 0.02 s frames the factor is
    // 0.1, so going from Idle to Run gives 0, 0.1, 0.19 and so on towards 1.
    const float s = Engine::Math::Lerp(targetSpeed, target, Engine::Time::deltaTime() * 5.f);
    targetSpeed = s;
    agentSpeed = SpeedForLevel(s);
    if (Engine::Animator* a = animator.get()) {
        a->SetFloat("Speed", s);
        a->SetBool("Injured", injured);
    }
}

void Zombie::OnDie() {
    // Tested before the base call, so that a repeated call does not raise the score again.
    if (Dead) return;
    EnemyAI::OnDie();
    ++DemoScore::zombies;
    if (Engine::Animator* a = animator.get()) a->SetBool("Die", true);
}

void CaveWorm::PlayClip(const std::string& clip) {
    // UpdateAnimState asks for its clip every frame; passing on only changes keeps the running
    // clip from being started over.
    if (playing == clip) return;
    playing = clip;
    if (auto* a = GetComponentInChildren<Engine::Animator>(true)) a->Play(clip);
}

void CaveWorm::UpdateAnimState() {
    float target = targetSpeed;
    switch (animState) {
    case AnimationState::Idle: PlayClip(ClipIdle); StopAgent(); target = 0.f; break;
    case AnimationState::Walk: PlayClip(ClipMove); target = 2.f; break;
    case AnimationState::Run: target = targetSpeed; break;
    case AnimationState::Attack: PlayClip(ClipAttack); target = 0.5f; break;
    case AnimationState::Dead: PlayClip(ClipDead); StopAgent(); target = 0.5f; break;
    }
    targetSpeed = Engine::Math::Lerp(targetSpeed, target, Engine::Time::deltaTime() * 5.f);
    agentSpeed = targetSpeed;
}

void CaveWorm::OnDie() {
    if (Dead) return;
    EnemyAI::OnDie();
    ++DemoScore::worms;
}

// Works in pixels with y growing downwards, and the bar empties from the top. At health 75, f is
// 0.75 and cut is 1.25, so the full part starts 50 below the top and is 150 - 1.25 = 148.75 high.
void HealthBar::BarRects(float screenWidth, float screenHeight, Rect& empty, Rect& full) const {
    const float x = PosX * screenWidth;
    const float y = PosY * screenHeight;
    const float f = health / 100.f;
    empty = {x, y, 50.f, 200.f};
    // The gap at the lower end grows as health falls. Near zero it is left out, so an empty bar
    // gets height 0 and not -5.
    const float cut = health > 0.1f ? 5.f * Engine::Math::Clamp(1.f - f, 0.f, 1.f) : 0.f;
    full = {x, y + 200.f - 200.f * f, 50.f, 200.f * f - cut};
}

namespace {
// A rectangle given from the top-left corner of its parent, as the bar's maths gives it.
void PlaceFromTopLeft(Engine::RectTransform& r, const HealthBar::Rect& at) {
    r.anchorMin = r.anchorMax = r.pivot = Engine::Vector2(0.f, 1.f);
    // The sign flips because the bar measures downwards and anchoredPosition upwards.
    r.anchoredPosition = Engine::Vector2(at.x, -at.y);
    // Low health can make the height negative: health 2 gives 4 - 4.9 = -0.9, which becomes 0
    // here.
    r.sizeDelta = Engine::Vector2(at.width, std::max(at.height, 0.f));
}
} // namespace

void HealthBar::Layout() {
    Engine::RectTransform* screen = GetComponent<Engine::RectTransform>();
    if (!screen) return;
    const Engine::Rect area = screen->rect();
    Rect empty, full;
    BarRects(area.width, area.height, empty, full);
    if (Engine::RectTransform* e = HealthBarEmpty.get()) PlaceFromTopLeft(*e, empty);
    if (Engine::RectTransform* f = HealthBarFull.get()) {
        PlaceFromTopLeft(*f, full);
        // Nothing left of the bar: the full image goes rather than drawing a sliver.
        if (f->gameObject().activeSelf() != (full.height > 0.f)) f->gameObject().SetActive(full.height > 0.f);
    }
}

void RTSProjector::OnCreate() {
    projector = GetComponent<Engine::Projector>();
    // Set only when a projector was found, so an object without one does not take over the shared
    // instance.
    if (projector) Instance = this;
}

float RTSProjector::Fov() const {
    const Engine::Projector* p = projector.get();
    return p ? p->orthographicSize : FovMax;
}

void RTSProjector::Enable() {
    if (Engine::Projector* p = projector.get()) p->SetEnabled(true);
}

void RTSProjector::Disable() {
    if (Engine::Projector* p = projector.get()) p->SetEnabled(false);
}

void RTSProjector::Project(const Vector3& pos, const Engine::Color& color) {
    Engine::Projector* p = projector.get();
    if (!p) return;
    p->material().color = color;
    Enable();
    p->orthographicSize = FovMax;
    // Another call during a running animation starts it over at the new place.
    timeout = AnimTimeout;
    transform().SetPosition(pos + Vector3(0.f, Distance, 0.f));
}

void RTSProjector::OnFrame() {
    Engine::Projector* p = projector.get();
    if (!p) return;
    timeout -= Engine::Time::deltaTime();
    if (timeout > 0.f && AnimTimeout > 0.f) {
        const float t = timeout / AnimTimeout;
        // As t falls from 1 to 0 the size shrinks from FovMax towards FovMin twice: t = 1 gives
        // the maximum, 0.75 the middle, and at 0.5 it jumps back to the maximum for the second
        // pass. Afterwards it rests at FovMax.
        p->orthographicSize = FovMin + (FovMax - FovMin) * 2.f * (t > 0.5f ? t - 0.5f : t);
    } else {
        p->orthographicSize = FovMax;
    }
}

} // namespace Game
