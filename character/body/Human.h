#pragma once
// The humanoid body on top of the damageable entity: footsteps and swim splashes, holding a swimmer at
// the surface, drowning, falls from hard collisions and from speed, the ragdoll that stands in for the
// body, pickups dropped on death and the attack snapshot for the animation controller.
#include <memory>
#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "character/body/HumanAttackState.h"
#include "combat/WeaponHolder.h"
#include "core/audio/AudioClipField.h"
#include "core/pool/IInitable.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AnimationController;
class RagdollDrowning;

class Human : public HitEntity, public IInitable {
    VANTAGE_COMPONENT("Human")
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2.f;
    static constexpr float OnBigDynamicCollisionForceCounter = 3.f;
    static constexpr float OnCollisionDamageCounter = 1.f;
    static constexpr float VelocityReduction = 5.f;
    static constexpr float VelocityTreshold = 35.f;
    static constexpr float AlarmShoutRange = 20.f;
    static constexpr float MinVelocityToFall = 22.f;
    static constexpr float CheckSpeedTime = 2.f;
    static constexpr float lowInputMultiplier = 4.f;
    static constexpr float MinPlayerHealthToHealthPack = 50.f;
    // A hit counts as from behind above this cosine between the forward axis and the hit's motion.
    static constexpr float kBackHitCosine = 0.2f;
    static constexpr float kSlowUpdatePeriod = 1.f;
    static constexpr int kWakeUperPoolCount = 2;
    static constexpr const char* kFistsName = "Fists";
    static constexpr const char* kRagdollHipsName = "hips";

    // Layers "Character" and "BigDynamic", looked up by the first body created.
    static inline int chatacterLayerNumber = -1;
    static inline int bigDynamicLayerNumber = -1;

    Engine::Ref<Engine::SceneObject> specificRagdoll;
    bool Remote = false;
    Engine::Ref<Engine::AudioSource> AudioSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> footsteps;
    bool IsSwiming = false;
    bool IsDrowning = false;
    std::vector<std::shared_ptr<Engine::AudioClip>> SwimSplashes;
    float SwimOffset = -1.6f;
    float SwimLerpMult = 5.f;
    float DamagePerDrow = 10.f;
    std::string SwimEffect = "Object_Based/Character_Based/Water/Swim_Medium";
    Engine::Ref<Engine::SceneObject> Ragdoll;
    // Without it the body never gets up from a ragdoll and collisions never knock it down.
    Engine::Ref<Engine::SceneObject> RagdollWakeUper;
    float DestroyTime = 0.f;
    int LayerNumber = 12;
    Engine::Ref<Engine::SceneObject> PickupPrefab;
    Engine::Ref<Engine::SceneObject> rootModel;
    bool IsTransformer = false;
    // A component that tells the transformer's form (Vehicle::ITransformerForm).
    Engine::Ref<Engine::Component> Transformer;
    float OnCollisionKnockingTreshold = 10.f;

    Human();

    // Lifecycle.
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void Initialization(bool setUpHealth = true) override;
    void Init() override;
    void DeInit() override;
    void InitializationWithoutHPAndAnimator();
    void ScriptsInitialization();
    void AudioInitialize();
    void SetRootModel(Engine::SceneObject* model) { rootModel = model; }

    // Sound and water.
    virtual void Footsteps();
    virtual void Swim();
    void Drowning(float waterHight, float drowningDamageMult) override;

    // Damage and death.
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f,
               bool isCritical = false) override;
    void OnDie() override;
    virtual void OnDieSpecific();
    // What the body does on dying beyond the entity's notices: the pickup drop and the ragdoll.
    void BodyDeathSteps();
    virtual void DropPickup();

    // Falling.
    void OnContactEnter(const Engine::Collision& collision) override;
    HitEntity* FindCollisionDriver(const Engine::Collision& collision) const;
    virtual void OnCollisionSpecific(const Engine::Collision& collision);
    void SlowUpdate() { VelocityCheck(); }
    virtual void VelocityCheck();

    // Ragdoll.
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning);
    // The main variant; the ragdoll in use, none when there is none to use.
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initRagdoll, bool isDrowning);
    // The ragdoll's nodes take the pose of the model's bones of the same name, or else of the bone
    // playing the same role in the two skeletons; a node matching neither keeps its place on its parent.
    void CopyTransformRecurse(const Engine::Transform& mainModelTransform, Engine::SceneObject& ragdoll);
    void ClearCurrentRagdoll();
    Engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.get(); }
    Engine::SceneObject* GetCurrentRagdoll() const { return currentRagdoll.get(); }
    float DestroyRagdollTimeAt() const { return DestroyRagdollTime; }
    // When a kept ragdoll is cleared away; 0 = never.
    void SetDestroyRagdollTime(float time) { DestroyRagdollTime = time; }

    // Immunity to being knocked down; several sources may hold each at once.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    void SetRDCollInvul(bool value) { Count(rdCollInvulCount, value); }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    void SetRDExpInvul(bool value) { Count(rdExpInvulCount, value); }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDFullInvul(bool value) {
        SetRDCollInvul(value);
        SetRDExpInvul(value);
    }

    // Weapons.
    void Attack();
    void Attack(HitEntity* entity);
    void Attack(const Engine::Vector3& direction);
    Weapons::WeaponArchetype GetWeaponType() const;
    Weapons::RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();
    const AttackState& UpdateAttackState(bool attack);

    // Bones.
    static Engine::Transform* GetHipsTransform(const Engine::SceneObject& model);
    // The bone playing the hips role under `root` (its animator's avatar, else the standard names).
    static Engine::Transform* FindHipsBone(const Engine::SceneObject& root);
    Engine::Transform* GetHips();
    Engine::Transform* GetMetarig();
    Engine::Transform* GetRagdollHips() const;
    virtual Engine::Rigidbody* MainRigidbody();

    // The current hero (the player manager's) is this body.
    bool IsHero() const;
    AnimationController* AnimController() const { return animController.get(); }
    Weapons::IWeaponHolder* WeaponController() const;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("specificRagdoll", &Human::specificRagdoll);
        t.Field("Remote", &Human::Remote);
        t.Field("AudioSource", &Human::AudioSource);
        t.Field("footsteps", &Human::footsteps);
        t.Field("SwimSplashes", &Human::SwimSplashes);
        t.Field("SwimOffset", &Human::SwimOffset);
        t.Field("SwimLerpMult", &Human::SwimLerpMult);
        t.Field("DamagePerDrow", &Human::DamagePerDrow);
        t.Field("SwimEffect", &Human::SwimEffect);
        t.Field("Ragdoll", &Human::Ragdoll);
        t.Field("RagdollWakeUper", &Human::RagdollWakeUper);
        t.Field("DestroyTime", &Human::DestroyTime);
        t.Field("LayerNumber", &Human::LayerNumber);
        t.Field("PickupPrefab", &Human::PickupPrefab);
        t.Field("rootModel", &Human::rootModel);
        t.Field("IsTransformer", &Human::IsTransformer);
        t.Field("Transformer", &Human::Transformer);
        t.Field("OnCollisionKnockingTreshold", &Human::OnCollisionKnockingTreshold);
    }

protected:
    // One overlapping play of a step or splash clip.
    virtual void PlayStepSound(const std::shared_ptr<Engine::AudioClip>& clip);
    // The ragdoll's hips bone: where pushes and the float act.
    static Engine::Transform* RagdollPushHips(const Engine::SceneObject& ragdoll);
    // The camera looks at the lying hero: the ragdoll's configuration while he may get up, else the dead
    // camera.
    void FollowRagdollWithCamera(bool canWakeUp);
    bool TransformerInCarForm() const;

    Engine::Ref<Engine::SceneObject> currentRagdoll;
    Engine::Ref<Game::RagdollDrowning> ragdollDrowning;
    float DestroyRagdollTime = 0.f;
    Engine::Ref<Game::AnimationController> animController;
    Engine::Ref<Engine::Component> weaponController;
    int rdCollInvulCount = 0;
    float timeToClipEnd = 0.f;
    int footstepIndex = 0;
    int SplashIndex = 0;
    SlowUpdateProc slowUpdateProc;
    Engine::Vector3 lastPosition{0.f};
    Engine::Vector3 velocityDamage{0.f};
    float checkSpeedTimer = 0.f;
    Engine::Ref<Engine::Rigidbody> mainRigidbody;
    Engine::Ref<Engine::SceneObject> metarig;
    Engine::Ref<Engine::SceneObject> hips;
    AttackState attackState;
    int rdExpInvulCount = 0;

private:
    void TakeLayerAndVelocity(Engine::SceneObject& node) const;
    static void Count(int& counter, bool raise) {
        if (raise)
            ++counter;
        else if (counter > 0)
            --counter;
    }
};

} // namespace Game
