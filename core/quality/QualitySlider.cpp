/*
 * Keeps the settings slider and the stored far clip distance in step, in both directions. OnCreate
 * sets the slider's range from the manager's limits and subscribes to quality updates, which pull
 * the stored value back into the slider. User changes arrive through ChangeValue, which either
 * applies them to the camera or only stores them.
 */
#include "core/quality/QualitySlider.h"

#include <cmath>

#include "core/quality/QualityManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game {

void QualitySlider::OnCreate() {
    slider = GetComponentInChildren<Engine::Slider>(true);
    if (Engine::Slider* s = slider.get()) {
        s->minValue = static_cast<float>(QualityManager::MinFarClipPlane);
        s->maxValue = static_cast<float>(QualityManager::MaxFarClipPlane);
    }
    subscription_ = QualityManager::updateQuality.Subscribe([this] { UpdateSlider(); }, this);
}

void QualitySlider::UpdateSlider() {
    // Without notifying: the stored value must not come back as a change and re-apply itself.
    if (Engine::Slider* s = slider.get())
        s->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
}

// With ApplyNow off the value is only stored, as a whole number with the fraction cut rather than
// rounded: 349.9 becomes 349.
void QualitySlider::ChangeValue(float value) {
    if (ApplyNow)
        QualityManager::Instance().ChangeCameraCliping(value);
    else
        QualityManager::SetFarClipPlane(static_cast<int>(std::trunc(value)));
}

} // namespace Game
