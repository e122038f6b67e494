/*
 * Declares the component that links one UI slider to the stored far clip distance. It listens from
 * OnCreate until OnDestroy, and refreshes the slider on each enable as well.
 */
#pragma once
// The far clip slider of the settings screen.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Slider;
}

namespace Game {

class QualitySlider : public Engine::Component {
    VANTAGE_COMPONENT("QualitySlider")
public:
    bool ApplyNow = false;
    // Looked up among the children in OnCreate; it may stay empty, so each use checks it first.
    Engine::Ref<Engine::Slider> slider;

    void ChangeValue(float value);
    void UpdateSlider();

    void OnCreate() override;
    void OnEnable() override { UpdateSlider(); }
    void OnDestroy() override { subscription_.Unsubscribe(); }

    template <class B> static void Describe(B& t) {
        t.Field("ApplyNow", &QualitySlider::ApplyNow);
        t.Operation("ChangeValue", &QualitySlider::ChangeValue);
    }

private:
    // Kept so that OnDestroy can remove the handler, which captures this and must not run after
    // the component is gone.
    Engine::Subscription subscription_;
};

} // namespace Game
