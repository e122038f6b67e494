/*
 * Two loops share the crosshair state here: a timed routine picks AutoAimTarget with a ray through
 * the resting point, and the frame update turns that target into a screen goal and lets the
 * crosshair glide there. Shots read the place where the crosshair image really is, so a crosshair
 * drawn to a target bends them toward it. All shot methods end in CastWithRay, which overwrites
 * the one castResult and returns a reference to it. OnStart must have run before the search
 * exists; OnEnable only revives it.
 */
#include "character/interaction/TargetManager.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"
#include "core/profile/BaseProfile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "ui/hud/ScreenPlacement.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

namespace {

using QTI = Engine::QueryTriggerInteraction;

// Sensors and water volumes are no targets: every cast here passes through triggers.
constexpr QTI kSolidOnly = QTI::Ignore;

// The z of 0 is a filler: a screen point has only x and y here.
Engine::Vector3 ScreenPoint(const Engine::Vector2& p) {
    return Engine::Vector3(p.x, p.y, 0.f);
}

Engine::Vector2 LerpPoint(const Engine::Vector2& a, const Engine::Vector2& b, float t) {
    return Engine::Vector2(Engine::Math::Lerp(a.x, b.x, t), Engine::Math::Lerp(a.y, b.y, t));
}

// A missing owner counts as NoneFaction, so a shot without a shooter still gets a relation from
// the table.
Relations RelationOf(const HitEntity* owner, const HitEntity& target) {
    const Faction ownFaction = owner ? owner->Faction : Faction::NoneFaction;
    // Without a faction table nobody is anyone's friend.
    if (!FactionsManager::InstanceExists()) return Relations::Neutral;
    return FactionsManager::Instance().GetRelations(ownFaction, target.Faction);
}

} // namespace

// The first manager created stays the instance; a later one does not replace it.
void TargetManager::OnCreate() {
    if (!instance_) instance_ = this;
    chatacterLayerNumber = Engine::Layers::NameToLayer("Character");
}

// The search and the stored auto-aim setting are taken up only when both the image and its resting
// point are set. Both screen positions start at the resting point, so the first frame does not
// glide in from the corner at (0, 0).
void TargetManager::OnStart() {
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    if (!Camera)
        if (CameraManager* cameras = CameraManager::Instance()) Camera = cameras->RigCamera;
    if (!CrosshairImage) Engine::Log::Warning("Crosshair Image is not set!", gameObject().name());
    if (CrosshairImage && CrosshairStart) {
        crosshairImagePosition = ScreenPointOf(*CrosshairStart);
        ropeAimPosition = crosshairImagePosition;
        // Tells OnEnable that there is a search to bring back; before this point it must not start
        // one.
        searchStarted = true;
        search = StartRoutine(SearchTargets());
        LoadAutoAim();
    } else {
        // The stored setting stays; auto-aim only waits for a scene that has a crosshair.
        UseAutoAim = false;
        crosshairImagePosition = RestingPoint();
        ropeAimPosition = crosshairImagePosition;
    }
}

void TargetManager::OnEnable() {
    // Routines stop with their object; a search once started comes back with it.
    if (searchStarted && !scene().routines().IsRunning(search)) search = StartRoutine(SearchTargets());
}

// --- the crosshair ----------------------------------------------------------------------------------------

Engine::Camera* TargetManager::AimCamera() const {
    // May still be null when there is no main camera either, so callers check the result.
    if (Engine::Camera* own = Camera.get()) return own;
    return Engine::Camera::main();
}

float TargetManager::FarClip() const {
    const Engine::Camera* cam = AimCamera();
    return cam ? cam->farClipPlane : 1000.f;
}

Engine::Vector2 TargetManager::RestingPoint() const {
    if (Engine::RectTransform* start = CrosshairStart.get()) return ScreenPointOf(*start);
    // Without a resting point the crosshair rests in the middle of the view.
    if (const Engine::Camera* cam = AimCamera())
        return Engine::Vector2(cam->pixelWidth() * 0.5f, cam->pixelHeight() * 0.5f);
    return Engine::Vector2(0.f);
}

// Gives where the image is now, which during a glide lies between the resting point and the
// target.
Engine::Vector2 TargetManager::CurrCrosshairPosition() const {
    if (Engine::Image* image = CrosshairImage.get())
        if (Engine::RectTransform* rect = image->rectTransform()) return ScreenPointOf(*rect);
    return RestingPoint();
}

// The glide comes first and so uses the goal set in the previous frame; the new goal is worked out
// below it.
void TargetManager::OnFrame() {
    const float dt = Engine::Time::deltaTime();
    // Covers a share of the remaining distance each frame: at speed 1 and a frame of 0.02 seconds,
    // 100 pixels away means a move of 2 pixels, then 1.96. The smoothing runs even with auto-aim
    // off, since RopeAimPosition hands out this value.
    ropeAimPosition = LerpPoint(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * dt);
    Engine::Image* image = CrosshairImage.get();
    Engine::RectTransform* imageRect = image ? image->rectTransform() : nullptr;
    if (UseAutoAim && imageRect) PlaceAtScreenPoint(*imageRect, ropeAimPosition);

    if (image) image->SetEnabled(!HideCrosshair);
    // While hidden the goal is left alone, so the glide above carries on toward the last one.
    if (HideCrosshair) return;

    const HitEntity* target = AutoAimTarget.get();
    if (target) {
        // The resting point is the fallback, kept when MoveCrosshair is off, no camera is found or
        // the target is behind the view.
        crosshairImagePosition = RestingPoint();
        if (MoveCrosshair)
            if (const Engine::Camera* cam = AimCamera()) {
                const Engine::Vector3 s = cam->WorldToScreenPoint(target->transform().position() + TargetLocalOffset());
                // A target that has gone behind the camera has no place on the screen.
                if (s.z > 0.f) crosshairImagePosition = Engine::Vector2(s.x, s.y);
            }
        if (image) image->color = ColorCrosshair && UseAutoAim ? AimedCrosshairColor : CrosshairColor;
    } else {
        crosshairImagePosition = RestingPoint();
        if (image) image->color = CrosshairColor;
    }
}

// Endless by design; it ends with its object. The wait is read anew on each round, so a changed
// aimingUpdateRate counts from the next wait on.
Engine::Routine TargetManager::SearchTargets() {
    for (;;) {
        FindTarget();
        co_await Engine::WaitSeconds(aimingUpdateRate);
    }
}

void TargetManager::FindTarget() {
    // Cleared before any test, so each early return below leaves no target instead of an outdated
    // one.
    AutoAimTarget = nullptr;
    if (!enabled()) return;
    const Engine::Camera* cam = AimCamera();
    if (!cam) return;
    Engine::RaycastHit hit;
    // The first solid thing in the mask ends the ray, so a wall in front of an entity hides it
    // from auto-aim.
    if (!Engine::Physics::Raycast(GetCameraScreenPointToRay(), hit, cam->farClipPlane, AimingLayerMask, kSolidOnly))
        return;
    if (!hit.collider) return;
    HitEntity* entity = hit.collider->gameObject().GetComponent<HitEntity>();
    if (!entity || entity->IsDead()) return;
    AutoAimTarget = entity;
    // Stored in the entity's own axes; TargetLocalOffset turns it into world axes on each use, so
    // it follows a turning target.
    autoAimOffset = entity->NpcShootVectorOffset;
}

// Goes through the resting point, not the moved crosshair. If the search followed the crosshair it
// had drawn to a target, it would keep finding that target after the player looked away.
Engine::Ray TargetManager::GetCameraScreenPointToRay() const {
    const Engine::Camera* cam = AimCamera();
    if (!cam) return Engine::Ray{};
    return cam->ScreenPointToRay(ScreenPoint(RestingPoint()));
}

// --- the setting ------------------------------------------------------------------------------------------

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue<bool>(AutoAimKey, true);
    // Sets the toggle without its event; a notification wired to ChangeAutoAim would flip the
    // setting straight back.
    if (Engine::Toggle* toggle = AutoAimToggle.get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
}

void TargetManager::SaveAutoAim() {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (Engine::Toggle* toggle = AutoAimToggle.get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
    // OnFrame places the image only while auto-aim is on, so switching it off must put the image
    // back here or it would stay where it last followed a target.
    if (Engine::Image* image = CrosshairImage.get())
        if (Engine::RectTransform* rect = image->rectTransform()) PlaceAtScreenPoint(*rect, RestingPoint());
    SaveAutoAim();
}

// --- the casts --------------------------------------------------------------------------------------------

Weapons::RangedWeapon* TargetManager::HeroRangedWeapon() const {
    PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->WeaponController.get() : nullptr;
    // The cast gives null for a weapon in hand that is not ranged, and also when nothing is held.
    return weapons ? dynamic_cast<Weapons::RangedWeapon*>(weapons->CurrentWeapon.get()) : nullptr;
}

CastResult& TargetManager::ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatterVector,
                                           Weapons::RangedWeapon* customWeapon) {
    // The final direction is not needed by this overload's caller, so it goes into a local.
    // Without a weapon the distance is 0, which the full overload turns into the far clip.
    Engine::Vector3 direction(0.f);
    return ShootFromCamera(owner, scatterVector, direction, customWeapon ? customWeapon->AttackDistance : 0.f,
                           customWeapon, false);
}

CastResult& TargetManager::ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatterVector,
                                           Engine::Vector3& shotDirVector, float maxShotDistance,
                                           Weapons::RangedWeapon* customWeapon, bool humanoidShoot) {
    const float far = FarClip();
    // Limits only the shot itself; the aim ray below still uses the full far clip.
    if (maxShotDistance <= 0.f) maxShotDistance = far;
    Weapons::RangedWeapon* weapon = customWeapon ? customWeapon : HeroRangedWeapon();
    const Engine::Camera* cam = AimCamera();

    Engine::Vector3 aimPoint(0.f);
    Engine::Vector3 cameraForward = Engine::Math::Forward;
    if (cam) {
        const Engine::Ray aim = cam->ScreenPointToRay(ScreenPoint(CurrCrosshairPosition()));
        Engine::RaycastHit hit;
        // With nothing under the crosshair the aim point is the far end of the ray, so the shot
        // still converges on the crosshair.
        aimPoint = Engine::Physics::Raycast(aim, hit, far, ShootingLayerMask, kSolidOnly) ? hit.point
                                                                                       : aim.GetPoint(far);
        cameraForward = cam->transform().forward();
    }

    const Engine::SceneObject* muzzle = weapon ? weapon->Muzzle.get() : nullptr;
    Engine::Vector3 origin(0.f);
    if (muzzle && humanoidShoot && owner) {
        const Engine::Transform& body = owner->transform();
        const Engine::Vector3 local = body.InverseTransformPoint(muzzle->transform().position());
        // Keeps the muzzle's sideways place but takes the height from the hold position and drops
        // the forward part. With a hold height of 1, a muzzle at (0.3, 1.4, 0.8) in the owner's
        // axes shoots from (0.3, 1, 0), so a barrel poking through a wall does not start the ray
        // behind it.
        origin = body.TransformPoint(Engine::Vector3(local.x, HumanoidWeaponHoldPosition.y, 0.f));
    } else if (muzzle) {
        origin = muzzle->transform().position();
    } else if (owner) {
        // A gun without a muzzle shoots from its owner's hold point.
        origin = owner->transform().position() + HumanoidWeaponHoldPosition;
    } else if (cam) {
        origin = cam->transform().position();
    }

    Engine::Vector3 direction = Engine::Math::Normalized(aimPoint - origin);
    // An aim point that coincides with the origin gives no direction, so the camera's forward
    // stands in.
    if (direction == Engine::Vector3(0.f)) direction = cameraForward;
    // A negative dot product means the aim point lies behind the muzzle, for instance on something
    // between camera and gun. The shot then follows the camera instead of flying backwards, unless
    // the weapon ignores its muzzle direction.
    if (muzzle && !weapon->IgnoreMuzzleDirection &&
        Engine::Math::Dot(direction, muzzle->transform().forward()) < 0.f)
        direction = cameraForward;
    // Scatter is added to a unit vector, so its size acts as a tangent: 0.1 at right angles to the
    // aim turns the shot by about 5.7 degrees. Normalizing again keeps distances along the ray
    // true.
    direction = Engine::Math::Normalized(direction + scatterVector);
    shotDirVector = direction;
    return CastWithRay(owner, Engine::Ray{origin, direction}, maxShotDistance);
}

CastResult& TargetManager::CastWithRay(HitEntity* owner, const Engine::Ray& ray, float maxDistance) {
    if (maxDistance <= 0.f) maxDistance = FarClip();
    // Every field is reset first, as the result object is reused. The values describe a miss: from
    // (0, 0, 0) along (0, 0, 1) with a distance of 50, the hit position is (0, 0, 50). This holds
    // for a direction of unit length.
    castResult.TargetObject = nullptr;
    castResult.HitEntity = nullptr;
    castResult.TargetType = TargetType::None;
    castResult.HitVector = ray.direction;
    castResult.RayLength = maxDistance;
    castResult.HitPosition = ray.origin + ray.direction * maxDistance;

    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, maxDistance, ShootingLayerMask, kSolidOnly) || !hit.collider)
        return castResult;
    Engine::SceneObject& hitObject = hit.collider->gameObject();
    castResult.TargetObject = &hitObject;
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit.point;
    castResult.RayLength = Engine::Math::Distance(ray.origin, hit.point);

    HitEntity* entity = hitObject.GetComponent<HitEntity>();
    // Scenery and the shooter himself stay Default with no HitEntity.
    if (!entity || entity == owner) return castResult;
    castResult.HitEntity = entity;
    // Dead and friendly entities are reported in HitEntity but keep the type Default, so callers
    // must test TargetType, not just the entity.
    if (entity->IsDead() || RelationOf(owner, *entity) == Relations::Friendly) return castResult;
    castResult.TargetType = TargetType::Enemy;

    // A shot into a vehicle goes on a little to find who sits in it.
    if (dynamic_cast<Vehicle::IVehicleDriverSource*>(entity) && chatacterLayerNumber >= 0) {
        // The second ray starts at the hit point and sees only the character layer, so the
        // vehicle's shell cannot stop it unless it is on that layer. The check for a layer of 0 or
        // more also guards the shift, which is undefined for -1.
        Engine::RaycastHit inside;
        if (Engine::Physics::Raycast(hit.point, ray.direction, inside, VehiclePierceRange,
                                     1u << chatacterLayerNumber, kSolidOnly) &&
            inside.collider)
            if (HitEntity* occupant = inside.collider->gameObject().GetComponent<HitEntity>()) {
                // Only position and entity change to the occupant; TargetObject, RayLength and the
                // Enemy type still come from the hit on the vehicle.
                castResult.HitPosition = inside.point;
                castResult.HitEntity = occupant;
            }
    }
    return castResult;
}

// The hold position is added along world axes, so the owner's rotation does not turn it. The
// direction is used as given and should have unit length.
CastResult& TargetManager::ShootAt(HitEntity* owner, const Engine::Vector3& direction, float maxShootDistance) {
    const Engine::Vector3 from =
        (owner ? owner->transform().position() : Engine::Vector3(0.f)) + HumanoidWeaponHoldPosition;
    return CastWithRay(owner, Engine::Ray{from, direction}, maxShootDistance);
}

CastResult& TargetManager::ShootFromAt(HitEntity* owner, const Engine::Vector3& fromPos,
                                       const Engine::Vector3& direction, float maxShootDistance) {
    return CastWithRay(owner, Engine::Ray{fromPos, direction}, maxShootDistance);
}

void TargetManager::DrawCross(const Engine::Vector3& position, const Engine::Color& color, float scale,
                              float lifeTime) {
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return;
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(rt->scene());
    // Each line runs half the scale to either side: a scale of 2 reaches from -1 to +1 around the
    // position on every axis.
    const float half = scale * 0.5f;
    for (const Engine::Vector3& axis :
         {Engine::Vector3(1, 0, 0), Engine::Vector3(0, 0, 1), Engine::Vector3(0, 1, 0)})
        debug.Line(position - axis * half, position + axis * half, color, lifeTime);
}

} // namespace Game
