#pragma once
// A scroll view: its content moves under a viewport by dragging, with inertia, clamped to the content's
// edges. Put a RectMask2D on the viewport to clip the content.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    VANTAGE_COMPONENT("ScrollRect")
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // Fraction of the speed left after one second.
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    template <class B> static void Describe(B& t) {
        t.Field("content", &ScrollRect::content);
        t.Field("viewport", &ScrollRect::viewport);
        t.Field("horizontal", &ScrollRect::horizontal);
        t.Field("vertical", &ScrollRect::vertical);
        t.Field("movementType", &ScrollRect::movementType);
        t.Field("inertia", &ScrollRect::inertia);
        t.Field("decelerationRate", &ScrollRect::decelerationRate);
    }

    // 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnFrame() override;

private:
    struct Bounds2 {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    RectTransform* View() const;
    bool Measure(Bounds2& b);
    void SetAxis(int axis, float v);
    // Moves the content by a viewport-space offset, clamped; returns the part that was applied.
    Vector2 MoveContent(Vector2 offset);

    bool dragging_ = false;
    Vector2 velocity_{0, 0};  // viewport units per second
    Vector2 dragMoved_{0, 0}; // since the last frame
};

} // namespace Engine
