/*
 * Places the active children of a group in a row, a column or a grid, and sizes a rectangle to its
 * content. Arrange walks the children twice, first to count or measure them and then to place
 * them, so both passes must meet the same children in the same order. Positions are worked out
 * from the parent's upper-left corner with down as positive, and PlaceTopLeft turns them into
 * anchors and pivot positions. ContentSizeFitter asks a group or text for its preferred size and
 * changes only the size delta.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Skipped children take neither space nor spacing, and don't count in any of the sums below.
template <class Fn> void ForEachLayoutChild(RectTransform& self, Fn&& fn) {
    for (Transform* c : self.transform().children()) {
        SceneObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) fn(*rt);
    }
}

// Size the child has when nobody controls it: its size delta plus what its anchors span (zero here).
Vector2 ChildSize(RectTransform& rt) {
    return rt.sizeDelta;
}

// Puts a child's rectangle with its upper-left corner at (left, top) measured from the parent's upper left.
void PlaceTopLeft(RectTransform& rt, float left, float top, Vector2 size) {
    // Both anchors sit on the parent's upper-left corner, so the size delta is the whole size.
    // Since y points up, going down is negative: a 100 x 40 child with a centred pivot at left 10,
    // top 20 gets the position (60, -40).
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = size;
    rt.anchoredPosition = {left + rt.pivot.x * size.x, -top - (1 - rt.pivot.y) * size.y};
}

// Index 0, 1 or 2 puts none, half or all of the free room before the content: 0, 40 or 80 of 80.
// Content that overflows has negative room and starts at the near edge.
float AlignOffset(float room, int alignIndex) {
    return std::max(0.f, room) * 0.5f * static_cast<float>(alignIndex);
}

} // namespace

void LinearLayoutGroup::Arrange(RectTransform& self, const Rect& r) {
    int axis = vertical_ ? 1 : 0, cross = 1 - axis;
    Vector2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    int count = 0;
    float total = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        total += ChildSize(c)[axis];
        ++count;
    });
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    // Needs both the control and the expand flag. With 300 inside and a total of 240 for three
    // children, each grows by 20.
    float extraEach =
        controlMain && expandMain ? std::max(0.f, inner[axis] - total) / static_cast<float>(count) : 0;
    // The children now fill the axis, so alignment has no room left to shift them.
    if (extraEach > 0) total = inner[axis];

    // The alignment is read as row * 3 + column: a value of 5 is row 1, column 2.
    int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    int mainAlign = vertical_ ? row : column, crossAlign = vertical_ ? column : row;
    float pos = AlignOffset(inner[axis] - total, mainAlign);
    ForEachLayoutChild(self, [&](RectTransform& c) {
        Vector2 size = ChildSize(c);
        size[axis] += extraEach;
        if (controlCross && expandCross) size[cross] = inner[cross];
        float crossPos = AlignOffset(inner[cross] - size[cross], crossAlign);
        if (vertical_)
            PlaceTopLeft(c, padding.left + crossPos, padding.top + pos, size);
        else
            PlaceTopLeft(c, padding.left + pos, padding.top + crossPos, size);
        pos += size[axis] + spacing;
    });
}

// Sums along the main axis and takes the largest across it. A row of 50 x 20 and 70 x 30 with
// spacing 10 needs 130 x 30 before padding.
Vector2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    int axis = vertical_ ? 1 : 0, cross = 1 - axis;
    Vector2 size(0, 0);
    int count = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        Vector2 s = ChildSize(c);
        size[axis] += s[axis];
        size[cross] = std::max(size[cross], s[cross]);
        ++count;
    });
    if (count > 1) size[axis] += spacing * static_cast<float>(count - 1);
    return size + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

Vector2Int GridLayoutGroup::GridShape(int n, float innerWidth) const {
    // Also keeps the column count from becoming zero, by which the last line divides.
    if (n <= 0) return {0, 0};
    int cols = 1;
    int k = std::max(1, constraintCount);
    // The divisions round up: 7 children in 3 fixed rows give (7 + 2) / 3 = 3 columns. In the
    // flexible case n cells have only n - 1 gaps, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small 1e-3 keeps rounding error from
    // losing a column that just fits.
    if (constraint == GridConstraint::FixedColumnCount)
        cols = k;
    else if (constraint == GridConstraint::FixedRowCount)
        cols = (n + k - 1) / k;
    else if (cellSize.x + cellSpacing.x > 0)
        cols = std::max(1, static_cast<int>(std::floor((innerWidth + cellSpacing.x + 1e-3f) /
                                                       (cellSize.x + cellSpacing.x))));
    // No more columns than children, so the block that gets aligned has no empty columns beside
    // it.
    cols = std::min(cols, n);
    return {cols, (n + cols - 1) / cols};
}

void GridLayoutGroup::Arrange(RectTransform& self, const Rect& r) {
    int n = 0;
    ForEachLayoutChild(self, [&](RectTransform&) { ++n; });
    Vector2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    Vector2Int shape = GridShape(n, inner.x);
    if (n == 0) return;
    Vector2 block(shape.x * cellSize.x + (shape.x - 1) * cellSpacing.x,
                  shape.y * cellSize.y + (shape.y - 1) * cellSpacing.y);
    int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float left = padding.left + AlignOffset(inner.x - block.x, column);
    float top = padding.top + AlignOffset(inner.y - block.y, row);
    int i = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        // With 3 columns, child 4 lands in column 1, row 1.
        int cx = i % shape.x, cy = i / shape.x;
        PlaceTopLeft(c, left + cx * (cellSize.x + cellSpacing.x), top + cy * (cellSize.y + cellSpacing.y),
                     cellSize);
        ++i;
    });
}

Vector2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    int n = 0;
    ForEachLayoutChild(self, [&](RectTransform&) { ++n; });
    // A flexible grid takes its columns from the cached width, so its preferred height depends on
    // that width.
    Rect r = self.cachedRect();
    Vector2Int shape = GridShape(n, r.width - padding.left - padding.right);
    Vector2 block(0, 0);
    if (n > 0)
        block = {shape.x * cellSize.x + (shape.x - 1) * cellSpacing.x,
                 shape.y * cellSize.y + (shape.y - 1) * cellSpacing.y};
    return block + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

void ContentSizeFitter::Fit(RectTransform& self, const Rect& parentRect) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    Vector2 preferred;
    // An enabled group takes precedence over a text on the same object; with neither, the size is
    // left alone.
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize(self);
    else if (auto* text = GetComponent<Text>())
        preferred = text->PreferredSize();
    else
        return;
    Vector2 parentSize(parentRect.width, parentRect.height);
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        // The size on an axis is the size delta plus the part of the parent the anchors span, so
        // that part is subtracted. Preferring 120 in a parent of 400 with anchors at 0 and 0.25
        // gives 120 - 100 = 20.
        if (mode == FitMode::PreferredSize)
            self.sizeDelta[axis] =
                preferred[axis] - parentSize[axis] * (self.anchorMax[axis] - self.anchorMin[axis]);
    }
}

} // namespace Engine
