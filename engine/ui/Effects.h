#pragma once
// Copies of a graphic drawn under it: a drop shadow, or an outline (four shadows around it).
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

class Shadow : public Component {
    VANTAGE_COMPONENT("Shadow")
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1}; // canvas units

    template <class B> static void Describe(B& t) {
        t.Field("effectColor", &Shadow::effectColor);
        t.Field("effectDistance", &Shadow::effectDistance);
    }

    // Appends copies of `source` to `out`, offset in screen pixels.
    virtual void AddCopies(const UiMesh& source, UiMesh& out, float pixelScale) const;
};

class Outline : public Shadow {
    VANTAGE_COMPONENT("Outline")
public:
    template <class B> static void Describe(B& t) { Shadow::Describe(t); }
    void AddCopies(const UiMesh& source, UiMesh& out, float pixelScale) const override;
};

} // namespace Engine
