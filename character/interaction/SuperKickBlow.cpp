// The kick's blow: what it does depends on what the target is.
#include "character/body/Human.h"
#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/interaction/SuperKick.h"
#include "character/player/Player.h"
#include "core/audio/PointSoundManager.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BodyPartDamageReciever.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/DrivableVehicleMarker.h"
#include "world/PseudoDynamicObject.h"

namespace Game {
namespace {

// The first component implementing T on the object or one of its parents.
template <class T> T* FindInParents(const Engine::SceneObject& object) {
    // Starts with the object itself, then climbs to the root. The dynamic_cast lets T be an
    // interface that a component implements.
    for (const Engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
}

// Without a sound manager the blow is simply silent; nothing else depends on it.
void PlayAt(const Engine::Vector3& position, TypeOfSound sound) {
    if (PointSoundManager* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(position, sound);
}

} // namespace

// Runs one blow against lastTarget. Every path out clears isInKickState, including the one where
// the target no longer exists.
void SuperKick::Kick() {
    Engine::SceneObject* target = lastTarget.get();
    if (!target) {
        isInKickState = false;
        return;
    }
    // The hit position handed to the damage calls is the target's own origin, not a contact point.
    hitPosition = target->transform().position();
    // The killer mark is set before any handler calls OnHit, so it is already in place while the
    // damage is dealt.
    if (auto* entity = target->GetComponent<HitEntity>(); entity && entity->DeadByDamage(kickDamage))
        entity->KilledByAbillity = Weapons::WeaponNameList::SuperKick;

    Engine::Rigidbody* own = target->GetComponent<Engine::Rigidbody>();
    // The || chain stops at the first handler that returns true, so a target gets one kind of
    // blow. The order matters: KickRagdollBody accepts whatever has its own rigidbody, so the
    // human, NPC and loose ragdoll checks must come before it. Only targets without a rigidbody of
    // their own get as far as the vehicle and prop handlers.
    KickHuman(*target) || KickNpcBodyPart(*target) || KickLooseRagdoll(*target, own) || KickRagdollBody(*target, own) ||
        KickVehicle(*target, own) || KickProp(*target);
    isInKickState = false;
}

bool SuperKick::KickHuman(Engine::SceneObject& target) {
    Human* human = target.GetComponent<Human>();
    if (!human) return false;
    Player* hero = player.get();
    currentMultipler = multipliers.human;
    Engine::SceneObject* ragdoll = nullptr;
    // The swap fills ragdoll through the reference argument. It stays null if no ragdoll was made,
    // and then the human takes the damage without being pushed.
    human->ReplaceOnRagdoll(!human->DeadByDamage(kickDamage), ragdoll, false);
    // The blow's direction is the hero's forward, or the kick object's own when there is no hero.
    human->OnHit(DamageType::MeleeHit, hero, kickDamage, hitPosition,
                 hero ? hero->transform().forward() : transform().forward(), 0.f, false);
    if (ragdoll)
        if (auto* body = ragdoll->GetComponentInChildren<Engine::Rigidbody>()) Push(*body, currentMultipler);
    PlayAt(transform().position(), TypeOfSound::KickHumen);
    return true;
}

bool SuperKick::KickNpcBodyPart(Engine::SceneObject& target) {
    // The city's NPCs take hits on the status beside their collider; a body part passes them on.
    auto* part = target.GetComponent<BodyPartDamageReciever>();
    // A body part decides the outcome alone: if its RerouteEntity is empty or no
    // HumanoidStatusNPC, npc is null and the next handler gets its turn.
    auto* npc = part ? dynamic_cast<HumanoidStatusNPC*>(part->RerouteEntity.get())
                     : target.GetComponent<HumanoidStatusNPC>();
    if (!npc) return false;
    Player* hero = player.get();
    if (BaseNPC* root = npc->BaseNPC.get()) root->LastDesturber = hero;
    if (npc->DeadByDamage(kickDamage)) npc->KilledByAbillity = Weapons::WeaponNameList::Ability;
    currentMultipler = multipliers.human;
    if (npc->Ragdollable) {
        Engine::SceneObject* ragdoll = nullptr;
        // Passes the health left after the kick, so 100 health and a kickDamage of 30 give 70; the
        // result is not clamped and may be negative. It is computed ahead of OnHit, because a
        // health value already lowered by the hit would have the damage subtracted twice.
        npc->ReplaceOnRagdoll(npc->Health.Current - kickDamage, ragdoll);
        if (ragdoll)
            if (Engine::Transform* hips = ragdoll->transform().Find(HumanoidStatusNPC::HipsPath))
                if (auto* body = hips->gameObject().GetComponent<Engine::Rigidbody>()) Push(*body, currentMultipler);
    }
    npc->OnHit(DamageType::MeleeHit, hero, kickDamage, hitPosition,
               hero ? hero->transform().forward() : transform().forward(), 0.f, false);
    PlayAt(transform().position(), TypeOfSound::KickHumen);
    return true;
}

// Needs both a rigidbody and a damage receiver on the target itself. This handler deals
// LooseRagdollDamage instead of kickDamage and never calls Push, so currentMultipler keeps its
// earlier value.
bool SuperKick::KickLooseRagdoll(Engine::SceneObject& target, Engine::Rigidbody* own) {
    auto* receiver = target.GetComponent<RagdollDamageReciever>();
    if (!own || !receiver) return false;
    const RagdollStatus* status = receiver->RdStatus.get();
    if (RagdollWakeUper* wakeUper = status ? status->wakeUper.get() : nullptr;
        wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled)
        wakeUper->SetRagdollWakeUpStatus(false);
    Player* hero = player.get();
    receiver->OnHit(DamageType::MeleeHit, hero, LooseRagdollDamage, hitPosition,
                    hero ? hero->transform().forward() : transform().forward(), 0.f, false);
    PlayAt(transform().position(), TypeOfSound::KickHumen);
    return true;
}

// Climbs from the kicked limb to the node named HipsName that also has a rigidbody, and pushes
// that one so the force enters at the hips. If there is no such node, the target's own body is
// pushed, without a sound. Once own is set the result is always true.
bool SuperKick::KickRagdollBody(Engine::SceneObject& target, Engine::Rigidbody* own) {
    if (!own) return false;
    currentMultipler = multipliers.ragdoll;
    for (Engine::Transform* t = &target.transform(); t; t = t->parent()) {
        Engine::SceneObject& node = t->gameObject();
        auto* hips = node.GetComponent<Engine::Rigidbody>();
        if (!hips || node.name() != HipsName) continue;
        if (RagdollWakeUper* wakeUper = node.GetComponentInChildren<RagdollWakeUper>(true))
            wakeUper->DeInitRagdoll(true, true, false);
        PlayAt(transform().position(), TypeOfSound::KickHumen);
        Push(*hips, currentMultipler);
        return true;
    }
    Push(*own, currentMultipler);
    return true;
}

// Handles a collider that has no rigidbody but sits below one, as the panels of a larger body do.
bool SuperKick::KickVehicle(Engine::SceneObject& target, Engine::Rigidbody* own) {
    if (own) return false;
    Engine::Rigidbody* body = target.GetComponentInParent<Engine::Rigidbody>();
    if (!body) return false;
    // A body under something that is no vehicle keeps the last blow's multiplier.
    if (Vehicle::IDrivableVehicle* vehicle = FindInParents<Vehicle::IDrivableVehicle>(body->gameObject())) {
        // A motorbike's rotation and position constraints are lifted only when ThrowOffRider
        // reports true; otherwise it is pushed with its constraints as they were.
        if (vehicle->GetVehicleType() == VehicleType::Motorbike) {
            currentMultipler = multipliers.motorcycle;
            if (vehicle->ThrowOffRider(player.get(), body->transform().up())) body->constraints = Engine::kFreezeNone;
        } else {
            // Only cars have their brakes released, yet all types other than motorbikes share the
            // car multiplier.
            if (vehicle->GetVehicleType() == VehicleType::Car) vehicle->ReleaseBrakes();
            currentMultipler = multipliers.car;
        }
    }
    PlayAt(transform().position(), TypeOfSound::KickCar);
    Push(*body, currentMultipler);
    return true;
}

bool SuperKick::KickProp(Engine::SceneObject& target) {
    auto* prop = target.GetComponent<GlobalComponent::PseudoDynamicObject>();
    if (!prop) return false;
    // The prop is made dynamic with zero vectors; its motion comes from the Push below, which is
    // skipped if it has no body afterwards.
    prop->ReplaceOnDynamic(Engine::Vector3(0.f), Engine::Vector3(0.f));
    PlayAt(transform().position(), TypeOfSound::KickObj);
    currentMultipler = multipliers.PDO;
    if (Engine::Rigidbody* body = prop->Body()) Push(*body, currentMultipler);
    return true;
}

void SuperKick::Push(Engine::Rigidbody& body, float multiplier) {
    const Engine::Transform& kick = transform();
    // Multiplying by the mass makes light and heavy bodies gain the same speed. With a horizontal
    // force of 100, a multiplier of 2 and a step of 0.02, a mass of 50 gets an impulse of 200 and
    // a mass of 5 gets 20: both gain 4 units per second. Without IgnoreMass the impulse is 4 for
    // either, so the heavy one gains just 0.08.
    const float mass = IgnoreMass ? body.mass : 1.f;
    const Engine::Vector3 force =
        (kick.forward() * HorizontalPushForce + kick.up() * VerticalPushForce) * mass * multiplier;
    // A force for one step, given as the impulse it amounts to: a ragdoll made by this very blow is not
    // simulated yet and would drop a force, but keeps an impulse.
    const float step = Engine::Time::fixedDeltaTime();
    // The impulse acts one unit above the kick object's position, not at the body's centre of
    // mass, so it can also turn the body.
    body.AddForceAtPosition(force * step, kick.position() + Engine::Math::Up, Engine::ForceMode::Impulse);
    // This extra spin is scaled by neither mass nor multiplier, so heavy bodies barely show it.
    body.AddTorque(-kick.up() * step, Engine::ForceMode::Impulse);
    lastPushed = &body;
    isInKickState = false;
}

} // namespace Game
