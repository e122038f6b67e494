#pragma once
// The steering wheel: the finger's turn around the wheel becomes a steering axis that springs back once
// the finger lifts.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/widgets/VirtualAxis.h"

namespace Game {

class Wheel : public Engine::Component,
              public Engine::IPointerDownHandler,
              public Engine::IPointerUpHandler,
              public Engine::IDragHandler {
    VANTAGE_COMPONENT("Wheel")
public:
    // A jump larger than this between two drag steps is the arctangent wrapping, not the finger.
    static constexpr float kWrapJumpDegrees = 90.f;

    Engine::Ref<Engine::RectTransform> WheelImage;
    float MaxMinRotationAngle = 540.f;
    float WheelMoveSmoothness = 1.f;
    std::string horizontalAxisName = "Horizontal";

    template <class B> static void Describe(B& t) {
        t.Field("WheelImage", &Wheel::WheelImage);
        t.Field("MaxMinRotationAngle", &Wheel::MaxMinRotationAngle);
        t.Field("WheelMoveSmoothness", &Wheel::WheelMoveSmoothness);
        t.Field("horizontalAxisName", &Wheel::horizontalAxisName);
    }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;

    // A drag step at the screen point.
    void TurnWheel(Engine::Vector2 pointer);
    // Screen pixels per layout unit of the rectangle.
    static float ScaleRatio(Engine::RectTransform& rect);

    float currentAngle() const { return _currWheelAngle; }

private:
    void UpdateAxis();

    Engine::Vector2 _startPos{0.f};
    Engine::Vector2 _tempWheelPos{0.f};
    Engine::Vector2 _wheelStartPos{0.f};
    VirtualAxis horizontalVirtualAxis;
    float _wheelRadius = 0.f;
    bool _isSteering = false;
    float _currWheelAngle = 0.f;
    float _angleOld = 0.f;
    float _angleNew = 0.f;
    bool started = false;
};

} // namespace Game
