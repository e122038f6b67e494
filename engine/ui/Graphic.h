#pragma once
// Something a canvas draws: it writes its triangles in screen pixels and may be a raycast target.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

class RectTransform;
class Texture2D;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer can hit it (and so whatever handles events above it).
    bool raycastTarget = true;
    // Multiplied into the colour at run time; selectables drive it for their colour transitions.
    Color tint = Color::White();

    template <class B> static void DescribeGraphic(B& t) {
        t.Field("color", &Graphic::color);
        t.Field("raycastTarget", &Graphic::raycastTarget);
    }

    // Appends the triangles for the rectangle last laid out (RectTransform::cachedRect/cachedLocalToScreen).
    virtual void Populate(UiMesh& mesh, RectTransform& rt, float alpha) = 0;
    // Null draws with a white texture.
    virtual const Texture2D* mainTexture() const { return nullptr; }
    // Whether a screen point hits this graphic, given it is inside the laid-out rectangle.
    virtual bool HitTest(Vector2 /*localPoint*/) const { return true; }

    RectTransform* rectTransform() const;
    uint32_t VertexColor(float alpha) const;
    void OnCreate() override;
};

} // namespace Engine
