#pragma once
// What the smart brain asks of the entities it fights: whether one is the hero's seat, a driver's seat,
// a vehicle or the hero's ragdoll, the vehicle behind an armoured seat, and where its path turns next.
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshTypes.h"

namespace Engine {
class Transform;
}

namespace Game {

class HitEntity;
class BaseStatusNPC;
class SmartHumanoidWeaponController;

namespace SmartTargets {

bool IsDriverSeat(const HitEntity* entity);
bool IsHeroSeat(const HitEntity* entity);
bool IsHeroRagdoll(const HitEntity* entity);
bool IsVehicleOrSeat(const HitEntity* entity);
// The status of the vehicle around an armoured driver's seat; none for anything else.
HitEntity* ArmouredVehicleOf(HitEntity* entity);
// The first corner of the path farther than half a metre from the point, else its end; the point itself
// without a path.
Engine::Vector3 SteeringTarget(const Engine::NavMeshPath& path, const Engine::Vector3& from);
// A dead fighter's gun drops its ammunition beside him; a robot of a transformers game drops energy.
void DropGun(const BaseStatusNPC& status, const Engine::Transform& root, const SmartHumanoidWeaponController* weapons);

} // namespace SmartTargets
} // namespace Game
