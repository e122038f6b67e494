#pragma once
// Pointer events a component receives by implementing the matching interface. Events go to the first
// object, from the one under the pointer up through its parents, that has a component handling them.
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;

// The mouse is pointer -1; each touch is its finger id.
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vector2 position{0, 0};      // screen pixels, origin bottom-left
    Vector2 delta{0, 0};         // since the previous event of this pointer
    Vector2 pressPosition{0, 0}; // where the press began
    Ref<SceneObject> pressed;    // the object that took the press (down or click handler)
    Ref<SceneObject> hovered;    // the object under the pointer
    Ref<SceneObject> dragged;    // the object that gets drag events
    bool isPressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Down and up on the same object, without a drag taking the press away.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
// Implementing this makes an object draggable: it is what picks the drag target on press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

} // namespace Engine
