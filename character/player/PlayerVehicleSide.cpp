// The hero's half of every vehicle interaction: the walk to the door, the switch of his body between on
// foot and seated, the instant seating, the forced exit, the jump out and the driver seat.
#include "camera/CameraManager.h"
#include "character/animation/AnimationController.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "combat/VisualEffectsService.h"
#include "combat/WeaponHolder.h"
#include "core/pool/PoolManager.h"
#include "core/utils/ColliderUtils.h"
#include "core/utils/GameManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "npc/DriverStatus.h"
#include "vehicles/DrivableVehicleMarker.h"

namespace Game {

namespace {

// Drops the height and restores unit length, so a camera looking down doesn't slow him: (0, -0.6,
// 0.8) becomes (0, 0, 1).
Engine::Vector3 Flat(const Engine::Vector3& v) {
    return Engine::Math::Normalized(Engine::Vector3(v.x, 0.f, v.z));
}

// A vehicle without a body counts as standing still, so it never holds up the walk's timeout.
float VehicleSpeed(Vehicle::IDrivableVehicle& vehicle) {
    const Engine::Rigidbody* body = vehicle.MainRigidbody();
    return body ? Engine::Math::Magnitude(body->velocity()) : 0.f;
}

// The interface itself is not a component, so the cast looks for the component side of the same
// object. An implementation without one gives null, which callers must check.
Engine::SceneObject* ObjectOf(Vehicle::IDrivableVehicle& vehicle) {
    auto* component = dynamic_cast<Engine::Component*>(&vehicle);
    return component ? &component->gameObject() : nullptr;
}

// The agent's own position drifts from the hero's, who walks by animation: a ghost more than this far
// off is put back under him and re-planned.
constexpr float kAgentDriftLimit = 0.5f;

} // namespace

// --- the walk ------------------------------------------------------------------------------------------------

void Player::MoveToCarFunction(const Engine::Vector2& moveInput) {
    // Has two jobs. Without MoveToCar it turns the stick into `move`; with it the stick only
    // cancels, and `move` steers him to the door until he is seated, the time runs out or the
    // vehicle gets away.
    Engine::NavMeshAgent* navigation = agent.get();
    if (!MoveToCar) {
        if (const Engine::SceneObject* camObject = cam.get()) {
            const Engine::Transform& c = camObject->transform();
            // In flight the camera's pitch counts: looking along (0, 0.6, 0.8) with the stick full
            // forward makes him climb, while on foot the same input gives (0, 0, 1).
            camForward = defMoveState == MoveState::Fly ? c.forward() : Flat(c.forward());
            move = camForward * moveInput.y + c.right() * moveInput.x;
        } else {
            move = Engine::Vector3(0.f);
        }
        // Cleared on each step outside a walk, so a new walk starts counting from zero.
        MoveToCarTimer = 0.f;
        if (navigation && navigation->enabled()) navigation->SetEnabled(false);
        return;
    }
    // Set first, so that the early returns below leave him standing instead of repeating the last
    // direction.
    move = Engine::Vector3(0.f);
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Vehicle::IDrivableVehicle* vehicle = interactions ? interactions->LastVehicle() : nullptr;
    Engine::SceneObject* vehicleObject = vehicle ? ObjectOf(*vehicle) : nullptr;
    // Flag and agent go off together. The timer is left alone on purpose: GetInOutVehicle reads it
    // afterwards to see whether the walk ran out of time.
    auto stopWalk = [&] {
        MoveToCar = false;
        if (navigation) navigation->SetEnabled(false);
    };
    if (!vehicle || !vehicleObject) {
        // Nothing to walk to: he stands until the stick takes him back.
        if (moveInput.x != 0.f || moveInput.y != 0.f) stopWalk();
        return;
    }
    MoveToCarTimer += Engine::Time::deltaTime();
    // A vehicle moving too fast restarts the count, so only an unbroken wait leads to the timeout:
    // with a limit of 3 s, a jolt at 2.9 s puts it back to 0.
    if (VehicleSpeed(*vehicle) > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0.f;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        stopWalk();
        interactions->InteractionWithVehicle(true);
        return;
    }
    const Engine::Vector3 here = transform().position();
    // Measured to the vehicle's origin, not to the door, so RangeToStop has to allow for the size
    // of the vehicle.
    if (Engine::Math::Distance(here, vehicleObject->transform().position()) > RangeToStop) {
        // A walk that ends here is over: nothing carries on towards a vehicle out of reach.
        stopWalk();
        return;
    }
    // Any push of the stick hands control back. He stands for this step; the next one reads the
    // stick as usual.
    if (moveInput.x != 0.f || moveInput.y != 0.f) {
        stopWalk();
        interactions->RemoveObstacles();
        return;
    }
    const Engine::SceneObject* door = CarToMove.get();
    // Without an agent (or a door to walk to) there is no walk: he is seated as soon as he may be.
    if (enableNavMeshAgentOnEnterInVehicle && navigation && door) {
        // Read again on each step, because the door moves with the vehicle.
        const Engine::Vector3 goal = door->transform().position();
        // The agent is off outside a walk, so finding it off marks the first step: the route is
        // planned here, and later only after drift or a shifted door.
        if (!navigation->enabled()) {
            navigation->SetEnabled(true);
            navigation->SetDestination(goal);
        } else {
            // Compared without height, so a slope or step doesn't count as drift: offsets of 0.3
            // in x and 0.3 in z make 0.42, within the limit whatever the height.
            const Engine::Vector3 ghost = navigation->nextPosition();
            if (Engine::Math::Distance(Engine::Vector3(ghost.x, 0.f, ghost.z), Engine::Vector3(here.x, 0.f, here.z)) >
                kAgentDriftLimit) {
                navigation->Warp(here);
                // The old route began at the place the agent has just left, so it is planned again
                // after the warp.
                navigation->SetDestination(goal);
            } else if (Engine::Math::SqrMagnitude(navigation->destination() - goal) > 0.01f) {
                navigation->SetDestination(goal);
            }
        }
        bool arrived = false;
        // DistanceForDoor is compared with a squared distance, so a value of 4 means 2 units. The
        // door is probed only once he is this close and may interact; while it is blocked he has
        // not arrived and the walk goes on.
        if (Engine::Math::SqrMagnitude(here - goal) <= DistanceForDoor && interactions->IsAbleToInteractWithVehicle()) {
            Engine::Vector3 offset(0.f);
            arrived = !vehicle->IsDoorBlockedOffset(BlockedLayerMask, here, offset, true);
        }
        // The agent only supplies the route. The direction is taken from the hero's own position,
        // as the two may be up to the drift limit apart.
        Engine::Vector3 toward = navigation->steeringTarget() - here;
        // Near the door the agent may already stand at its end: head for the door itself.
        if (Engine::Math::SqrMagnitude(Engine::Vector3(toward.x, 0.f, toward.z)) < 0.01f) toward = goal - here;
        move = SmoothVelocityVector(Engine::Math::Normalized(Engine::Vector3(toward.x, 0.f, toward.z)));
        if (!arrived) return;
    } else if (!interactions->IsAbleToInteractWithVehicle()) {
        return;
    }
    stopWalk();
    // The steering above has already set a direction; cleared, so that he doesn't take one more
    // step on arrival.
    move = Engine::Vector3(0.f);
    // The argument is true when there is no entry animation or no walk was possible, two of the
    // conditions under which GetInOutVehicle seats him instantly.
    interactions->InteractionWithVehicle(!vehicle->HasEnterAnimation() || !enableNavMeshAgentOnEnterInVehicle);
}

// The filter is made on first use and keeps its samples between calls. Averaging differing
// directions shortens the vector, so the result is normalised again: it softens turns but not
// speed. Height is dropped, and z travels as the filter's y.
Engine::Vector3 Player::SmoothVelocityVector(const Engine::Vector3& v) {
    if (!velocityFilter) velocityFilter.emplace(VelocityFilterSamples, VelocityFilterCoef);
    velocityFilter->AddSample(Engine::Vector2(v.x, v.z));
    const Engine::Vector2 f = velocityFilter->GetValue();
    return Engine::Math::Normalized(Engine::Vector3(f.x, 0.f, f.y));
}

// Decides whether he can walk to the door, and leaves the answer in a flag that MoveToCarFunction
// and GetInOutVehicle read, so it must run before them. The vehicle has to be on the mesh; the
// hero may be on it too or within the vehicle's outline seen from above. Standing on the roof, he
// is off the mesh but still gets a walk. A missing collider counts as off the mesh.
void Player::NeedEnableNavMeshAgent(Vehicle::IDrivableVehicle& vehicle) {
    const Engine::Collider* own = collider.get();
    const Engine::Vector3 here = transform().position();
    const bool heroOnMesh = own && GameUtils::IsObjectOnNavMesh(here, own->bounds().size());
    const Engine::Collider* source = vehicle.SourceCollider();
    const Engine::SceneObject* vehicleObject = ObjectOf(vehicle);
    const bool vehicleOnMesh = source && vehicleObject &&
                               GameUtils::IsObjectOnNavMesh(vehicleObject->transform().position(), source->bounds().size());
    const bool heroOverVehicle = source && GameUtils::PointInColliderBounds2D(*source, here);
    enableNavMeshAgentOnEnterInVehicle = vehicleOnMesh && (heroOnMesh || heroOverVehicle);
}

// --- getting in and out --------------------------------------------------------------------------------------

void Player::GetInOutVehicle(bool isInOut, bool force, Vehicle::IDrivableVehicle& vehicle, bool crash) {
    // True for isInOut seats him, false takes him out. His parts are switched first, then one of
    // three ways is taken: instant seating, an animated move, or the forced exit. Listeners are
    // told last, when the change has been made.
    if (GameManager::ShowDebugs) Engine::Log::Info("上下车处理", gameObject().name());
    AnimationController* anim = animController.get();
    // Doubles as the on/off value for the parts he needs only on foot.
    const bool out = !isInOut;
    if (anim) anim->SetEnabled(out);
    if (Engine::Collider* own = collider.get()) own->SetEnabled(out);
    if (Engine::Component* guard = dontGoThroughThings.get()) guard->SetEnabled(out);
    if (Game::CharacterSensor* sensor = CharacterSensor.get()) sensor->gameObject().SetActive(out);
    // A transformer's own rigidbody is left as it is.
    if (!IsTransformer)
        if (Engine::Rigidbody* body = rigidbody.get()) {
            // Kinematic while seated, so that forces and gravity don't pull him out of the seat.
            // The speeds are cleared so that none from before the entry is left over.
            body->isKinematic = isInOut;
            if (isInOut) {
                body->SetVelocity(Engine::Vector3(0.f));
                body->SetAngularVelocity(Engine::Vector3(0.f));
            }
        }
    Engine::Animator* machine = anim ? anim->MainAnimator.get() : nullptr;
    Weapons::IWeaponHolder* weapons = WeaponController();
    if (isInOut) {
        // Stops his physics step, which is what OnPhysicsStep checks for right after
        // MoveToCarFunction. UpdateSwimEffect no longer runs either, so the effect has to be
        // stopped here.
        SetEnabled(false);
        if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
            effects->StopEffect(SwimEffect, transform());
        if (weapons) weapons->HideWeapon();
    } else {
        if (machine) machine->SetEnabled(true);
        if (weapons && (crash || !vehicle.HasExitAnimation())) weapons->ShowWeapon();
    }
    Engine::Vector3 offset(0.f);
    // Tests the timer that stopWalk left untouched: a walk that used up its time ends in instant
    // seating even when the vehicle has an entry animation.
    const bool instant =
        MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation() || !enableNavMeshAgentOnEnterInVehicle;
    if (isInOut && instant) {
        EnterToVehicleInstantly(vehicle);
        // Cleared once used; otherwise the expired time could make the next entry instant too.
        MoveToCarTimer = 0.f;
    } else {
        // Probed on every exit, even in a crash, because both ways out below use the offset. On
        // entry there is no probe and the offset stays zero.
        const bool doorFree = out && !vehicle.IsDoorBlockedOffset(BlockedLayerMask, transform().position(), offset, false);
        // An entry that gets here is animated. An exit is animated only with a free door, no crash
        // and an exit animation; failing any of these he is forced out.
        const bool animated = isInOut || (doorFree && !crash && vehicle.HasExitAnimation());
        if (animated) {
            vehicle.SetAnimateGetInOut(true);
            // The side is worked out before he is moved, as it picks the exit position and the
            // animation alike.
            const bool toLeft = vehicle.PointOnTheLeft(transform().position() + offset);
            if (out && !IsTransformer) transform().SetPosition(vehicle.GetExitPosition(toLeft));
            if (anim) anim->GetInOutVehicle(vehicle.GetVehicleType(), isInOut, force, toLeft, false, false);
        } else {
            ForcedOutOfTheVehicle(offset, vehicle);
        }
    }
    // He comes out on foot even if he got in flying. Dropping a pending toggle matters as well:
    // left set, it would make SelectState pass over sprint, aim and crouch.
    if (out) {
        vehicle.ResetDriver();
        needToSwitchDefMoveState = false;
        defMoveState = MoveState::Default;
    }
    if (weapons) weapons->CheckReloadOnWakeUp();
    if (PlayerGetInOutVehicleEvent.Count() > 0) PlayerGetInOutVehicleEvent(isInOut);
}

// Puts him at the door point with no rotation, then, unless the vehicle runs his animations
// itself, sets the seated pose directly on the skeleton.
void Player::EnterToVehicleInstantly(Vehicle::IDrivableVehicle& vehicle) {
    vehicle.SetAnimateGetInOut(false);
    AnimationController* anim = animController.get();
    Engine::Animator* machine = anim ? anim->MainAnimator.get() : nullptr;
    if (anim) anim->SetEnabled(false);
    if (!IsTransformer)
        if (Engine::Transform* door = vehicle.EnterFromPosition(0)) {
            transform().SetPosition(door->position());
            transform().SetRotation(Engine::Math::Identity());
        }
    // Leaves the animator running, since such a vehicle needs it to play his animations.
    if (vehicle.IsControlsPlayerAnimations()) return;
    // The trigger is set while the machine is still on. It then goes off, so that it can't write
    // over the bones posed below.
    if (anim) anim->SetGetInTrigger(vehicle.GetVehicleType());
    if (machine) machine->SetEnabled(false);
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions) return;
    Engine::Transform* hips = interactions->CharacterHips();
    Engine::Transform* driver = interactions->DriverHips();
    if (!hips || !driver) return;
    PlayerInteractionsManager::MoveCharacterToSitPosition(*hips, *driver, 1.f);
    interactions->TweakingSkeleton(*hips, *driver, 1.f);
}

// Undoes the seating without an animation. He is detached first, so that the vehicle no longer
// carries him, and then placed relative to its origin: a vehicle at (10, 0, 5) with offset (2, 0,
// 0) puts him at (12, 0, 5).
void Player::ForcedOutOfTheVehicle(const Engine::Vector3& offset, Vehicle::IDrivableVehicle& vehicle) {
    transform().SetParent(nullptr);
    AnimationController* anim = animController.get();
    // Switched on again, not bound again: a new binding would take the seated pose for the rest pose.
    if (Engine::Animator* machine = anim ? anim->MainAnimator.get() : nullptr) machine->SetEnabled(true);
    vehicle.SetAnimateGetInOut(false);
    SetEnabled(true);
    if (const Engine::SceneObject* v = ObjectOf(vehicle)) transform().SetPosition(v->transform().position() + offset);
    if (anim) {
        // Called back to back, so the controller goes through both the start and the end of an
        // exit although no clip plays between them.
        anim->ExitAnimStart();
        anim->ExitAnimEnd();
    }
}

// --- the jump out --------------------------------------------------------------------------------------------

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Vehicle::IDrivableVehicle* vehicle) {
    // A transformer, or a hero whose object is inactive, doesn't jump; in both cases the vehicle
    // keeps its driver, as ResetDriver isn't reached.
    if (IsTransformer) return;
    if (!gameObject().activeInHierarchy()) return;
    JumpOutArguments args{canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish};
    StartRoutine(JumpOut(args));
    if (vehicle) vehicle->ResetDriver();
}

// Starts the animation, moves him to the jump point a physics step later, waits for the clip and
// then finishes. The arguments come by value because the routine outlives the call that started
// it; a reference would dangle after the first wait.
Engine::Routine Player::JumpOut(JumpOutArguments args) {
    AnimationController* anim = animController.get();
    if (anim) {
        anim->tweakStart = false;
        anim->SetEnabled(true);
        anim->ExitAnimStart();
        if (Engine::Animator* machine = anim->MainAnimator.get()) machine->SetEnabled(true);
    }
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    // The vehicle may be gone after a wait, so a Ref is kept across it and the interface is looked
    // up again. The raw pointer fetched below serves only up to the first wait.
    Engine::Ref<Engine::SceneObject> vehicleRef = interactions ? interactions->LastDrivableVehicle : nullptr;
    Vehicle::IDrivableVehicle* vehicle = interactions ? interactions->LastVehicle() : nullptr;
    const VehicleType type = vehicle ? vehicle->GetVehicleType() : VehicleType::None;
    if (anim) anim->GetInOutVehicle(type, false, false, true, true, args.jumpInAir);
    co_await Engine::NextPhysicsStep{};

    vehicle = PlayerInteractionsManager::VehicleOf(vehicleRef.get());
    // He may have died during the wait; then he stays where he is.
    if (vehicle && !Dead)
        if (Engine::Transform* point = vehicle->JumpOutPoint()) transform().SetPosition(point->position());
    if (CameraManager* cameras = CameraManager::Instance())
        if (Engine::Transform* hips = GetHips()) cameras->SetCameraTarget(&hips->gameObject());
    co_await Engine::WaitSeconds{args.animationTimeLength};

    FinishJumpOut(args, vehicleRef.get());
}

// Gives back what the seating switched off, then hands over to the ragdoll if asked. The vehicle
// object may be null by now, so each use of it is checked.
void Player::FinishJumpOut(const JumpOutArguments& args, Engine::SceneObject* vehicleObject) {
    Vehicle::IDrivableVehicle* vehicle = PlayerInteractionsManager::VehicleOf(vehicleObject);
    transform().SetParent(nullptr);
    if (Engine::Collider* own = collider.get()) own->SetEnabled(true);
    if (Engine::Rigidbody* body = rigidbody.get()) body->isKinematic = false;
    SetEnabled(true);
    if (Game::CharacterSensor* sensor = CharacterSensor.get()) sensor->gameObject().SetActive(true);
    AnimationController* anim = animController.get();
    if (anim) anim->ExitAnimEnd();
    if (args.isReplaceOnRagdoll) {
        ReplaceOnRagdoll(args.canWakeUp, false);
        // Fetched only after ReplaceOnRagdoll, so that the camera and the push below act on the
        // ragdoll's hips and not on his own.
        Engine::Transform* hips = GetRagdollHips();
        if (CameraManager* cameras = CameraManager::Instance(); cameras && hips)
            cameras->SetCameraTarget(&hips->gameObject());
        const Engine::Rigidbody* vehicleBody = vehicle ? vehicle->MainRigidbody() : nullptr;
        // Throws the ragdoll along with the vehicle: at a velocity of (0, 0, 10) the hips gain (0,
        // 0.2, 30). VelocityChange ignores mass, so a heavy ragdoll flies as fast as a light one.
        if (hips && vehicleBody)
            if (auto* hipsBody = hips->gameObject().GetComponent<Engine::Rigidbody>())
                hipsBody->AddForce(vehicleBody->velocity() * 3.f + Engine::Math::Up * 0.2f,
                                   Engine::ForceMode::VelocityChange);
        // Beside a blocked car door the ragdoll would lie inside the obstacle, so it is put above
        // the car along the car's own up axis: an upright car at (0, 1, 0) with a distance of 2
        // gives (0, 3, 0).
        if (vehicle && vehicleObject && vehicle->GetVehicleType() == VehicleType::Car) {
            Engine::Vector3 offset(0.f);
            if (vehicle->IsDoorBlockedOffset(BlockedLayerMask, transform().position(), offset, true))
                if (Engine::SceneObject* ragdoll = CurrentRagdoll())
                    ragdoll->transform().SetPosition(vehicleObject->transform().position() +
                                                     vehicleObject->transform().up() * vehicle->ExitUpDistance());
        }
    }
    // Turns him half round first, then lines the camera up with the new direction, so the two
    // agree when he gets control back.
    if (args.revertYRotateOnFinish) {
        transform().SetForward(-transform().forward());
        if (Engine::SceneObject* camObject = cam.get()) camObject->transform().SetForward(transform().forward());
    }
    if (Engine::Component* guard = dontGoThroughThings.get()) guard->SetEnabled(true);
    ResetRotation();
}

// --- the driver seat -----------------------------------------------------------------------------------------

void Player::ProceedDriverStatus(Vehicle::IDrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    // Only the return to the pool is needed on the way out: the callback registered below clears
    // the hero's fields and the damage subscription.
    if (!isGettingIn) {
        if (Engine::SceneObject* seat = initiatedDriverStatusGO.get(); seat && PoolManager::InstanceExists())
            PoolManager::Instance().ReturnToPool(seat);
        return;
    }
    Engine::SceneObject* prefab = DriverStatusPrefab.get();
    Engine::SceneObject* vehicleObject = ObjectOf(vehicle);
    if (!prefab || !vehicleObject || !PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* seatObject = pool.GetFromPool(*prefab);
    if (!seatObject) return;
    auto* seat = seatObject->GetComponent<Game::DriverStatus>();
    // Checked before any field is set, so the hero never points to a seat he can't use, and the
    // object goes back to the pool instead of being lost.
    if (!seat) {
        Engine::Log::Error("the driver seat template has no DriverStatus", prefab->name());
        pool.ReturnToPool(seatObject);
        return;
    }
    initiatedDriverStatusGO = seatObject;
    InitiatedDriverStatus = seat;
    // The handler looks the vehicle up at each hit, so damage arriving after it has gone is
    // dropped.
    Engine::Ref<Engine::SceneObject> vehicleRef(vehicleObject);
    // The seat may go back on its own (it dies): the vehicle stops hearing of it and the hero forgets it.
    driverSeatDamage = seat->DamageEvent.Subscribe([vehicleRef](float damage, HitEntity* owner) {
        if (Vehicle::IDrivableVehicle* v = PlayerInteractionsManager::VehicleOf(vehicleRef.get()))
            v->OnDriverStatusDamageEvent(damage, owner);
    });
    Engine::Ref<Player> self(this);
    pool.AddBeforeReturnEvent(seatObject, PoolEvent(this, [self](Engine::SceneObject& returned) {
        Player* hero = self.get();
        // Only the current seat may clear the fields: if seat A is returned after B has taken its
        // place, B and its subscription stay.
        if (!hero || hero->initiatedDriverStatusGO.get() != &returned) return;
        hero->driverSeatDamage = Engine::Subscription();
        hero->initiatedDriverStatusGO = nullptr;
        hero->InitiatedDriverStatus = nullptr;
    }));
    Engine::Transform& t = seatObject->transform();
    // Attached before it is placed, because the position and rotation that follow are relative to
    // the vehicle.
    t.SetParent(&vehicleObject->transform(), false);
    t.SetLocalPosition(vehicle.PlayerDriverSeatPosition());
    t.SetLocalRotation(Engine::Math::Euler(vehicle.PlayerDriverSeatRotation()));
    // Set up first, so that the vehicle receives a seat that already knows its hero and whether he
    // can be hurt.
    seat->Init(gameObject(), vehicle.DriverIsVulnerable());
    vehicle.SetCurrentDriver(seat);
    // With a delay the seat starts switched off and DelayedDriverStatusActivator turns it on; with
    // a delay of 0 it is active at once.
    if (delayedActivateTime > 0.f) {
        seatObject->SetActive(false);
        if (gameObject().activeInHierarchy()) StartRoutine(DelayedDriverStatusActivator(delayedActivateTime));
    }
}

Engine::Routine Player::DelayedDriverStatusActivator(float delay) {
    co_await Engine::WaitSeconds{delay};
    // Read after the wait, not before: if the seat went back to the pool meanwhile, the field is
    // null and nothing is switched on.
    if (Engine::SceneObject* seat = initiatedDriverStatusGO.get()) seat->SetActive(true);
}

// The offset is added at the end of the frame to wherever he stands by then, so movement made in
// the meantime is kept.
void Player::ApplyOffset(const Engine::Vector3& offset) {
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(ApplyOffsetDelay(offset));
}

Engine::Routine Player::ApplyOffsetDelay(Engine::Vector3 offset) {
    co_await Engine::EndOfFrame{};
    transform().SetPosition(transform().position() + offset);
}

} // namespace Game
