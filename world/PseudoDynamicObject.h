#pragma once
// Street furniture that stands still and costs no physics until something moves it. For now only the
// switch that makes it a free body, as the rope and the kick call it; the hits, the speed limit and the
// return to rest come with the props work.
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"

namespace Game::GlobalComponent {

class PseudoDynamicObject : public Engine::Component {
    VANTAGE_COMPONENT("PseudoDynamicObject")
public:
    // Physical from now on; force is an impulse, direction an angular impulse.
    void ReplaceOnDynamic(const Engine::Vector3& force, const Engine::Vector3& direction) {
        Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
        if (!body) body = gameObject().AddComponent<Engine::Rigidbody>();
        body->isKinematic = false;
        body->useGravity = true;
        body->AddForce(force, Engine::ForceMode::Impulse);
        body->AddTorque(direction, Engine::ForceMode::Impulse);
    }
    // The body ReplaceOnDynamic made free; none before.
    Engine::Rigidbody* Body() const { return GetComponent<Engine::Rigidbody>(); }

    template <class B> static void Describe(B&) {}
};

} // namespace Game::GlobalComponent
