#pragma once
// The pass-through guard of a fast body. For now only the type and the reset after a teleport; the
// tunnelling check comes with the vehicle work.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class DontGoThroughThings : public Engine::Component {
    VANTAGE_COMPONENT("DontGoThroughThings")
public:
    void SetPrevPostion() { previousPosition = transform().position(); }
    void SetPrevPostion(const Engine::Vector3& newPosition) { previousPosition = newPosition; }

    template <class B> static void Describe(B&) {}

private:
    Engine::Vector3 previousPosition{0.f};
};

} // namespace Game
