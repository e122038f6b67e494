#pragma once
// A marker view with a distance label ("57 M") whose icon pulses between two colours on the real clock,
// so pauses do not stop it.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "ui/marks/MarkCurve.h"
#include "ui/marks/UIMarkViewBase.h"

namespace Game::GlobalComponent {

class UIMarkView : public UIMarkViewBase {
    VANTAGE_COMPONENT("UIMarkView")
public:
    Engine::Ref<Engine::Text> m_DistanceLabel;
    Engine::Color m_ColorA = Engine::Color::White();
    Engine::Color m_ColorB = Engine::Color::White();
    MarkCurve m_Curve;

    // The label changes only when the whole number of metres does (a distance of 57.8 reads "57 M").
    void UpdateDistanceLabel(float dist);
    int LastDistance() const { return lastDistance; }

    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        UIMarkViewBase::Describe(t);
        t.Field("m_DistanceLabel", &UIMarkView::m_DistanceLabel);
        t.Field("m_ColorA", &UIMarkView::m_ColorA);
        t.Field("m_ColorB", &UIMarkView::m_ColorB);
        t.Field("m_Curve", &UIMarkView::m_Curve);
    }

private:
    int lastDistance = 0;
};

} // namespace Game::GlobalComponent
