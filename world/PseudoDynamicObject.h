#pragma once
// A piece of street furniture that stands still until something hits it. For now what explosions call:
// turning it into a free body pushed by the blast; the props themselves come with the world's props.
#include "engine/math/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class PseudoDynamicObject : public Engine::Component {
    VANTAGE_COMPONENT("PseudoDynamicObject")
public:
    virtual void ReplaceOnDynamic(const Engine::Vector3& /*force*/, const Engine::Vector3& /*direction*/) {
        if (logged) return;
        logged = true;
        Engine::Log::Info("props come free with the world's props", gameObject().name());
    }

    template <class B> static void Describe(B&) {}

private:
    bool logged = false;
};

} // namespace Game
