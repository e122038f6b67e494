#pragma once
#include "engine/scene/Component.h"

namespace Game {

// Marks an object in authored scenes; it does nothing.
class Namespace : public Engine::Component {
    VANTAGE_COMPONENT("Namespace")
};

// Lets a trigger volume report colliders that stay inside it; the handler has no work of its own.
class ActivateOnTriggerStayHack : public Engine::Component {
    VANTAGE_COMPONENT("ActivateOnTriggerStayHack")
public:
    void OnTriggerStay(Engine::Collider&) override {}
};

} // namespace Game
