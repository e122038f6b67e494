/*
 * Connects the density slider of the settings screen with the stored traffic counts. Moving the
 * density writes one number to both the pedestrian and the vehicle count, while the display reads
 * back only the pedestrian one. One slider registers itself statically so that other code can
 * refresh it without a reference.
 */
#pragma once
// The traffic density slider of the settings screen: shows the stored count and sets both traffic targets.
#include "core/quality/QualityManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game {

class TrafficSlider : public Engine::Component {
    VANTAGE_COMPONENT("TrafficSlider")
public:
    Engine::Ref<Engine::Slider> slider;

    ~TrafficSlider() override {
        // Only the registered slider clears the pointer, so the end of another one leaves it
        // valid.
        if (instance_ == this) instance_ = nullptr;
    }

    // Shows the stored pedestrian count on the registered slider, if any.
    static void UpdteValue() {
        if (!instance_) return;
        // Set without notifying: a change that reached ChangeDensity would overwrite the stored
        // vehicle count with the pedestrian one.
        if (Engine::Slider* s = instance_->slider.get())
            s->SetValueWithoutNotify(static_cast<float>(QualityManager::CountPedestrians()));
    }

    // Fractions are dropped: 12.9 stores 12.
    void ChangeDensity(float density) {
        QualityManager::SetCountPedestrians(static_cast<int>(density));
        QualityManager::SetCountVehicles(static_cast<int>(density));
    }

    void OnCreate() override {
        // The first slider created stays registered; later ones do not replace it.
        if (!instance_) instance_ = this;
        if (!slider) slider = GetComponentInChildren<Engine::Slider>(true);
    }
    void OnEnable() override {
        if (Engine::Slider* s = slider.get())
            s->SetValueWithoutNotify(static_cast<float>(QualityManager::CountPedestrians()));
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("slider", &TrafficSlider::slider);
        t.Operation("ChangeDensity", &TrafficSlider::ChangeDensity);
    }

private:
    static inline TrafficSlider* instance_ = nullptr;
};

} // namespace Game
