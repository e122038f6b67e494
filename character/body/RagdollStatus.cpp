/*
 * Turns the bones of a ragdoll into hit receivers, keeps the health they draw on, and watches for
 * the body to come to rest. Init fills the body list and attaches the receivers; DeInit takes both
 * away again, so a pooled status can serve another ragdoll. Hits pass through OnHit to the wake-up
 * logic, which shares the character with this class. A repeating routine either lets the body get
 * up or gives the wake-up logic a chance to struggle free.
 */
#include "character/body/RagdollStatus.h"

#include <algorithm>
#include <cstring>

#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/Player.h"
#include "core/pool/PoolError.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/Scene.h"
#include "npc/EntityRegistry.h"

namespace Game {

namespace {

bool IsSourcedBone(const std::string& name) {
    return std::any_of(RagdollStatus::SourcedBonesNames.begin(), RagdollStatus::SourcedBonesNames.end(),
                       [&](const char* bone) { return name == bone; });
}

// A copy of the template from the pool; none when there is no template, no pool or no room in it.
Engine::SceneObject* TakeFromPool(Engine::SceneObject* prefab) {
    if (!prefab || !PoolManager::InstanceExists()) return nullptr;
    try {
        return PoolManager::Instance().GetFromPool(*prefab);
    } catch (const PoolError&) {
        return nullptr;
    }
}

} // namespace

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& newDefence,
                         Engine::SceneObject& rootObject, Game::Faction newFaction) {
    // Set before Bodies() runs, because that collects from this root and would store an empty list
    // without it.
    mainRootObject = &rootObject;
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->RegisterLivingRagdoll(*this);
    wakeUper = GetComponent<RagdollWakeUper>();
    Health.Max = maxHp;
    Health.Current = currentHp;

    // The character's own table, so that what changes it while the body lies counts here too.
    HitEntity* character = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    // The addresses are compared, not the contents: a table that merely equals the character's is
    // copied below, and later changes to the character's do not reach it.
    defenceOwner = character && &character->Defence == &newDefence ? character : nullptr;
    if (!defenceOwner) Defence = newDefence;

    Dead = false;
    Faction = newFaction;
    // With no character the cast gives null and the slower NPC limit applies.
    canNotWakeUpSpeed = dynamic_cast<Player*>(character) ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    // AddReceivers reads the list directly, so it has to exist by then.
    if (!rigidbodies) Bodies();
    if (CharacterWaterSensor* sensor = WaterSensor.get()) sensor->Init(this);
    AddReceivers(rootObject, newFaction);
}

void RagdollStatus::AddReceivers(Engine::SceneObject& rootObject, Game::Faction newFaction) {
    for (const Engine::Ref<Engine::Rigidbody>& ref : *rigidbodies) {
        Engine::Rigidbody* body = ref.get();
        if (!body) continue;
        Engine::SceneObject& bone = body->gameObject();
        if (!IsSourcedBone(bone.name())) continue;
        RagdollDamageReciever* receiver = bone.GetComponent<RagdollDamageReciever>();
        if (!receiver) receiver = bone.AddComponent<RagdollDamageReciever>();
        damageRecievers.emplace_back(receiver);
        receiver->RdStatus = this;
        receiver->Faction = newFaction;
        receiver->SetNPCShootVectorOffset(Engine::Vector3(0.f));
        receiver->rootParent = &rootObject;
        // The name decides the share: a hit of 10 counts as 50 on "head" and as 10 on "hips".
        receiver->DamageMultiplier = bone.name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (bone.name() == ChestName) {
            Engine::SceneObject* sensor = TakeFromPool(BoneSource.get());
            // Without the chest's object the bones after it stay without receivers.
            if (!sensor) break;
            sensor->transform().SetParent(&bone.transform(), false);
            sensor->transform().SetLocalPosition(Engine::Vector3(0.f));
            sensor->transform().SetLocalRotation(Engine::Math::Identity());
            receiver->RecieverSensor = sensor;
        }
    }
}

void RagdollStatus::DeInit() {
    for (const Engine::Ref<RagdollDamageReciever>& ref : damageRecievers)
        if (RagdollDamageReciever* receiver = ref.get()) {
            receiver->DeInit();
            receiver->scene().Destroy(receiver);
        }
    damageRecievers.clear();
    // Emptied so that the next Init collects the bodies of its own ragdoll; a list left here would
    // be kept.
    rigidbodies.reset();
    defenceOwner = nullptr;
    if (wakeUpCheck) StopRoutine(wakeUpCheck);
    wakeUpCheck = {};
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->UnregisterRagdoll(*this);
}

const Game::Defence& RagdollStatus::DefenceTable() const {
    const HitEntity* owner = defenceOwner.get();
    return owner ? owner->Defence : Defence;
}

// Inactive bones are included. The list is built on the first call and then reused, so bodies
// added later do not show up in it until DeInit has dropped it.
const std::vector<Engine::Ref<Engine::Rigidbody>>& RagdollStatus::Bodies() {
    if (!rigidbodies) {
        rigidbodies.emplace();
        if (Engine::SceneObject* root = mainRootObject.get())
            for (Engine::Rigidbody* body : root->GetComponentsInChildren<Engine::Rigidbody>(true))
                rigidbodies->emplace_back(body);
    }
    return *rigidbodies;
}

void RagdollStatus::CheckWakeUpAbility() {
    if (!gameObject().activeInHierarchy()) return;
    // One test at a time: a body knocked down again starts it afresh.
    if (wakeUpCheck) StopRoutine(wakeUpCheck);
    wakeUpCheck = StartRoutine(WakeUpCheck());
}

// One fast bone is enough to fail: at a speed of 0.2 an NPC (limit 0.1) is still moving, while the
// hero (limit 0.3) counts as still. Without receivers the body counts as at rest.
bool RagdollStatus::AtRest() {
    for (const Engine::Ref<RagdollDamageReciever>& ref : damageRecievers)
        if (RagdollDamageReciever* receiver = ref.get())
            if (receiver->Magnitude() > canNotWakeUpSpeed) return false;
    return true;
}

// The first look comes after a second, since a body just knocked down may not have picked up speed
// yet. A body that settles after 2.4 seconds fails about the first two tests and passes the third.
Engine::Routine RagdollStatus::WakeUpCheck() {
    co_await Engine::WaitSeconds{BeginCheckWakeUpAbilityTime};
    for (;;) {
        if (AtRest()) {
            // Cleared before the routine ends, so that a later CheckWakeUpAbility or DeInit does
            // not try to stop a finished one.
            wakeUpCheck = {};
            if (RagdollWakeUper* w = wakeUper.get()) w->SetRagdollWakeUpStatus(true);
            co_return;
        }
        if (RagdollWakeUper* w = wakeUper.get()) w->TryWakeup();
        co_await Engine::WaitSeconds{CheckWakeUpAbilityPeriod};
    }
}

// A velocity change ignores mass, so light and heavy bones gain the same speed: a force of length
// 2 adds 2 to each body and 3 to the one that was hit. A null body part means no bone gets the
// extra.
void RagdollStatus::ApplyForce(Engine::Rigidbody* appliedBodyPart, const Engine::Vector3& force) {
    for (const Engine::Ref<Engine::Rigidbody>& ref : Bodies())
        if (Engine::Rigidbody* body = ref.get())
            body->AddForce(body == appliedBodyPart ? force * ToSpecificBodyForceCounter : force,
                           Engine::ForceMode::VelocityChange);
}

void RagdollStatus::OnHit(DamageType damageType, HitEntity* owner, float damage,
                          const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                          float defenceReduction, bool isCritical) {
    RagdollWakeUper* w = wakeUper.get();
    if (HitEntity* character = w ? w->OriginHitEntity() : nullptr)
        character->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
    // Passes on the damage as it came in, not what the defences left of it.
    if (w) w->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    // The entity's own death notices are the character's, not the ragdoll's.
    Dead = true;
    RagdollWakeUper* w = wakeUper.get();
    HitEntity* character = w ? w->OriginHitEntity() : nullptr;
    if (character) {
        character->KilledByAbillity = KilledByAbillity;
        // The character is moved to the hips first, so that whatever its death does happens where
        // the body lies.
        w->PlaceEntityToRagdollPlace();
        character->Die(LastHitOwner.get());
    }
    // The hero's own death takes his ragdoll over.
    if (dynamic_cast<Player*>(character)) return;
    // This also calls DeInit on this status and hands its object back to the pool, so nothing that
    // needs a live episode may follow.
    if (w) w->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterDepth, float /*drowningDamageCounter*/) {
    if (RagdollWakeUper* w = wakeUper.get()) w->Drowning(waterDepth);
    if (Dead) return;
    // Deep water kills a ragdoll at once.
    OnDie();
    // OnDie may already have run DeInit, which drops the body list but keeps the root. The bodies
    // are therefore gathered afresh; going through Bodies() would refill the list and leave it for
    // the next Init to find.
    if (Engine::SceneObject* root = mainRootObject.get())
        for (Engine::Rigidbody* body : root->GetComponentsInChildren<Engine::Rigidbody>(true))
            body->SetVelocity(Engine::Vector3(0.f));
}

} // namespace Game
