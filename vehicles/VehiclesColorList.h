#pragma once
// The body colours a vehicle template picks from, as a list asset (a template object carrying the list).
#include <random>

#include "core/utils/BaseListScriptable.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Game::Vehicle {

class VehiclesColorList : public Engine::Component, public BaseListScriptable<Engine::Color> {
    VANTAGE_COMPONENT("VehiclesColorList")
public:
    // Editor aid: every colour replaced by a random opaque one.
    void Randomize() {
        static std::mt19937 random{std::random_device{}()};
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        for (Engine::Color& c : m_Details)
            c = Engine::Color(unit(random), unit(random), unit(random), 1.f);
    }

    template <class B> static void Describe(B& t) {
        t.Field("m_Details", &VehiclesColorList::m_Details);
        t.Operation("Randomize", &VehiclesColorList::Randomize);
    }
};

} // namespace Game::Vehicle
