/*
 * Each frame turns input into a goal point, lets the navigation agent find the path, and passes
 * the resulting direction and look point to the animation controller, which does the moving. A
 * waypoint outranks the stick. An enemy found near the waypoint stays the target until it dies or
 * another waypoint replaces it, and once it is close enough the body attacks instead of walking.
 */
#include "character/controllers/AIController.h"

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "combat/WeaponHolder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "npc/EntityManager.h"
#include "npc/enemies/EnemyAI.h"

namespace Game {
namespace {

constexpr Engine::Vector3 kUp{0.f, 1.f, 0.f};

// The length test keeps a zero vector as it is, since normalizing it would divide by zero.
Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.f;
    return glm::length(v) > 0.f ? glm::normalize(v) : v;
}

Engine::Vector3 Towards(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 d = to - from;
    return glm::length(d) > 0.f ? glm::normalize(d) : d;
}

} // namespace

void AIController::OnCreate() {
    agent = GetComponent<Engine::NavMeshAgent>();
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
    animController = GetComponent<AnimationController>();
    human = GetComponent<Human>();
    inputManager = InputManager::Instance();
}

void AIController::Activate(bool status) {
    SetEnabled(status);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(status);
    // SetTarget measures from this point, so after a switch a goal within the tolerance of the
    // body is ignored.
    targetPos = transform().position();
}

void AIController::SetTarget(const Engine::Vector3& point) {
    // Compares with the last accepted goal, so small shifts do not make the agent plan a new path.
    if (glm::length(point - targetPos) <= TargetChangeTolerance) return;
    targetPos = point;
    if (Engine::NavMeshAgent* a = agent.get()) a->SetDestination(point);
    if (!enemyTarget && !stickMove && RTSProjector::Instance) RTSProjector::Instance->Project(point, Engine::Color::White());
}

Engine::Vector3 AIController::SmoothVelocityVector(const Engine::Vector3& v) {
    // Height is dropped before filtering: x and z go in as a pair, and the averaged pair is
    // normalized again because averaging shortens it.
    velocityFilter.AddSample(Engine::Vector2(v.x, v.z));
    const Engine::Vector2 f = velocityFilter.GetValue();
    const Engine::Vector3 flat(f.x, 0.f, f.y);
    return glm::length(flat) > 0.f ? glm::normalize(flat) : flat;
}

void AIController::ReadInput() {
    if (!inputManager) return;
    if (inputManager->GetInput(InputType::WaypointPos).Valid) {
        const auto p = inputManager->GetInput<Engine::Vector3>(InputType::WaypointPos, Engine::Vector3(0.f));
        // The search comes before SetTarget, which draws the white marker only when there is no
        // enemy; FollowEnemy draws the red one.
        enemyTarget = EntityManager::Instance().Find(p, 2.f, "Player");
        SetTarget(p);
        stickMove = false;
        return;
    }
    const GameInput* preset = inputManager->GetInputPresetCurrent();
    if (!preset || preset->PresetType() != InputPreset::RPG || !inputManager->GetInput(InputType::Move).Valid) return;
    CameraManager* rig = CameraManager::Instance();
    const Engine::Camera* cam = rig ? rig->RigCamera.get() : nullptr;
    if (!cam) return;
    const auto m = inputManager->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2(0.f));
    const Engine::Transform& view = cam->transform();
    const Engine::Vector3 d = Flat(view.forward()) * m.y + view.right() * m.x;
    // Set before SetTarget so that stick steering draws no marker.
    stickMove = true;
    // The goal runs ahead of the body, beyond the distance of 1 at which OnFrame stops walking.
    // With the stick fully forward, a body at z 0 looking along z gets goal 10; at z 1.5 the goal
    // 11.5 differs by more than the default tolerance and is accepted.
    SetTarget(transform().position() + d * 10.f);
}

void AIController::FollowEnemy() {
    // Cleared first, so a lost or dead enemy never leaves the attack flag set.
    attackEnemy = false;
    HitEntity* enemy = enemyTarget.get();
    if (!enemy) return;
    if (RTSProjector::Instance) RTSProjector::Instance->Project(enemy->transform().position(), Engine::Color::Red());
    if (enemy->Dead) {
        enemyTarget = nullptr;
        if (Engine::NavMeshAgent* a = agent.get()) a->ResetPath();
        return;
    }
    const Engine::Vector3 d = enemy->transform().position() - transform().position();
    // Squares are compared to avoid a root: with the default reach of 5, a distance of 4 gives 16
    // < 25 and attacks.
    attackEnemy = glm::dot(d, d) < AttackDistance * AttackDistance;
}

void AIController::OnFrame() {
    Human* body = human.get();
    if (body && !body->Remote && !body->Dead) ReadInput();
    FollowEnemy();

    const Engine::Vector3 own = transform().position();
    Engine::Vector3 move(0.f), stick(0.f);
    Engine::Vector3 look = own + transform().forward() + kUp * TargetLookOffset;
    if (Engine::NavMeshAgent* a = agent.get(); a && a->hasPath()) {
        if (HitEntity* enemy = enemyTarget.get(); attackEnemy && enemy) {
            if (Weapons::IWeaponHolder* weapons = body ? body->WeaponController() : nullptr) weapons->Attack(enemy);
            a->Stop();
            // Must run before look turns to the enemy: look is still a point ahead of the body, so
            // the movement follows the body's own facing.
            move = SmoothVelocityVector(Towards(own, look));
            look = enemy->transform().position() + kUp * 1.6f;
        } else {
            const Engine::Vector3 toGoal = a->destination() - own;
            // Within 1 unit of the goal move and stick stay zero, and the body stands.
            if (glm::dot(toGoal, toGoal) > 1.f) {
                move = SmoothVelocityVector(Towards(own, a->steeringTarget()));
                stick = Engine::Vector3(0.f, 1.f, 0.f);
                look = own + move + kUp * TargetLookOffset;
            }
        }
    }

    const bool reset = inputManager && inputManager->GetInput<bool>(InputType::Reset, false);
    if (reset) {
        if (CameraManager* rig = CameraManager::Instance()) rig->ResetCameraMode();
        if (body) body->Resurrect();
    }
    AnimationController* anim = animController.get();
    if (!anim) return;
    AnimationController::Input input;
    input.camMove = move;
    input.inputMove = stick;
    input.lookPos = look;
    input.die = body && body->Dead;
    input.reset = reset;
    input.smoothAimRotation = true;
    anim->Move(input);
}

} // namespace Game
