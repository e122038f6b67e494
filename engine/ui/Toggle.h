/*
 * Declares a switch and the group that makes several of them exclusive. A toggle registers itself
 * with the group it points to, and the group then works on that list of registered toggles, not on
 * the scene.
 */
#pragma once
// An on/off switch, optionally one of a group where at most one is on.
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    VANTAGE_COMPONENT("Toggle")
public:
    bool isOn = true;
    Ref<ToggleGroup> group;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;
    // Called with the new state unless the call names its own argument.
    std::vector<UiCall> onValueChangedCalls;
    Event<bool> onValueChanged;

    template <class B> static void Describe(B& t) {
        DescribeSelectable(t);
        t.Field("isOn", &Toggle::isOn);
        t.Field("group", &Toggle::group);
        t.Field("graphic", &Toggle::graphic);
        // Scene data fills the call list under this name; the code-side event of the same name is
        // not described.
        t.Field("onValueChanged", &Toggle::onValueChangedCalls);
        t.Operation("SetIsOn", &Toggle::SetIsOnNotify);
    }

    void SetIsOn(bool on, bool notify = true);
    void SetIsOnNotify(bool on) { SetIsOn(on, true); }
    // Group rules still apply, and toggles switched off as a result stay silent too.
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    // Null while disabled. Kept apart from group so the toggle leaves the list it joined even if
    // group has been changed since.
    ToggleGroup* registered_ = nullptr;
};

class ToggleGroup : public Component {
    VANTAGE_COMPONENT("ToggleGroup")
public:
    // When false, a click cannot turn the lit toggle off; SetAllTogglesOff still can.
    bool allowSwitchOff = false;

    template <class B> static void Describe(B& t) {
        t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
        t.Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOffNotify);
    }

    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    void SetAllTogglesOffNotify() { SetAllTogglesOff(true); }
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void OnStart() override;

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    // Turns every other toggle off.
    void NotifyOn(Toggle* on, bool notify);
    // Not owned; toggles add and remove themselves, and the order of registration decides which
    // one ActiveToggle finds first.
    std::vector<Toggle*> toggles_;
};

} // namespace Engine
