/*
 * Checks where rectangles end up on screen, from anchors, pivot and size, through parent
 * transforms and canvas scaling, to layout groups and draw order. ScreenBounds, GetWorldCorners
 * and rect() are read right after fields are set, while the cached bounds and the draw list are
 * read after ui().UpdateLayout(). The draw order test calls it again after moving a sibling,
 * before it reads the list. Screen y grows upwards, and the canvas is 800 x 600 unless a test
 * resizes the screen.
 */
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using LayoutTest = UiFixture;

// One placement and the screen rectangle it must give. The size is the anchor span times the
// parent's size, plus sizeDelta. The pivot then lies anchoredPosition away from the anchor point,
// or from the point it picks between two separate anchors.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedScreen; // x, y, width, height in screen pixels
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    // Parent: 400 x 200 centred on the 800 x 600 screen, so it spans (200, 200) - (600, 400).
    RectTransform* parent = Box("Parent", {0, 0}, {400, 200});
    // Take the top-right corner case: the anchor is the parent's corner (600, 400), the offset of
    // -5 puts the pivot at (595, 395), and as the pivot is the box's own top-right corner, the 50
    // x 50 box starts at (545, 345).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 200, 400, 200}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {210, 220, 380, 160}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {210, 220, 30, 40}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {545, 345, 50, 50}},
        {"top stretch bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {200, 370, 400, 30}},
        {"pivot moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {400, 250, 100, 50}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes of earlier cases stay under the same parent. With no layout group there, siblings
        // do not move one another.
        RectTransform* rt = Box(c.name, {0, 0}, {0, 0}, &parent->gameObject());
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ClipRect b = rt->ScreenBounds();
        EXPECT_NEAR(b.xMin, c.expectedScreen.x, 1e-3f);
        EXPECT_NEAR(b.yMin, c.expectedScreen.y, 1e-3f);
        EXPECT_NEAR(b.xMax - b.xMin, c.expectedScreen.width, 1e-3f);
        EXPECT_NEAR(b.yMax - b.yMin, c.expectedScreen.height, 1e-3f);
    }
}

TEST_F(LayoutTest, NestedRectanglesFollowParentScaleAndRotation) {
    RectTransform* parent = Box("Parent", {100, 0}, {200, 200});
    parent->transform().SetLocalScale({2, 2, 1});
    RectTransform* child = Box("Child", {10, 0}, {20, 20}, &parent->gameObject());
    Vector2 c[4];
    child->GetWorldCorners(c);
    // Parent centre at (500, 300); the child's centre 10 units right, doubled.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 520, 1e-3f);
    // c[0] and c[2] are opposite corners. Their average is the centre under any rotation, but
    // their x difference is the width only while the box is unrotated: 20 * 2 = 40.
    EXPECT_NEAR(c[2].x - c[0].x, 40, 1e-3f);

    parent->transform().SetLocalScale({1, 1, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    child->GetWorldCorners(c);
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    // A quarter turn takes the child's offset off the x axis onto the y axis.
    EXPECT_NEAR(centre.x, 500, 1e-3f);
    // Only the distance is checked, so a turn in either direction passes.
    EXPECT_NEAR(std::fabs(centre.y - 300), 10, 1e-3f);
    EXPECT_TRUE(child->ContainsScreenPoint(centre));
}

TEST_F(LayoutTest, ScalerMatchesReferenceResolution) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    // On a 960 x 1080 screen, match 0 takes the width ratio 960 / 1920 = 0.5 and match 1 the
    // height ratio 1080 / 1080 = 1. Halfway gives the geometric mean, sqrt(0.5 * 1) = 0.707, not
    // the average 0.75.
    struct Case {
        Vector2 screen;
        float match, expected;
    } cases[] = {{{1920, 1080}, 0, 1},
                 {{960, 540}, 0, 0.5f},
                 {{960, 1080}, 0, 0.5f},
                 {{960, 1080}, 1, 1},
                 {{960, 1080}, 0.5f, std::sqrt(0.5f)}};
    for (const Case& c : cases) {
        ui().SetScreenSize(c.screen);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ResolvedScaleFactor(), c.expected, 1e-4f);
    }
    // A full-width bar in reference units covers the whole screen at any size.
    ui().SetScreenSize({960, 540});
    scaler->matchWidthOrHeight = 0;
    // At scale 0.5 the bar's 1920 x 100 units become 960 x 50 pixels.
    RectTransform* bar = Box("Bar", {0, 0}, {1920, 100});
    ClipRect b = bar->ScreenBounds();
    EXPECT_NEAR(b.xMin, 0, 1e-3f);
    EXPECT_NEAR(b.xMax, 960, 1e-3f);
    EXPECT_NEAR(b.yMax - b.yMin, 50, 1e-3f);
}

TEST_F(LayoutTest, SetSizeWithCurrentAnchorsKeepsStretchedAnchors) {
    RectTransform* parent = Box("Parent", {0, 0}, {400, 200});
    RectTransform* rt = Box("Child", {0, 0}, {0, 0}, &parent->gameObject());
    rt->anchorMin = {0.25f, 0};
    rt->anchorMax = {0.75f, 1};
    // The anchors alone already give 0.5 * 400 = 200 by 200. Reaching 300 by 50 therefore takes a
    // sizeDelta of 100 and -150, while the anchors stay as they are.
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 50, 1e-3f);
    EXPECT_EQ(rt->anchorMin, Vector2(0.25f, 0));
}

TEST_F(LayoutTest, LayoutGroupsPlaceChildrenAndFitterSizesContent) {
    // The column starts with no height. The fitter takes it from the group's preferred height:
    // padding, both children and one gap, 74 in all.
    RectTransform* column = Box("Column", {0, 0}, {200, 0});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    auto* fitter = column->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    RectTransform* a = Box("A", {0, 0}, {50, 20}, &column->gameObject());
    RectTransform* b = Box("B", {0, 0}, {80, 30}, &column->gameObject());
    ui().UpdateLayout();
    EXPECT_NEAR(column->cachedRect().height, 10 + 20 + 4 + 30 + 10, 1e-3f);
    // Children run from the top down in creation order, so A lies 10 below the column's top edge
    // and B one spacing below A.
    ClipRect top = column->ScreenBoundsCached(), ra = a->ScreenBounds(), rb = b->ScreenBounds();
    EXPECT_NEAR(ra.yMax, top.yMax - 10, 1e-3f);
    EXPECT_NEAR(ra.xMin, top.xMin + 5, 1e-3f);
    EXPECT_NEAR(rb.yMax, ra.yMin - 4, 1e-3f);

    RectTransform* grid = Box("Grid", {0, 0}, {250, 300});
    auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->cellSpacing = {10, 10};
    g->constraint = GridConstraint::Flexible; // 250 wide fits two 100-wide cells
    std::vector<RectTransform*> cells;
    // The cells start at 1 x 1, so the width of 100 checked at the end can only come from
    // cellSize.
    for (int i = 0; i < 3; ++i)
        cells.push_back(Box("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid->gameObject()));
    ui().UpdateLayout();
    // Two cells take 100 + 10 + 100 = 210 of the 250 pixels and a third would need 320. So cell 1
    // starts at 110, and cell 2 starts 50 + 10 = 60 below the top.
    ClipRect gb = grid->ScreenBoundsCached(), c2 = cells[2]->ScreenBoundsCached(),
             c1 = cells[1]->ScreenBoundsCached();
    EXPECT_NEAR(c1.xMin, gb.xMin + 110, 1e-3f);
    EXPECT_NEAR(c2.xMin, gb.xMin, 1e-3f); // third cell wraps to the second row
    EXPECT_NEAR(c2.yMax, gb.yMax - 60, 1e-3f);
    EXPECT_NEAR(c2.xMax - c2.xMin, 100, 1e-3f);
}

TEST_F(LayoutTest, DrawOrderFollowsCanvasOrderThenSiblings) {
    Image* first = ImageBox("First", {0, 0}, {10, 10});
    Image* second = ImageBox("Second", {0, 0}, {10, 10});
    SceneObject* top = w.Create("TopCanvas");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Image* overlay = ImageBox("Overlay", {0, 0}, {10, 10}, top);
    // 1 is below the top canvas's 5, so both images of this canvas are drawn before Overlay.
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    ui().UpdateLayout();
    // Has to be an ASSERT: the lines below index into the list, so the test must stop if it is
    // shorter.
    ASSERT_EQ(ui().drawList().size(), 3u);
    EXPECT_EQ(ui().drawList()[0].graphic, first);
    EXPECT_EQ(ui().drawList()[1].graphic, second);
    EXPECT_EQ(ui().drawList()[2].graphic, overlay);
    second->transform().SetAsFirstSibling();
    ui().UpdateLayout();
    EXPECT_EQ(ui().drawList()[0].graphic, second);
}

} // namespace
} // namespace Engine::Testing
