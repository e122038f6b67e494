/*
 * Raises a button's click, press and release: code listeners of the Event run first, then the
 * calls listed in its fields. Pointer clicks and code share Press and its checks.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
    InvokeCalls(onClickCalls, gameObject());
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Pressed(const PointerEventData&) {
    onPressed.Raise();
    InvokeCalls(onDownCalls, gameObject());
}

void Button::Released(const PointerEventData&) {
    onReleased.Raise();
    InvokeCalls(onUpCalls, gameObject());
}

} // namespace Engine
