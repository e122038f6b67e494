/*
 * Keeps a switch, its check mark and its group in step. Clicks and callers enter through SetIsOn,
 * which applies the group's rule, changes the toggle through Set and then has the group switch the
 * others off. The group itself calls Set, which skips the rule, so the calls do not loop back.
 * Membership ends in OnDisable, so a disabled toggle keeps isOn but no longer counts in its group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
    // isOn is already updated here, but in a group the other toggles may still be on: handlers of
    // the newly lit toggle run before NotifyOn.
    if (notify) {
        onValueChanged.Raise(isOn);
        InvokeCalls(onValueChangedCalls, gameObject(), OpArg(isOn));
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    ToggleGroup* g = registered_;
    if (g && !on && isOn && !g->allowSwitchOff && g->ActiveToggle() == this) return; // one must stay on
    Set(on, notify);
    if (g && on) g->NotifyOn(this, notify);
}

void Toggle::SetGroup(ToggleGroup* g) {
    group = g;
    if (registered_) registered_->Remove(this);
    registered_ = nullptr;
    // An inactive toggle only records the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->Add(this);
        registered_ = g;
        if (isOn) g->NotifyOn(this, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
    if (ToggleGroup* g = group.get()) {
        g->Add(this);
        registered_ = g;
        if (isOn) g->NotifyOn(this, true);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_) registered_->Remove(this);
    registered_ = nullptr;
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    // Catches code that writes isOn directly; this corrects the graphic but raises no event.
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    // By index: a handler may enable or disable toggles of this group.
    for (size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] != on) toggles_[i]->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Set does not read this flag; SetIsOn does, so handlers that switch toggles off meanwhile are
    // not refused.
    allowSwitchOff = true;
    for (size_t i = 0; i < toggles_.size(); ++i)
        toggles_[i]->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::OnStart() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

} // namespace Engine
