// The smart controller's set-up, its target lists and its twice-a-second decisions.
#include <cmath>
#include <limits>

#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/factions/FactionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/Weapon.h"
#include "core/pool/PoolManager.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/smart/SmartHumanoidController.h"
#include "npc/smart/SmartHumanoidWeaponController.h"
#include "npc/smart/SmartTargets.h"

namespace Game {

namespace {

using Engine::Vector3;

// Turns a layer name into a mask with one bit set: layer 9 gives 1 << 9, which is 512. An unknown
// name gives 0, and clearing 0 from a mask changes nothing, so TargetInSightLine still works
// without that layer. Masking with 31 keeps the shift inside the 32 bits, as a larger shift would
// be undefined.
uint32_t LayerBit(const char* name) {
    const int layer = Engine::Layers::NameToLayer(name);
    return layer < 0 ? 0u : 1u << (static_cast<unsigned>(layer) & 31u);
}

// Compares raw pointers, so a null argument would match an entry whose object is gone. Both
// callers reject null before they get here.
bool Holds(const std::vector<Engine::Ref<HitEntity>>& list, const HitEntity* entity) {
    for (const auto& e : list)
        if (e.get() == entity) return true;
    return false;
}

} // namespace

void SmartHumanoidController::OnCreate() {
    velocityFilter.emplace(10, 1.f);
    slowUpdateProc.emplace([this] { SlowUpdate(); }, SlowUpdatePeriod);
    // These three are scratch lists that NearestOf refills on each decision. Reserving once lets
    // up to eight candidates per list be gathered without a reallocation.
    personalTargetsToAttack.reserve(8);
    targetsToAttack.reserve(8);
    secondaryTargetsToAttack.reserve(8);
}

void SmartHumanoidController::OnPhysicsStep() {
    // The timer is created in OnCreate, so a physics step before that does nothing. It is not
    // stopped by DeInit; SlowUpdate tests isInited itself and returns while no NPC is attached.
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

// Binds the controller to an NPC. The status and root references are set before the animation and
// weapon controllers are initialised, and the relation, range and sight tests depend on both.
// DeInit has to undo what is set up here, so a new subscription or enabled component needs its
// counterpart there.
void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.get()) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = controlledNPC.StatusNpc.get();
    if (BaseStatusNPC* status = currentStatus.get()) {
        // The handlers capture this controller, so the subscriptions are kept in members and
        // DeInit drops them. Otherwise the old NPC's hits and death would still reach a controller
        // that already serves another one.
        aggroSubscription = status->OnHitEvent.Subscribe([this](HitEntity* disturber) { AggroOnHitEvent(disturber); });
        deathSubscription = status->DiedEvent.Subscribe([this] { DropGunOnDeath(); });
    }
    rootTransform = &controlledNPC.gameObject();
    if (SmartHumanoidAnimationController* animation = AnimationController.get()) animation->Init(controlledNPC);
    if (SmartHumanoidWeaponController* weapons = WeaponController.get()) weapons->Init(controlledNPC);
    // Melee reach is the starting value. It is replaced when a weapon switch succeeds, and again
    // on each decision while a ranged weapon is in hand.
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (Engine::Collider* trigger = AutoAimTrigger.get()) trigger->SetEnabled(true);
    if (Engine::NavMeshAgent* agent = Agent.get()) agent->SetEnabled(true);
    if (const SmartHumanoidWeaponController* weapons = WeaponController.get())
        weapons->LastRangedFireDistance(RangeAttackDistance);
    bigDynamicLM = LayerBit("BigDynamic");
    smallDynamicLM = LayerBit("SmallDynamic");
}

// The locomotion turns the body and sets its velocity from the animation's motion.
bool SmartHumanoidController::TakeAnimatorMove() {
    SmartHumanoidAnimationController* motion = AnimationController.get();
    // The result tells the caller whether the motion was taken over. False means that nothing was
    // applied here, because no NPC is attached or there is no animation controller.
    if (!IsInited() || !motion) return false;
    motion->AnimatorMove();
    return true;
}

void SmartHumanoidController::TakeAnimatorIK() {
    if (SmartHumanoidAnimationController* motion = AnimationController.get(); motion && IsInited()) motion->AnimatorIK();
}

// Can run in the middle of a decision, since SearchForTarget and RunAwayFromTarget make the NPC
// change controllers. Code that follows such a switch must not rely on the fields cleared here.
// The base class is released last, after the parts that were set up on top of it.
void SmartHumanoidController::DeInit() {
    // The search subscription exists only if InitBackToDummyLogic ran, and this flag records that.
    if (changeOnDummy) {
        searchResetSubscription.Unsubscribe();
        BackToTargetSearching = 0.f;
        changeOnDummy = false;
    }
    aggroSubscription.Unsubscribe();
    deathSubscription.Unsubscribe();
    previousAim = false;
    currentStatus = nullptr;
    rootTransform = nullptr;
    stashedMoveVector = Vector3(0.f);
    evadeTimer = 0.f;
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    // A pooled controller serves the next NPC: nobody this one was angry with carries over.
    personalTargets.clear();
    enemyTarget = nullptr;
    attackEnemy = false;
    moveToDestination = false;
    // Zero means that no search is running, so the next NPC's search starts its own clock.
    SearchingStartTime = 0.f;
    strafeTimer = 0.f;
    smoothAim = false;
    currentActionState = ActionState::None;
    if (SmartHumanoidAnimationController* animation = AnimationController.get()) animation->DeInit();
    if (SmartHumanoidWeaponController* weapons = WeaponController.get()) weapons->DeInit();
    if (Engine::Collider* trigger = AutoAimTrigger.get()) trigger->SetEnabled(false);
    if (Engine::NavMeshAgent* agent = Agent.get()) agent->SetEnabled(false);
    path.ClearCorners();
    BaseControllerNPC::DeInit();
}

// Without a status or a factions manager the answer is Neutral. Such a target can still enter the
// lists, but TargetToAttack accepts it only when IsFCKingManiac is set.
Relations SmartHumanoidController::RelationTo(const HitEntity& target) const {
    const BaseStatusNPC* status = currentStatus.get();
    if (!status || !FactionsManager::InstanceExists()) return Relations::Neutral;
    return FactionsManager::Instance().GetRelations(status->Faction, target.Faction);
}

// A personal target is attacked unless it is friendly, so a neutral that made this NPC angry
// qualifies. TargetToAttack is stricter and asks for Hostile unless IsFCKingManiac is set.
bool SmartHumanoidController::PersonalTargetToAttack(const HitEntity* target) const {
    if (!target || !currentStatus) return false;
    return RelationTo(*target) != Relations::Friendly;
}

bool SmartHumanoidController::TargetToAttack(const HitEntity* target) const {
    if (!target) return false;
    const Relations relation = RelationTo(*target);
    return IsFCKingManiac ? relation != Relations::Friendly : relation == Relations::Hostile;
}

// Neutrals are let in here and sorted out later by NearestOf, because relations are tested again
// on each decision. The NPC itself and anything parented under its root are refused, or it could
// pick its own body parts as enemies. Adding an entity twice has no effect.
void SmartHumanoidController::AddTarget(HitEntity* newTarget, bool toSecondary) {
    if (!isInited || !newTarget) return;
    if (RelationTo(*newTarget) == Relations::Friendly) return;
    if (newTarget == currentStatus.get()) return;
    if (const Engine::SceneObject* root = rootTransform.get())
        if (newTarget->transform().IsChildOf(root->transform())) return;
    auto& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!Holds(list, newTarget)) list.emplace_back(newTarget);
}

// A player reported as merely out of the sight line stays listed. The personal list is left alone
// in either case, so losing sight does not end a grudge. A null argument removes the entries whose
// object is gone.
void SmartHumanoidController::RemoveTarget(HitEntity* oldTarget, bool fromSighnLine) {
    if (!isInited) return;
    if (fromSighnLine && dynamic_cast<Player*>(oldTarget)) return;
    std::erase_if(targetInSightSensor, [&](const Engine::Ref<HitEntity>& e) { return e.get() == oldTarget; });
    std::erase_if(secondaryTargetInSightSensor, [&](const Engine::Ref<HitEntity>& e) { return e.get() == oldTarget; });
}

void SmartHumanoidController::AddPersonalTarget(HitEntity* newTarget) {
    if (!isInited || !newTarget) return;
    if (RelationTo(*newTarget) == Relations::Friendly) return;
    if (!Holds(personalTargets, newTarget)) personalTargets.emplace_back(newTarget);
    AddTarget(newTarget, false);
    // A hero seat goes back to its pool when it is no longer needed, and the entry would then
    // point at a recycled object. The pool event lets OnHeroSeatReturned replace it first.
    if (SmartTargets::IsHeroSeat(newTarget) && PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(newTarget,
                                                     PoolEvent(this, &SmartHumanoidController::OnHeroSeatReturned));
}

// Drops the seat together with entries that are already gone, then puts the hero's current target
// in its place, so the anger follows the hero out of the vehicle. If the controller has been
// released meanwhile, AddPersonalTarget returns without adding anything.
void SmartHumanoidController::OnHeroSeatReturned(Engine::SceneObject& seat) {
    std::erase_if(personalTargets, [&](const Engine::Ref<HitEntity>& e) { return !e || &e->gameObject() == &seat; });
    if (PlayerManager* players = PlayerManager::Instance()) AddPersonalTarget(players->PlayerAsTarget());
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // The flag makes a second call harmless; without it another subscription would be made and the
    // countdown restarted.
    if (!isInited || changeOnDummy) return;
    if (BaseStatusNPC* status = currentStatus.get())
        searchResetSubscription = status->OnHitEvent.Subscribe([this](HitEntity* d) { ResetSearchTimer(d); });
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

// Entries whose object is gone are removed whatever the argument, so passing null is a pure
// clean-up. This changes the source lists, which is why NearestOf walks a separate copy.
void SmartHumanoidController::RemoveEverywhere(const HitEntity* entity) {
    auto same = [&](const Engine::Ref<HitEntity>& e) { return !e || e.get() == entity; };
    std::erase_if(personalTargets, same);
    std::erase_if(targetInSightSensor, same);
    std::erase_if(secondaryTargetInSightSensor, same);
}

// The result is squared. Without a root it is 0, which UpdateEnemyLostState reads as having
// arrived.
float SmartHumanoidController::RangeToPoint(const Vector3& point) const {
    const Engine::SceneObject* root = rootTransform.get();
    return root ? Engine::Math::SqrMagnitude(point - root->transform().position()) : 0.f;
}

// Squared distance to the nearest point of the collider's axis-aligned box, so a long vehicle
// counts as near when its side is near. If the box spans x 2 to 4 and the start is at x 0, level
// with it on the other axes, the nearest x is 2 and the result 4. A start inside the box gives 0.
// Without a collider the entity's position is used.
float SmartHumanoidController::DistanceToEntity(const HitEntity& entity, const Vector3& from) const {
    if (const Engine::Collider* main = entity.MainCollider.get()) {
        const Engine::Bounds b = main->bounds();
        const Vector3 closest = glm::clamp(from, b.min(), b.max());
        return Engine::Math::SqrMagnitude(closest - from);
    }
    return Engine::Math::SqrMagnitude(entity.transform().position() - from);
}

// Returns the closest usable entity of one list and lowers minRange to its squared distance. The
// comparison is strict, so of two equally near entities the earlier one wins. If nothing
// qualifies, minRange stays as it was passed in and the result is null.
HitEntity* SmartHumanoidController::NearestOf(const TargetList& source, TargetList& scratch, bool personal,
                                             bool secondary, float& minRange) {
    scratch.clear();
    // Entries whose object is gone are copied as well, so that the loop below meets them and
    // triggers the clean-up of the source lists.
    for (const Engine::Ref<HitEntity>& e : source)
        if (!e || (personal ? PersonalTargetToAttack(e.get()) : TargetToAttack(e.get()))) scratch.push_back(e);
    PlayerManager* players = PlayerManager::Instance();
    const Vector3 from = transform().position();
    HitEntity* candidate = nullptr;
    for (const Engine::Ref<HitEntity>& ref : scratch) {
        HitEntity* entity = ref.get();
        if (!entity) {
            RemoveEverywhere(nullptr);
            continue;
        }
        if (!entity->isActiveAndEnabled()) {
            const bool hero = dynamic_cast<Player*>(entity) != nullptr;
            // An inactive hero, seat or, for personal targets, ragdoll is followed by whatever now
            // stands for the hero. The replacement goes into the source list and not into scratch,
            // so it becomes a candidate at the next decision.
            if (hero || SmartTargets::IsHeroSeat(entity) || (personal && SmartTargets::IsHeroRagdoll(entity))) {
                HitEntity* asTarget = players ? players->PlayerAsTarget() : nullptr;
                if (personal)
                    AddPersonalTarget(asTarget);
                else
                    AddTarget(asTarget, secondary);
            }
            // The hero stepping into or out of a vehicle is only hidden for the moment.
            const bool heroSwitching = hero && players && players->IsGettingInOrOut();
            if (!heroSwitching) {
                RemoveEverywhere(entity);
                // Gone from the lists, it is no choice of this decision either.
                continue;
            }
        }
        if (entity->IsDead()) {
            RemoveEverywhere(entity);
            continue;
        }
        const float range = DistanceToEntity(*entity, from);
        if (range < minRange) {
            minRange = range;
            candidate = entity;
        }
    }
    return candidate;
}

// The lists are tried in order of priority, and a later one is searched only when the earlier ones
// gave nobody. A personal target 20 units away is therefore chosen over a sighted one at 5. When
// no target is found, minRange stays infinite.
HitEntity* SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    minRange = std::numeric_limits<float>::infinity();
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Engine::Log::Info("Вокруг ни души", gameObject().name());
        return nullptr;
    }
    personalTargetsToAttack.clear();
    targetsToAttack.clear();
    secondaryTargetsToAttack.clear();
    HitEntity* target = NearestOf(personalTargets, personalTargetsToAttack, true, false, minRange);
    if (!target) target = NearestOf(targetInSightSensor, targetsToAttack, false, false, minRange);
    if (!target) target = NearestOf(secondaryTargetInSightSensor, secondaryTargetsToAttack, false, true, minRange);
    // The vehicle takes the place of the chosen entity, but minRange keeps the distance measured
    // to that entity.
    if (HitEntity* armoured = SmartTargets::ArmouredVehicleOf(target)) target = armoured;
    if (DebugLog)
        Engine::Log::Info(target ? "Выбрал целью " + target->gameObject().name() : std::string("Не нашел подходящей цели"),
                          gameObject().name());
    return target;
}

// Makes one decision: choose a target, then fight it or flee, or without one go on with the search
// and the chase. Both flags are cleared first, so movement and attack have to be granted anew each
// time.
void SmartHumanoidController::SlowUpdate() {
    if (!isInited) return;
    float range = 0.f;
    enemyTarget = FindNearesEnemyTarget(range);
    rangeToNearestTarget = range;
    attackEnemy = false;
    moveToDestination = false;
    if (HitEntity* target = enemyTarget.get()) {
        if (DebugLog) Engine::Log::Info(target->gameObject().name(), gameObject().name());
        BackToTargetSearching = BackToTargetSearchingTime;
        const BaseStatusNPC* status = currentStatus.get();
        switch (NPCActionType) {
        case ActionType::Coward: RunAwayFromTarget(target); break;
        case ActionType::Neutral:
            // The test is strict: with a share of 0.5 and a maximum of 100, the NPC fights at 51
            // and flees at 50. An NPC without a status flees.
            if (status && status->Health.Current > NeutralFleeHealthShare * status->Health.Max)
                UpdateEnemyState(rangeToNearestTarget);
            else
                RunAwayFromTarget(target);
            break;
        case ActionType::Agressive: UpdateEnemyState(rangeToNearestTarget); break;
        }
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0.f)
        SearchForTarget();
    else if (BackToTargetSearching > 0.f)
        BackToTargetSearching -= Engine::Time::fixedDeltaTime();
    if (!isInited) return; // the search gave the NPC back to its quiet controller
    if (currentActionState == ActionState::Enemy)
        UpdateEnemyLostState();
    else
        currentActionState = ActionState::None;
}

// Writes groundPoint in both cases, so a caller may ignore the result and still use the point. The
// mask is the hero's obstacle mask, or all layers when there is no hero animation controller.
bool SmartHumanoidController::ProjectionOnGround(const Vector3& targetPoint, float maxDistance,
                                                 Vector3& groundPoint) const {
    PlayerManager* players = PlayerManager::Instance();
    const Game::AnimationController* hero = players ? players->DefaulAnimationController.get() : nullptr;
    const uint32_t mask = hero ? hero->ObstaclesLayerMask : Engine::Physics::kAll;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(targetPoint, Vector3(0.f, -1.f, 0.f), hit, maxDistance, mask,
                                Engine::QueryTriggerInteraction::Ignore)) {
        groundPoint = hit.point;
        return true;
    }
    // Nothing below on the obstacle layers: the target stands on whatever ground there is.
    groundPoint = targetPoint;
    return false;
}

// Fills the shared path member that steering and the attack test read. When the agent, the root or
// the navigation mesh is not available it returns early and leaves the previous path in place.
bool SmartHumanoidController::CalculatePathToPoint(const Vector3& point) {
    Engine::NavMeshAgent* agent = Agent.get();
    const Engine::SceneObject* root = rootTransform.get();
    if (!agent || !root || !agent->isOnNavMesh()) return false;
    return Engine::NavMesh::CalculatePath(root->transform().position(), point, Engine::kNavAllAreas, path) &&
           path.status != Engine::NavMeshPathStatus::Invalid && !path.corners.empty();
}

// The route is already in the path member, filled by CalculatePathToPoint, so the argument is not
// read. What remains is to allow movement and set the running speed.
void SmartHumanoidController::SetNavMeshPath(const Engine::NavMeshPath&) {
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

bool SmartHumanoidController::EnemyTargetInCar(const HitEntity* target) {
    return SmartTargets::IsDriverSeat(target);
}

// Expects a squared range, as NearestOf delivers it, and so compares it with squared distances.
// Fleeing hands the NPC to another controller, which is why that branch returns at once.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    HitEntity* target = enemyTarget.get();
    SmartHumanoidWeaponController* weapons = WeaponController.get();
    if (!target) return;
    if (EnemyTargetInCar(target) && (!weapons || !weapons->HaveWeaponWithArchetype(Weapons::WeaponArchetype::Ranged))) {
        RunAwayFromTarget(target);
        return;
    }
    const Vector3 targetPosition = target->transform().position();
    // The ray starts slightly above the target's position, so that one standing exactly on the
    // ground does not start on the surface itself. If nothing is hit, the height below comes out
    // as 0.01 squared, which is next to nothing, and the target is normally treated as standing.
    ProjectionOnGround(targetPosition + Vector3(0.f, 0.01f, 0.f), Engine::Physics::kInfinity, enemyTargetPosition);
    const float height2 = Engine::Math::SqrMagnitude(targetPosition - enemyTargetPosition);
    const bool airborne = height2 >= FlyingCheckHigh * FlyingCheckHigh;
    if (weapons && weapons->CurrentArchetype() == Weapons::WeaponArchetype::Ranged)
        attackDistance = airborne ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;
    // The path is calculated before the height test, so it is refreshed even when the NPC then
    // stays put; the corner test below needs it. A target higher above the ground than the attack
    // distance is not chased, since standing beneath it would not bring it within reach.
    if (CalculatePathToPoint(enemyTargetPosition) && !(airborne && height2 > attackDistance * attackDistance))
        SetNavMeshPath(path);
    else
        moveToDestination = false;
    const Vector3 rootPosition = rootTransform ? rootTransform->transform().position() : transform().position();
    // The switch compares plain distances, hence the square root. It comes before the attack test
    // because a successful switch changes attackDistance.
    SwitchOnComfortWeapon(std::sqrt(DistanceToEntity(*target, rootPosition)));
    if (minRangeToTarget < attackDistance * attackDistance && TargetInSightLine(*target)) {
        const Vector3 steering = SmartTargets::SteeringTarget(path, rootPosition);
        const Vector3 destination = path.corners.empty() ? rootPosition : path.corners.back();
        // The attack waits until the next steering point lies close to the end of the path, so
        // that no real bend is left between the NPC and its target. Airborne targets are exempt
        // because the path leads to the ground below them.
        const float corner2 = Engine::Math::SqrMagnitude(steering - destination);
        attackEnemy = corner2 < TargetCornersError * TargetCornersError || airborne;
        // The NPC halts two units inside its reach. With an attack distance of 10 it may attack
        // below 100 squared but stops below 64, so in between it attacks while closing in and a
        // small retreat does not put the target out of reach.
        const float follow = attackDistance - 2.f;
        if (minRangeToTarget < follow * follow && attackEnemy) moveToDestination = false;
        Say(PhraseType::Attack);
    } else {
        Say(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::Say(PhraseType type) {
    if (BaseNPC* npc = ControlledNpc()) npc->TryTalk(type);
}

// Runs on to the ground point stored when the enemy was last handled. The limit is a squared
// distance, and 1 squared is 1, so the chase ends within one unit of that point.
void SmartHumanoidController::UpdateEnemyLostState() {
    if (RangeToPoint(enemyTargetPosition) > 1.f) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::SearchForTarget() {
    const float now = static_cast<float>(Engine::Time::time());
    if (SearchingStartTime == 0.f) SearchingStartTime = now;
    // The start time is reset before the handover, and the return is needed because the NPC now
    // belongs to its quiet controller and must get no new path from here.
    if (now - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0.f;
        if (BaseNPC* npc = ControlledNpc()) npc->ChangeController(npc->QuietControllerType);
        return;
    }
    // Each horizontal axis gets its own offset of up to one unit, so the point is at most about
    // 1.41 units away, and the height stays the same.
    std::uniform_real_distribution<float> offset(-1.f, 1.f);
    const Vector3 point = transform().position() + Vector3(offset(random_), 0.f, offset(random_));
    if (CalculatePathToPoint(point)) SetNavMeshPath(path);
}

void SmartHumanoidController::RunAwayFromTarget(HitEntity* target) {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    BaseControllerNPC* controller = nullptr;
    // The second argument receives the controller that took over. The cast guards against one that
    // is not a runner, which then gets no disturber.
    npc->ChangeController(NPCControllerType::Runner, controller);
    if (auto* runner = dynamic_cast<RunnerHumanoidController*>(controller)) runner->Disturber = target;
}

// The callback runs only after a successful activation, so attackDistance is not changed for a
// weapon the NPC failed to draw.
void SmartHumanoidController::ChangeWeaponType(Weapons::WeaponArchetype archetype,
                                               const std::function<void()>& callback) {
    SmartHumanoidWeaponController* weapons = WeaponController.get();
    if (weapons && weapons->ActivateWeaponByType(archetype) && callback) callback();
}

// Takes a plain distance and does nothing if the fitting type is already in hand. With limits of 3
// and 20, a distance of 10 calls for the ranged weapon and 2 for melee. Exactly 3, or 20 and
// beyond, leaves the current weapon as it is.
void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    const SmartHumanoidWeaponController* weapons = WeaponController.get();
    const Weapons::WeaponArchetype current = weapons ? weapons->CurrentArchetype() : Weapons::WeaponArchetype::None;
    if (MeleeWeaponDistance < range && range < RangeAttackDistance && current != Weapons::WeaponArchetype::Ranged) {
        ChangeWeaponType(Weapons::WeaponArchetype::Ranged, [this] { attackDistance = RangeAttackDistance; });
    } else if (range < MeleeWeaponDistance && current != Weapons::WeaponArchetype::Melee) {
        ChangeWeaponType(Weapons::WeaponArchetype::Melee, [this] {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        });
    }
}

// True when nothing on the mask lies between the two shoot points. The layer of a vehicle or
// ragdoll target is taken out first, because the target's own colliders would otherwise block the
// line to it. Other objects on that layer do not block the view then either. Triggers are ignored.
bool SmartHumanoidController::TargetInSightLine(const HitEntity& target) const {
    const SmartHumanoidAnimationController* animation = AnimationController.get();
    uint32_t mask = animation ? animation->GroundLayerMask : Engine::Physics::kAll;
    if (SmartTargets::IsVehicleOrSeat(&target)) mask &= ~bigDynamicLM;
    if (dynamic_cast<const RagdollDamageReciever*>(&target)) mask &= ~smallDynamicLM;
    const BaseStatusNPC* status = currentStatus.get();
    const Vector3 from = transform().position() + (status ? status->NPCShootVectorOffset() : Vector3(0.f));
    const Vector3 to = target.transform().position() + target.NPCShootVectorOffset();
    return !Engine::Physics::Linecast(from, to, mask, Engine::QueryTriggerInteraction::Ignore);
}

// Runs from the status's death event, while the status and root are still bound. The weapon
// controller is passed on unchecked and can be null.
void SmartHumanoidController::DropGunOnDeath() {
    const BaseStatusNPC* status = currentStatus.get();
    const Engine::SceneObject* root = rootTransform.get();
    if (!status || !root) return;
    SmartTargets::DropGun(*status, root->transform(), WeaponController.get());
}

} // namespace Game
