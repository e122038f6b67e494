/*
 * Registers the concrete physics components with the component type registry, one call per type.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    ComponentType::Register<Rigidbody>();
    ComponentType::Register<BoxCollider>();
    ComponentType::Register<SphereCollider>();
    ComponentType::Register<CapsuleCollider>();
    ComponentType::Register<MeshCollider>();
    // Joint itself is abstract, since its Build is pure virtual, so only its concrete kinds appear
    // here.
    ComponentType::Register<FixedJoint>();
    ComponentType::Register<HingeJoint>();
    ComponentType::Register<CharacterJoint>();
    ComponentType::Register<WheelCollider>();
}

} // namespace Engine
