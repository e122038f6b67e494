#pragma once
// Turns the on-screen crosshair into rays in the world. It owns the crosshair (its resting point, colour
// and glide), the auto-aim that finds a living target under the crosshair twice a second, the smoothed
// aim point the rope shoots through, and the shot casts every ranged weapon of the hero and his vehicles
// uses: a ray from the camera through the crosshair finds the aim point, a ray from the muzzle toward it
// finds what is hit, and the result says whether that is an enemy.
#include <cstdint>

#include "character/body/HitEntity.h"
#include "combat/RangedWeapon.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Game {

class Player;

enum class TargetType { Enemy = 0, Default = 1, UseObject = 2, None = 3 };

// What one cast found. Every cast fills the manager's one shared result: read it before the next cast.
struct CastResult {
    Engine::Ref<Engine::SceneObject> TargetObject;
    Engine::Vector3 HitPosition{0.f};
    Game::TargetType TargetType = Game::TargetType::None;
    Engine::Ref<Game::HitEntity> HitEntity;
    // The ray's direction.
    Engine::Vector3 HitVector{0.f};
    // To the hit, or the whole ray when nothing was hit.
    float RayLength = 0.f;
};

class TargetManager : public Engine::Component {
    VANTAGE_COMPONENT("TargetManager")
public:
    // Metres a shot goes on inside a vehicle to find who sits in it.
    static constexpr float VehiclePierceRange = 4.f;
    static constexpr const char* AutoAimKey = "AutoAim";
    static constexpr Engine::Color AimedCrosshairColor = Engine::Color::Red();

    // The layer "Character", looked up at creation.
    static inline int chatacterLayerNumber = -1;

    std::uint32_t AimingLayerMask = 0xFFFFFFFFu;
    // Also what the animation controllers test for a robot in front.
    std::uint32_t ShootingLayerMask = 0xFFFFFFFFu;
    // Set by the animation controller while the crosshair must not show.
    bool HideCrosshair = false;
    Engine::Ref<Engine::Image> CrosshairImage;
    Engine::Color CrosshairColor = Engine::Color::White();
    // The crosshair's resting point.
    Engine::Ref<Engine::RectTransform> CrosshairStart;
    float autoAimPositioningSpeed = 1.f;
    // Seconds between target searches.
    float aimingUpdateRate = 0.5f;
    bool UseAutoAim = false;
    Engine::Ref<Engine::Toggle> AutoAimToggle;
    // Rewritten by the hero every physics step while auto-aim is on.
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    // The target entity, whose node the crosshair follows.
    Engine::Ref<Game::HitEntity> AutoAimTarget;
    // The aiming camera; the camera rig's when not set.
    Engine::Ref<Engine::Camera> Camera;
    // The hold height of humanoid shooters.
    Engine::Vector3 HumanoidWeaponHoldPosition{0.f, 1.f, 0.f};
    // The target's shoot offset in its own axes.
    Engine::Vector3 autoAimOffset{0.f};

    ~TargetManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // None until a manager was created: callers skip their crosshair work then.
    static TargetManager* Instance() { return instance_; }

    // The auto-aim offset in world axes: where NPC weapons aim at the same target.
    Engine::Vector3 TargetLocalOffset() const {
        const HitEntity* t = AutoAimTarget.get();
        if (!t) return Engine::Vector3(0.f);
        const Engine::Transform& n = t->transform();
        return autoAimOffset.x * n.right() + autoAimOffset.y * n.up() + autoAimOffset.z * n.forward();
    }

    // Screen points (pixels from the bottom-left).
    Engine::Vector2 RopeAimPosition() const { return ropeAimPosition; }
    Engine::Vector2 CurrCrosshairPosition() const;
    Engine::Vector2 CrosshairImagePosition() const { return crosshairImagePosition; }

    // The shot of the tank's gun: the weapon's reach, from its muzzle.
    CastResult& ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatterVector,
                                Weapons::RangedWeapon* customWeapon);
    // The aim point under the crosshair, the shot from the muzzle (or, for a humanoid, from beside him
    // at the hold height) toward it with the scatter added. A weapon that is not given is the hero's
    // ranged weapon in hand; a distance of 0 or less reaches the camera's far clip.
    CastResult& ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatterVector,
                                Engine::Vector3& shotDirVector, float maxShotDistance,
                                Weapons::RangedWeapon* customWeapon, bool humanoidShoot);
    CastResult& CastWithRay(HitEntity* owner, const Engine::Ray& ray, float maxDistance);
    // From the owner's hold point, for weapons without a muzzle.
    CastResult& ShootAt(HitEntity* owner, const Engine::Vector3& direction, float maxShootDistance);
    CastResult& ShootFromAt(HitEntity* owner, const Engine::Vector3& fromPos, const Engine::Vector3& direction,
                            float maxShootDistance);
    const CastResult& LastCastResult() const { return castResult; }
    // The camera ray through the crosshair's resting point.
    Engine::Ray GetCameraScreenPointToRay() const;

    void LoadAutoAim();
    void SaveAutoAim();
    // The settings toggle's action.
    void ChangeAutoAim();

    // The target search, run on its own timer; exposed so a caller may look again at once.
    void FindTarget();

    // A debug aid: three lines of length scale centred on the position, along the world's right, forward
    // and up axes, kept for lifeTime seconds; shown while the scene's debug drawing is on.
    static void DrawCross(const Engine::Vector3& position, const Engine::Color& color, float scale,
                          float lifeTime);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("AimingLayerMask", &TargetManager::AimingLayerMask);
        t.Field("ShootingLayerMask", &TargetManager::ShootingLayerMask);
        t.Field("CrosshairImage", &TargetManager::CrosshairImage);
        t.Field("CrosshairColor", &TargetManager::CrosshairColor);
        t.Field("CrosshairStart", &TargetManager::CrosshairStart);
        t.Field("autoAimPositioningSpeed", &TargetManager::autoAimPositioningSpeed);
        t.Field("aimingUpdateRate", &TargetManager::aimingUpdateRate);
        t.Field("UseAutoAim", &TargetManager::UseAutoAim);
        t.Field("AutoAimToggle", &TargetManager::AutoAimToggle);
        t.Field("Camera", &TargetManager::Camera);
        t.Field("HumanoidWeaponHoldPosition", &TargetManager::HumanoidWeaponHoldPosition);
        t.Operation("ChangeAutoAim", &TargetManager::ChangeAutoAim);
        t.Operation("LoadAutoAim", &TargetManager::LoadAutoAim);
        t.Operation("SaveAutoAim", &TargetManager::SaveAutoAim);
    }

private:
    Engine::Routine SearchTargets();
    Engine::Camera* AimCamera() const;
    float FarClip() const;
    Engine::Vector2 RestingPoint() const;
    // The hero's gun in hand; none for anything else.
    Weapons::RangedWeapon* HeroRangedWeapon() const;

    static inline TargetManager* instance_ = nullptr;

    CastResult castResult;
    // The search runs once it has started, also after the manager's object was switched off and on.
    bool searchStarted = false;
    Engine::RoutineHandle search;
    Engine::Vector2 crosshairImagePosition{0.f};
    Engine::Vector2 ropeAimPosition{0.f};
    Engine::Ref<Game::Player> player;
};

} // namespace Game
