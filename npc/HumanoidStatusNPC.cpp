/*
 * Carries a humanoid from a hit to its end: a fall animation when the hero is far off, else a swap
 * with a pooled ragdoll. Hits, drowning and collisions feed in, OnDie chooses the ending, and the
 * ReplaceOnRagdoll overloads defined here all lead to the one that fills in a ragdoll pointer.
 * That one stores currentRagdoll, which bars a second swap until the ragdoll goes back to the pool
 * or DeInit forgets it. State left on pooled objects is undone by events the pool runs before
 * taking them back.
 */
#include "npc/HumanoidStatusNPC.h"

#include <string>

#include "character/body/RagdollDrowning.h"
#include "character/body/RagdollMark.h"
#include "character/body/RagdollPose.h"
#include "character/body/RagdollWakeUper.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/PlayerDieManager.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/controllers/SimpleHumanoidController.h"

namespace Game {

void HumanoidStatusNPC::OnCreate() {
    BaseStatusNPC::OnCreate();
    // The number is static and shared by all humanoids, so the lookup stops once one has found a
    // layer; TakeLayerAndVelocity leaves layers alone while it is negative.
    if (SmallDynamicLayerNumber < 0) SmallDynamicLayerNumber = Engine::Layers::NameToLayer("SmallDynamic");
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    // OnDie returns at once while this flag is set, so a body used again could not die if it
    // stayed true.
    InDieAnimation = false;
    if (CharacterWaterSensor* sensor = WaterSensor.get()) sensor->Init(this);
}

// Only the references are dropped here, the ragdoll itself is not returned to the pool. With
// currentRagdoll empty the next life can be swapped again.
void HumanoidStatusNPC::DeInit() {
    IsInWater = false;
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                              const Engine::Vector3& hitVector, float defenceReduction, bool isCritical) {
    // Drowning passes a null owner, so water damage is not reported as an attack by the player.
    if (owner && owner->Faction == Faction::Player && FactionsManager::InstanceExists())
        FactionsManager::Instance().PlayerAttackHuman(this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    // Set before the hit, because a ragdoll made while the hit is handled looks at this flag to
    // decide whether it drowns.
    IsInWater = true;
    // The damage is the counter times 12, so a counter of 0.5 takes 6 points before any further
    // handling in the base class.
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, Engine::Vector3(0.f),
          Engine::Vector3(0.f), 0.f, false);
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::OnCollisionSpecific(const Engine::Collision*) {
    // A living NPC is knocked over and may get up again; a dead one gets a ragdoll that stays
    // down.
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::OnDie() {
    // Further lethal hits during the fall or after death end here, so the crime is counted once
    // per death.
    if (InDieAnimation || Dead) return;
    const HitEntity* killer = LastHitOwner.get();
    if (killer && killer->Faction == Faction::Player && FactionsManager::InstanceExists())
        FactionsManager::Instance().CommitedACrime();
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    const bool heroKnown = interactions && interactions->Player();
    // With no hero known the distance becomes 15 + 1 = 16, just past the threshold, so the death
    // counts as far away.
    const float toHero = heroKnown
                             ? Engine::Math::Distance(interactions->GetPlayerPosition(), transform().position())
                             : DistanceToPlayerTreshold + 1.f;
    Game::BaseNPC* npc = BaseNPC.get();
    // The fall needs the Simple controller, so an NPC whose controller may not be changed takes
    // the ragdoll path even at a distance.
    if (toHero > DistanceToPlayerTreshold && npc && !npc->BlockChangeController) {
        DieWithAnimation();
        return;
    }
    // An NPC that dies while its ragdoll already lies there keeps that ragdoll; its wake-up
    // component is told instead.
    if (!currentRagdoll)
        ReplaceOnRagdoll(false);
    else if (Game::RagdollWakeUper* wakeUper = currentWakeUper.get())
        wakeUper->DeInitRagdoll(true, false, false);
    BaseStatusNPC::OnDie();
}

// Moves the NPC to the Simple controller, starts the fall there and leaves the death itself to
// DieWithDelay, 3 seconds later. Without an NPC or a fitting controller the animation is skipped,
// but the delayed death is still ordered.
void HumanoidStatusNPC::DieWithAnimation() {
    Game::BaseNPC* npc = BaseNPC.get();
    if (npc) {
        BaseControllerNPC* controller = nullptr;
        if (npc->CurrentControllerType() != NPCControllerType::Simple)
            npc->ChangeController(NPCControllerType::Simple, controller);
        else
            controller = npc->CurrentController();
        if (auto* simple = dynamic_cast<SimpleHumanoidController*>(controller)) simple->DieWithAnimation();
    }
    InDieAnimation = true;
    if (npc) {
        // The block sits on the NPC and would outlast this life, so ClearBlock lifts it before the
        // pool takes the object back.
        npc->BlockChangeController = true;
        if (PoolManager::InstanceExists())
            PoolManager::Instance().AddBeforeReturnEvent(&npc->gameObject(),
                                                         PoolEvent(this, &HumanoidStatusNPC::ClearBlock));
    }
    DieWithDelay(DieAnimationTime);
}

void HumanoidStatusNPC::ClearBlock(Engine::SceneObject&) {
    if (Game::BaseNPC* npc = BaseNPC.get()) npc->BlockChangeController = false;
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    Engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
}

// Health above 0 means the body may wake. A plain integer as first argument would be ambiguous
// between this overload and the bool one, so pass a float or a bool.
void HumanoidStatusNPC::ReplaceOnRagdoll(float health, Engine::SceneObject*& initedRagdoll) {
    ReplaceOnRagdoll(health > 0.f, initedRagdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector) {
    Engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
    // Null also when a ragdoll was already lying there, so a second blast adds no impulse through
    // this call.
    if (!ragdoll) return;
    if (Engine::Transform* hips = ragdoll->transform().Find(HipsPath))
        if (auto* body = hips->gameObject().GetComponent<Engine::Rigidbody>())
            body->AddForce(forceVector, Engine::ForceMode::Impulse);
}

void HumanoidStatusNPC::ForgetRagdoll(Engine::SceneObject& ragdoll) {
    // The comparison keeps the late return of an older ragdoll from wiping the reference to a
    // newer one.
    if (currentRagdoll.get() == &ragdoll) {
        currentRagdoll = nullptr;
        currentWakeUper = nullptr;
    }
}

// Does the actual swap. The pointer stays null if there is no template, a ragdoll is already out
// or the pool gives none; in those cases the body is left active.
void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initedRagdoll) {
    initedRagdoll = nullptr;
    if (!Ragdoll || currentRagdoll) return;
    Engine::SceneObject* ragdollTemplate = Ragdoll.get();
    // Only a final death looks for a ragdoll made for the damage type; without one, the NPC's own
    // template stands.
    if (!canWakeUp && !IsTransformer)
        if (PlayerDieManager* deaths = PlayerDieManager::Instance())
            if (Engine::SceneObject* specific = deaths->GetSpecificRagdoll(LastDamageType)) ragdollTemplate = specific;

    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* ragdoll = pool.GetFromPool(*ragdollTemplate);
    if (!ragdoll) {
        Engine::Log::Error("Current ragdoll for object " + gameObject().name() + " not inited!");
        return;
    }
    // Stored this early because GetRagdollHips, used further down, searches currentRagdoll.
    currentRagdoll = ragdoll;
    pool.AddBeforeReturnEvent(ragdoll, PoolEvent(this, &HumanoidStatusNPC::ForgetRagdoll));

    Engine::Transform& body = transform();
    ragdoll->transform().SetPositionAndRotation(body.position(), body.rotation());
    // Damage is capped at 30 and divided by 5: 50 gives a factor of 6, 10 gives 2. The cap is
    // written back, so LastDamage stays lowered afterwards.
    if (LastDamage > VelocityTreshold) LastDamage = VelocityTreshold;
    ragdollStartVelocity = LastHitVector * (LastDamage / VelocityReduction);

    // The ragdoll is switched off while bones, layers and velocities are set, and comes on already
    // in the body's pose.
    ragdoll->SetActive(false);
    const Game::BaseNPC* npc = BaseNPC.get();
    const Engine::SceneObject* model = npc && npc->RootModel ? npc->RootModel.get() : &gameObject();
    CopyTransformRecurse(model->transform(), *ragdoll);
    ragdoll->SetActive(true);
    ragdoll->transform().SetParent(nullptr);
    initedRagdoll = ragdoll;
    gameObject().SetActive(false);

    if (IsInWater) {
        if (Engine::Transform* hips = GetRagdollHips()) {
            auto* drowning = ragdoll->AddComponent<RagdollDrowning>();
            drowning->Init(hips, LastWaterHeight);
            Engine::Ref<RagdollDrowning> added = drowning;
            // The component was added to a pooled object, so it is destroyed before the return;
            // otherwise the next user would drown on dry land. The Ref covers a component that is
            // gone by then.
            pool.AddBeforeReturnEvent(ragdoll, PoolEvent(drowning, [added](Engine::SceneObject&) {
                                          if (RagdollDrowning* d = added.get()) d->scene().Destroy(d);
                                      }));
        }
    }

    if (!canWakeUp) {
        // A reused ragdoll may still carry its mark, hence the check before adding one.
        if (Engine::Transform* hips = GetRagdollHips())
            if (!hips->gameObject().GetComponent<RagdollMark>()) hips->gameObject().AddComponent<RagdollMark>();
        if (RagdollDestroyTime > 0.f) pool.ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
        return;
    }
    // Inside this class the bare name means the template field, which is why the type is written
    // with its namespace.
    if (!RagdollWakeUper) return;
    Game::RagdollWakeUper* wakeUper = ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true);
    // A ragdoll may already contain a wake-up component; a pooled copy is fetched and hung on the
    // hips, or on the root without hips, only when none is found.
    if (!wakeUper) {
        Engine::SceneObject* copy = pool.GetFromPool(*RagdollWakeUper);
        wakeUper = copy ? copy->GetComponent<Game::RagdollWakeUper>() : nullptr;
        if (copy) {
            Engine::Transform* hips = GetRagdollHips();
            copy->transform().SetParent(hips ? hips : &ragdoll->transform(), false);
            copy->transform().SetLocalPosition(Engine::Vector3(0.f));
            copy->transform().SetLocalRotation(Engine::Math::Identity());
        }
    }
    currentWakeUper = wakeUper;
    if (wakeUper) wakeUper->Init(gameObject(), Health.Max, Health.Current, Defence, Faction);
}

Engine::Transform* HumanoidStatusNPC::GetRagdollHips() const {
    const Engine::SceneObject* ragdoll = currentRagdoll.get();
    return ragdoll ? ragdoll->transform().Find(HipsPath) : nullptr;
}

void HumanoidStatusNPC::CopyTransformRecurse(const Engine::Transform& mainModelTransform,
                                             Engine::SceneObject& ragdoll) {
    CopyPoseOntoRagdoll(mainModelTransform, ragdoll,
                        [this](Engine::SceneObject& node) { TakeLayerAndVelocity(node); });
}

// Called for the nodes CopyPoseOntoRagdoll hands over. Those with a rigidbody all get the same
// start velocity, so the ragdoll flies off as one piece.
void HumanoidStatusNPC::TakeLayerAndVelocity(Engine::SceneObject& node) const {
    if (SmallDynamicLayerNumber >= 0) node.SetLayer(SmallDynamicLayerNumber);
    if (auto* body = node.GetComponent<Engine::Rigidbody>()) body->SetVelocity(ragdollStartVelocity);
}

} // namespace Game
