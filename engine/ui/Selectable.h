#pragma once
// The base of interactive controls: interactable flag, colour tint per state, press and hover tracking.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    template <class B> static void Describe(B& t) {
        t.Field("normal", &ColorBlock::normal);
        t.Field("highlighted", &ColorBlock::highlighted);
        t.Field("pressed", &ColorBlock::pressed);
        t.Field("disabled", &ColorBlock::disabled);
    }
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // Tinted by state; none uses the graphic on the same object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    template <class B> static void DescribeSelectable(B& t) {
        t.Field("interactable", &Selectable::interactable);
        t.Field("targetGraphic", &Selectable::targetGraphic);
        t.Field("colors", &Selectable::colors);
    }

    // The flag and every canvas group above.
    bool IsInteractable() const;
    SelectionState state() const;
    bool isPressed() const { return presses_ > 0; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void OnFrame() override { ApplyTint(); }

protected:
    virtual void Pressed(const PointerEventData&) {}
    virtual void Released(const PointerEventData&) {}
    void ApplyTint();

private:
    int presses_ = 0; // pointers holding it down
    int hovers_ = 0;  // pointers over it
};

} // namespace Engine
