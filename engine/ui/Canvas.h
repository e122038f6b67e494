#pragma once
#include "engine/scene/FieldCodec.h"
// Screen-space canvases, their scaling to the screen, groups that fade and gate input, and rectangle masks.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

class RectTransform;

// The root of a UI tree drawn over the 3D scene. Higher sortingOrder draws later (on top) and is hit first.
// A canvas under another canvas is laid out and drawn as part of that one.
class Canvas : public Component {
    VANTAGE_COMPONENT("Canvas")
public:
    int sortingOrder = 0;
    // Used when there is no CanvasScaler on the object.
    float scaleFactor = 1.f;

    template <class B> static void Describe(B& t) {
        t.Field("sortingOrder", &Canvas::sortingOrder);
        t.Field("scaleFactor", &Canvas::scaleFactor);
    }

    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float ResolvedScaleFactor() const;
    // The root rectangle covers the screen: origin bottom-left, size screen / scale.
    void PlaceRoot(RectTransform& rt) const;
    Vector2 screenSize() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
    VANTAGE_COMPONENT("CanvasScaler")
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height, between blends them geometrically.
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f; // for ConstantPixelSize

    template <class B> static void Describe(B& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
        t.Field("referenceResolution", &CanvasScaler::referenceResolution);
        t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
        t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    }

    float ScaleFor(Vector2 screen) const;
};

// Multiplies the alpha of everything below it and can switch off input for the subtree.
class CanvasGroup : public Component {
    VANTAGE_COMPONENT("CanvasGroup")
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class B> static void Describe(B& t) {
        t.Field("alpha", &CanvasGroup::alpha);
        t.Field("interactable", &CanvasGroup::interactable);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

// Clips drawing and hit tests of its descendants to its own screen rectangle (axis-aligned).
class RectMask2D : public Component {
    VANTAGE_COMPONENT("RectMask2D")
public:
    template <class B> static void Describe(B&) {}
};

// Whether the groups on and above this object leave it interactable.
bool GroupsAllowInteraction(const SceneObject& object);
// Alpha of all groups above and on this object.
float GroupAlpha(const SceneObject& object);

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::CanvasScaleMode, {Engine::CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {Engine::CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
