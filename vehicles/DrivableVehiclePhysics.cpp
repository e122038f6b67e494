// The physical side of the vehicle body: impact damage and sounds, the water line and deep water, the
// ground check, and the return of vehicles nobody needs once they leave the active sectors.
#include <cmath>

#include "character/body/WaterSensor.h"
#include "character/player/Player.h"
#include "combat/VisualEffectsService.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "quests/VehicleEvents.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/VehicleController.h"
#include "vehicles/VehicleStatus.h"
#include "world/TrafficDriver.h"

namespace Game::Vehicle {

namespace {

void PlayAt(const Engine::Vector3& point, TypeOfSound type) {
    // Without a sound manager the impact stays silent.
    if (PointSoundManager* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(point, type);
}

// An object tagged Player that has no Player component counts as an ordinary human.
bool HeroIsTransformer(const Engine::SceneObject& other) {
    if (!other.CompareTag("Player")) return false;
    const auto* hero = other.GetComponent<Player>();
    return hero && hero->IsTransformer;
}

} // namespace

void DrivableVehicle::OnContactEnter(const Engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const Engine::ContactPoint& first = collision.contacts.front();
    // Only the part of the velocity along the normal counts, and it is positive while the bodies
    // approach. A fast car scraping along a wall therefore gets a small s.
    const float s = Engine::Math::Dot(collision.relativeVelocity, first.normal);
    Effects(collision, s);
    // Effects runs before this test and has its own limits, so a bump too weak to hurt is not
    // silenced here. The absolute value also lets a fast separating contact through to
    // OnCollisionSpecific, but without damage: with DamagePerSpeed at 2, s = 10 gives 20 and s =
    // -10 gives 0.
    if (std::fabs(s) < SpeedForImpact) return;

    // A contact moving apart never counts as an impact: a collision must not heal anyone.
    const float damage = std::max(0.f, s) * DamagePerSpeed;
    Engine::SceneObject* other = collision.gameObject;
    if (damage > 0.f && other) {
        const int layer = other->layer();
        if (layer == bigDynamicLayerNumber) {
            // The object touched may sit above or below the one holding the status, so both
            // directions are searched. The comparison with the own status keeps the car from
            // damaging itself through one of its own parts.
            VehicleStatus* hit = other->GetComponentInChildren<VehicleStatus>();
            if (!hit) hit = other->GetComponentInParent<VehicleStatus>();
            if (hit && hit != GetVehicleStatus())
                hit->OnHit(DamageType::Collision, CurrentDriver.get(), damage, first.point,
                           Engine::Math::Normalized(first.point - transform().position()), 0.f, false);
        }
        // The car's own status is hit here only by static layers and only when
        // DamagingFromCollision is set. Ramming another vehicle damages that vehicle's status in
        // the branch above.
        if (DamagingFromCollision && IsStaticLayer(layer))
            if (VehicleStatus* status = GetVehicleStatus())
                status->OnHit(DamageType::Collision, CurrentDriver.get(), damage, first.point,
                              Engine::Math::Normalized(first.normal), 0.f, false);
    }
    OnCollisionSpecific(collision);
}

void DrivableVehicle::Effects(const Engine::Collision& collision, float relativeSpeed) {
    if (collision.contacts.empty() || relativeSpeed < 1.f) return;
    // The rigidbody's object is preferred, so the layer is read from the moving body and not from
    // whichever part was touched.
    Engine::SceneObject* other =
        collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
    if (!other) return;
    const int layer = other->layer();
    if (layer == terrainLayerNumber) return;
    const Engine::Vector3 point = collision.contacts.front().point;
    const float s = relativeSpeed;
    bool particles = false;
    // Characters are finished here, whether or not a sound was played, so they never reach the
    // particles below.
    if (IsCharacterLayer(layer)) {
        if (s > relativeSpeedForHitSmallDynamic)
            PlayAt(point, HeroIsTransformer(*other) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
        return;
    }
    if (layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber) {
        PlayAt(point, s >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
        particles = true;
    } else if ((layer == bigDynamicLayerNumber && s > relativeSpeedForHitSmallDynamic) ||
               layer == defaultLayerNumber) {
        PlayAt(point, s >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHitCar);
        particles = true;
    } else if (layer == smallDynamicLayerNumber && s > relativeSpeedForHitBigDynamic) {
        if (Engine::Rigidbody* body = collision.rigidbody) {
            // The timer limits how often light objects sound. It is set to 1 and OnPhysicsStep
            // lowers it by 2 per second, so a car ploughing through a heap is heard again after
            // about half a second.
            if (body->mass < LightObjectMass && hitTimer < 0.f) {
                PlayAt(point, TypeOfSound::CarHitHuman);
                hitTimer = 1.f;
            }
        } else {
            PlayAt(point, s >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
            particles = true;
        }
    }
    if (particles)
        if (VehicleController* c = controller.get()) c->Particles(collision);
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // The countdown stops once it has passed -1, which is enough for the test below zero in
    // Effects.
    if (hitTimer > -1.f) hitTimer -= 2.f * Engine::Time::deltaTime();
    if (Game::WaterSensor* sensor = WaterSensor.get()) {
        // The stored height is shared: CheckingIsOnWater compares it with the car's water line,
        // and DrowningDummyDriver passes it on to the ragdoll.
        waterHeight = sensor->CurrWaterSurfaceHeight();
        Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance();
        if (sensor->InWater()) {
            const Engine::Vector3 p = transform().position();
            visualEffectPosition = Engine::Vector3(p.x, waterHeight, p.z);
            if (effects) {
                // The heading is flattened onto the horizontal plane, so a pitching car does not
                // tilt the water effect.
                Engine::Vector3 facing =
                    Engine::Math::ProjectOnPlane(transform().forward(), Engine::Math::Up);
                effects->PlayEffect(WaterEffect, transform(), visualEffectPosition,
                                    Engine::Math::Normalized(facing));
            }
            HitEntity* driver = CurrentDriver.get();
            if (!DeepInWater || !driver) return;
            driver->Drowning(waterHeight, 1.f);
            if (IVehicleEvents* events = IVehicleEvents::Instance()) events->VehicleDrawingEvent(*this);
        } else if (effects) {
            effects->StopEffect(WaterEffect, transform());
        }
    }
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Engine::Routine DrivableVehicle::CheckingIsOnWater() {
    while (true) {
        // The offset follows the car's own up axis, so the line drops as the car rolls. With the
        // car at height 10 and an offset of 1, it lies at 11 upright and at 9 upside down, where
        // shallower water already counts as deep.
        const Engine::Vector3 line = transform().position() + transform().up() * MaxAcceptableWaterHigh;
        DeepInWater = waterHeight > line.y;
        co_await Engine::WaitSeconds{WaterCheckPeriod};
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    Game::Vehicle::DummyDriver* driver = DummyDriver.get();
    if (!DeepInWater || !driver) return;
    // No disturber is passed, so nobody is reported for this death, and the zero direction leaves
    // the ragdoll without a push.
    driver->DropRagdoll(nullptr, Engine::Vector3(0.f), false, true, waterHeight);
    ResetDriver();
}

void DrivableVehicle::VerySlowUpdate() {
    if (!SectorManager::InstanceExists() ||
        SectorManager::Instance().IsInActiveSector(transform().position()))
        return;
    // A car with a TrafficDriver below it is left alone even outside the active sectors.
    if (GetComponentInChildren<TrafficDriver>()) return;
    // Destroying is the last resort, for a car that has no pool prefab or that the pool refuses to
    // take back.
    if (PoolManager::InstanceExists() && PoolManager::Instance().PrefabOf(&gameObject()) &&
        PoolManager::Instance().ReturnToPool(&gameObject()))
        return;
    if (GameManager::ShowDebugs) Engine::Log::Info(kNotPooledDebugLine, gameObject().name());
    scene().Destroy(&gameObject());
}

} // namespace Game::Vehicle
