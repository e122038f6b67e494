// The hero's physical condition: stamina, swimming and drowning, the danger warning, landings, which
// contacts may knock the hero down, footsteps and the flight sound.
#include <cmath>
#include <random>

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "character/animation/AnimationController.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/Explosion.h"
#include "core/audio/SoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "progression/HelpfullAdsManager.h"
#include "progression/StatBar.h"
#include "ui/hud/DangerIndicator.h"
#include "ui/localization/LocalizationManager.h"

namespace Game {

// --- stamina --------------------------------------------------------------------------------------------

void Player::ProceedStamina() {
    const AnimationController* anim = animController.get();
    const float dt = Engine::Time::deltaTime();
    const float forward = anim ? anim->GetForwardAmount() : 0.f;
    CharacterStat& stamina = stats.stamina;
    // defMoveState decides the price, so sprinting in flight uses the flight cost, which
    // UpdateStats takes from the stats.
    const float cost = defMoveState == MoveState::Fly ? StaminaPerFlySprint : StaminaPerSprint;

    // Counts down on each call and may run below zero. Sprinting and jumping set it back to 1.5
    // seconds, so the refill starts only after that long without either.
    StaminaRefillDelay -= dt;
    if (StaminaRefillDelay <= 0.f && !inputs.sprint && !inputs.jump && forward < RefillForwardAmountLimit &&
        !IsSwiming)
        stamina.DoFixedUpdate();
    // Swimming drains by time, whatever the refill delay says: at 0.4 per second, a step of 0.02
    // seconds takes 0.008.
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * dt);
    // Sprint needs a full second's cost in reserve, not just this step's share. With a cost of 0.4
    // and 0.3 left the sprint is refused, and the display is told the amount that was lacking.
    // Clearing the input here also keeps the charge and the forced forward movement below from
    // happening.
    if (inputs.sprint && cost > stamina.Current) {
        inputs.sprint = false;
        if (CharacterStatDisplay* display = stamina.StatDisplay.get()) display->OnChanged(cost);
    }
    // Holding sprint without moving forward costs nothing and does not restart the refill delay.
    if (inputs.sprint && forward > 0.f) {
        stamina.SetAmount(-cost * dt);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // A sprint that is still allowed always runs at full forward input, however slightly the stick
    // is pushed.
    if (inputs.sprint) inputs.moveInput.y = 1.f;

    if (stamina.Current < StaminaPerJump && HelpfullAdsManager::InstanceExists())
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsManager::HelpfullAdsType::Stamina, nullptr);

    Engine::AudioSource* breath = StaminaAduioSource.get();
    // With a maximum of 100 this starts below 15, and only while the hero is sprinting or jumping;
    // otherwise the breathing sound is stopped.
    if (stamina.Current < LowStaminaFraction * stamina.Max && (inputs.sprint || inputs.jump)) {
        if (breath && !breath->isPlaying()) breath->Play();
        if (auto* bar = dynamic_cast<StatBar*>(stamina.StatDisplay.get())) bar->Blink(bar->BarColor);
    } else if (breath && breath->isPlaying()) {
        breath->Stop();
    }

    if (Weapons::IWeaponHolder* weapons = WeaponController(); weapons && weapons->CurrentUsesEnergyAmmo())
        weapons->UpdateAmmoText();
}

// Called through the jump event that Initialization subscribes to, so the charge comes once per
// jump rather than per step.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// --- water ----------------------------------------------------------------------------------------------

bool Player::CheckSwiming() {
    if (defMoveState == MoveState::Fly || IsTransformer || !IsInWater) return false;
    const AnimationController* anim = animController.get();
    const SurfaceSensor* sensor = anim ? anim->SurfaceSensor.get() : nullptr;
    if (!sensor) return false;
    // The water must reach higher above the hero's origin than the swim offset, whose sign does
    // not matter. With the surface at 10, the hero at 8.5 and an offset of -1.2, the depth of 1.5
    // exceeds 1.2 and he swims; a depth of exactly 1.2 is not enough.
    if (sensor->CurrWaterSurfaceHeight() - transform().position().y <= std::fabs(SwimOffset)) return false;
    // The base version must be named: a plain Swim() would call the override below, which calls
    // this method again without end.
    Human::Swim();
    return true;
}

void Player::Swim() {
    IsSwiming = CheckSwiming();
}

bool Player::CheckDrowning() {
    const AnimationController* anim = animController.get();
    const SurfaceSensor* sensor = anim ? anim->SurfaceSensor.get() : nullptr;
    if (!sensor || !sensor->InWater() || defMoveState == MoveState::Fly) return false;
    // A transformer or a hero in a vehicle drowns as soon as the sensor is in water; a swimmer
    // only once his stamina is used up.
    const bool drowns = IsTransformer || InVehicle() || (IsSwiming && stats.stamina.Current <= 0.f);
    if (!drowns) return false;
    // The damage is scaled by the step's length, so DamagePerDrow is an amount per second.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Engine::Time::deltaTime(), Engine::Vector3(0.f),
          Engine::Vector3(0.f), 0.f, false);
    return true;
}

void Player::ControllDangerIndicator() {
    DangerIndicator* indicator = DangerIndicator::Instance();
    if (!indicator) return;
    const bool tooHigh = ToHighToFly();
    if (IsDrowning || tooHigh) {
        if (!indicator->IsActive())
            indicator->Activate(tooHigh ? LocalizationManager::Pick(kTooHighMessageZh, kTooHighMessage)
                                        : LocalizationManager::Pick(kDrowningMessageZh, kDrowningMessage));
    } else if (indicator->IsActive()) {
        indicator->Deactivate();
    }
}

// --- landings -------------------------------------------------------------------------------------------

namespace {

void PlayFallEffect(float impactVelocity) {
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    Fall* fall = effects->Create<Fall>();
    fall->ImpactVelocity = impactVelocity;
    fall->Play();
}

} // namespace

// Assigning replaces the earlier handler, so repeated set-up does not stack landings. The handler
// captures this hero and is cleared in OnDestroy.
void Player::UpdateOnFallImpact() {
    AnimationController* anim = animController.get();
    if (!anim) return;
    if (anim->useSuperheroLandings)
        anim->OnFallImpactCallback = [this](const Engine::Vector3& v) { OnFallImpactSuperhero(v); };
    else
        anim->OnFallImpactCallback = [this](const Engine::Vector3& v) { OnFallImpact(v); };
}

void Player::OnFallImpact(const Engine::Vector3& velocity) {
    const float vy = std::fabs(velocity.y);
    if (vy > FallVelocityTreshhold && !IsInWater) {
        const float over = vy - FallVelocityTreshhold;
        const Engine::Rigidbody* body = rigidbody ? rigidbody.get() : GetComponent<Engine::Rigidbody>();
        const float mass = body ? body->mass : 1.f;
        // Damage grows with the square of the speed above the threshold. Landing at 25 exceeds 10
        // by 15, so a body of mass 1 takes 225 / 75 = 3, and one of mass 70 takes 210.
        OnHit(DamageType::Collision, nullptr, over * over * mass / FallDamageDivisor, transform().position(),
              transform().up(), 0.f, false);
        if (!RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    // The grace period holds back only the effect; the damage above applies from the start.
    if (Engine::Time::timeSinceLevelLoad() > FallEffectLevelLoadGrace) PlayFallEffect(vy);
}

void Player::OnFallImpactSuperhero(const Engine::Vector3& velocity) {
    if (Engine::Time::timeSinceLevelLoad() <= SuperLandingLevelLoadGrace) return;
    // The multipliers weigh each axis separately. With the default (0, 1, 0) only vertical speed
    // counts: (8, -6, 0) gives a strength of 6, which passes the trigger of 5. This kind of
    // landing does not hurt the hero.
    const Engine::Vector3 s = velocity * TriggerSpeedMults;
    const float strength = Engine::Math::Magnitude(s);
    if (strength < TriggerSpeed || IsInWater) return;
    PlayFallEffect(strength);
    LandingExplosion();
}

void Player::LandingExplosion() {
    Engine::SceneObject* prefab = LandingExplosionPrefab.get();
    if (!prefab || !UseSuperLandingExplosion) return;
    const AnimationController* anim = animController.get();
    const Engine::Vector3 p = transform().position();
    // The blast is placed at the sensed ground height, since the hero's origin may not be exactly
    // on the ground; without a sensor his own height is used.
    const float ground = anim && anim->SurfaceSensor ? anim->SurfaceSensor->CurrGroundSurfaceHeight() : p.y;
    const Engine::Vector3 at(p.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y,
                             p.z + LandingExplosionOffset.z);
    Engine::SceneObject* blast = PoolManager::Instance().GetFromPool(*prefab, at, Engine::Math::Identity());
    if (!blast) return;
    if (auto* explosion = blast->GetComponent<Weapons::Explosion>()) explosion->Init(this, {&gameObject()});
}

// --- contacts, speed --------------------------------------------------------------------------------------

void Player::OnContactEnter(const Engine::Collision& collision) {
    const int layer = collision.gameObject ? collision.gameObject->layer() : -1;
    const AnimationController* anim = animController.get();
    const bool superLandings = anim && anim->useSuperheroLandings;
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = Engine::Layers::NameToLayer("SmallDynamic");
    // The check for zero or more keeps an unresolved layer number of -1 from matching the -1 given
    // to a contact without an object.
    const bool smallDynamic = smallDynamicLayerNumber >= 0 && layer == smallDynamicLayerNumber;
    if (smallDynamic || IsSwiming) return;
    // With superhero landings, only contacts with the big dynamic layer go on to the base
    // handling, so other contacts cannot knock the hero down through it.
    if (superLandings && (bigDynamicLayerNumber < 0 || layer != bigDynamicLayerNumber)) return;
    Human::OnContactEnter(collision);
}

void Player::OnCollisionSpecific(const Engine::Collision& collision) {
    const AnimationController* anim = animController.get();
    if (IsTransformer || (anim && !anim->NeedCollisionCheckInCurrentState())) return;
    Human::OnCollisionSpecific(collision);
    if (RDCollInvul()) return;
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    // The camera is moved only when there is a ragdoll to follow; otherwise it keeps its target.
    if (!ragdoll) return;
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) return;
    // The hips by their role in the ragdoll's skeleton, whatever its rig calls them.
    if (Engine::Transform* hipsNode = GetRagdollHips()) cameras->SetCameraTarget(&hipsNode->gameObject());
}

void Player::VelocityCheck() {
    const AnimationController* anim = animController.get();
    // Without an animation controller the check is skipped, while OnCollisionSpecific carries on
    // without one.
    if (anim && anim->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// --- sounds ---------------------------------------------------------------------------------------------

void Player::Footsteps() {
    AnimationController* anim = animController.get();
    if (anim && anim->IsObstacleClimbing()) return;
    Engine::AudioSource* source = AudioSource.get();
    if (defMoveState == MoveState::Fly) {
        // MaxHigh is a divisor below, so zero or less has to stop here.
        if (!anim || !source || anim->MaxHigh <= 0.f) return;
        const float m = std::max(std::fabs(anim->GetForwardAmount()), std::fabs(anim->GetStrafeAmount()));
        // This is the height as a share of the ceiling: at 150 of 200, h is 0.75 and h squared
        // 0.5625. With m at 0.2 the pitch becomes about 0.62 and the volume about 0.76 of the
        // sound setting, so the sound rises with both speed and height.
        const float h = 1.f - (anim->MaxHigh - transform().position().y) / anim->MaxHigh;
        if (!source->isPlaying()) {
            PlayerManager* players = PlayerManager::Instance();
            const Player* defaultHero = players && players->DefaulPlayer ? players->DefaulPlayer.get() : this;
            const auto& sounds = defaultHero->FlySounds;
            if (!sounds.empty()) {
                // Both bounds are inclusive, hence size minus one; the check for an empty list
                // keeps that subtraction from wrapping around.
                std::uniform_int_distribution<size_t> pick(0, sounds.size() - 1);
                source->clip = sounds[pick(random_)];
                source->Play();
                FlyingSound = true;
            }
        }
        source->pitch = m + FlySoundHeightPitch * h * h;
        source->volume = (m + h * h) * SoundManager::instance().GetSoundValue();
        return;
    }
    // Runs once after flight, because the flag records that the source was started for the flight
    // sound. Pitch and volume are restored before the footsteps take over.
    if (FlyingSound && source) {
        source->Stop();
        source->pitch = 1.f;
        source->volume = SoundManager::instance().GetSoundValue();
        FlyingSound = false;
    }
    Human::Footsteps();
}

} // namespace Game
