/*
 * Moves a player who enters the trigger to a spot found by a random walk. FindOutside casts a ray
 * down at each step and stops at the first hit on the ground layer; OnTriggerEnter then places the
 * player there.
 */
#include "vehicles/DontGoTrowBuilding.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

bool DontGoTrowBuilding::FindOutside(const Engine::Vector3& from, Engine::Vector3& landing) {
    if (GroundLayer < 0) {
        DrivableVehicle::ResolveLayerNumbers();
        GroundLayer = DrivableVehicle::terrainLayerNumber;
    }
    // Both ends of this distribution are included, so the steps are 5 to 9 units long.
    std::uniform_int_distribution<int> step(MinStep, MaxStep - 1);
    std::uniform_real_distribution<float> angle(0.f, 2.f * Engine::Math::PI);
    Engine::Vector3 b = from;
    bool hitAny = false;
    for (int i = 0; i < MaxTries; ++i) {
        const float r = static_cast<float>(step(random_));
        const float a = angle(random_);
        const Engine::Vector3 c = b + Engine::Vector3(r * std::cos(a), 0.f, r * std::sin(a));
        Engine::RaycastHit hit;
        const bool found = Engine::Physics::Raycast(c + Engine::Math::Up * RayLift, Engine::Math::Down, hit);
        // The next step starts from here even after a miss, so the search drifts away instead of
        // circling the start.
        b = c;
        if (!found) continue;
        hitAny = true;
        landing = hit.point;
        if (hit.collider && hit.collider->gameObject().layer() == GroundLayer) return true;
    }
    // If no ray met the ground layer, the last surface hit is still in `landing` and counts as a
    // result.
    return hitAny;
}

void DontGoTrowBuilding::OnTriggerEnter(Engine::Collider& other) {
    // A collider may sit on a child object, so the object that owns the body is the one checked
    // and moved.
    Engine::Rigidbody* body = other.attachedRigidbody();
    Engine::SceneObject& object = body ? body->gameObject() : other.gameObject();
    if (!object.CompareTag("Player")) return;
    Engine::Vector3 landing;
    // No ground anywhere in reach: he stays where he is.
    if (!FindOutside(object.transform().position(), landing)) return;
    object.transform().SetPosition(landing + Engine::Math::Up);
}

} // namespace Game::Vehicle
