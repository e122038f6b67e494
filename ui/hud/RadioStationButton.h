#pragma once
// A station button of the car radio's panel: while a finger is on it, it pushes the radio axis one way, as
// the "[" and "]" keys do; the radio changes station when the axis comes back to rest.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/PointerEvents.h"
#include "ui/controls/widgets/VirtualAxis.h"

namespace Game {

class RadioStationButton : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("RadioStationButton")
public:
    std::string AxisName = "Radio";
    // +1 for the next station, -1 for the previous one.
    float Direction = 1.f;

    template <class B> static void Describe(B& t) {
        t.Field("AxisName", &RadioStationButton::AxisName);
        t.Field("Direction", &RadioStationButton::Direction);
    }

    void OnEnable() override { axis.Register(AxisName); }
    // A panel hidden under a held finger lets go, which reads as a release.
    void OnDisable() override { axis.Remove(); }
    void OnPointerDown(const Engine::PointerEventData&) override { axis.Update(Direction); }
    void OnPointerUp(const Engine::PointerEventData&) override { axis.Update(0.f); }

private:
    VirtualAxis axis;
};

} // namespace Game
