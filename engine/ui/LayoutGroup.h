#pragma once
// Automatic placement of children: rows, columns, grids, and a fitter that sizes a rectangle to its content.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class B> static void Describe(B& t) {
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    template <class B> static void DescribeGroup(B& t) {
        t.Field("padding", &LayoutGroup::padding);
        t.Field("spacing", &LayoutGroup::spacing);
        t.Field("childAlignment", &LayoutGroup::childAlignment);
    }

    // Sets the anchors, positions and (when controlled) sizes of the active children inside `self`'s
    // rectangle.
    virtual void Arrange(RectTransform& self, const Rect& selfRect) = 0;
    // The size the children need, with padding.
    virtual Vector2 PreferredSize(RectTransform& self) = 0;
};

// Children in a row (horizontal) or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    template <class B> static void DescribeLinear(B& t) {
        DescribeGroup(t);
        t.Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth);
        t.Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight);
        t.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
        t.Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
    }

    void Arrange(RectTransform& self, const Rect& selfRect) override;
    Vector2 PreferredSize(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    VANTAGE_COMPONENT("HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    template <class B> static void Describe(B& t) { DescribeLinear(t); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    VANTAGE_COMPONENT("VerticalLayoutGroup")
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    template <class B> static void Describe(B& t) { DescribeLinear(t); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Equal cells, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
    VANTAGE_COMPONENT("GridLayoutGroup")
public:
    Vector2 cellSize{100, 100};
    Vector2 cellSpacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    template <class B> static void Describe(B& t) {
        DescribeGroup(t);
        t.Field("cellSize", &GridLayoutGroup::cellSize);
        t.Field("cellSpacing", &GridLayoutGroup::cellSpacing);
        t.Field("constraint", &GridLayoutGroup::constraint);
        t.Field("constraintCount", &GridLayoutGroup::constraintCount);
    }

    void Arrange(RectTransform& self, const Rect& selfRect) override;
    Vector2 PreferredSize(RectTransform& self) override;
    // Columns and rows for n children inside a rectangle of the given width.
    Vector2Int GridShape(int n, float innerWidth) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own rectangle to its layout group's needs (or its text's).
class ContentSizeFitter : public Component {
    VANTAGE_COMPONENT("ContentSizeFitter")
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class B> static void Describe(B& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
        t.Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    void Fit(RectTransform& self, const Rect& parentRect);
};

} // namespace Engine
