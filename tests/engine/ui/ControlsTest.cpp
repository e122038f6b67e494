/*
 * Drives a slider, a toggle group and scroll rects with simulated pointers and checks the values,
 * events and positions that come out. Each test builds its controls under the fixture's 800 x 600
 * canvas, posts pointer events in screen pixels with y growing upwards, and runs w.Step() before
 * it reads what the pointer did. Setters such as SetIsOn and SetVerticalNormalizedPosition are
 * checked straight after the call, with no step between. A box at {0, 0} starts out centred on
 * screen point (400, 300).
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using ControlsTest = UiFixture;

TEST_F(ControlsTest, SliderDragSetsWholeNumberValues) {
    // Track 200 wide from x = 300 to 500.
    Image* track = ImageBox("Slider", {0, 0}, {200, 20});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The fill has no size of its own. The slider shows its value by moving the anchors, so the
    // checks below read anchorMin and anchorMax, not a width.
    RectTransform* fill = Box("Fill", {0, 0}, {0, 0}, &track->gameObject());
    slider->fillRect = fill;
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    w.Step();

    events().PointerDown(0, {300 + 200 * 0.26f, 300}); // 2.6 rounds to 3
    events().PointerMove(0, {300 + 200 * 0.74f, 300}); // drag to 7.4 -> 7
    events().PointerMove(0, {900, 300});               // past the end clamps
    // The release repeats the last position, yet changes must end with a single 10: an unchanged
    // value raises no further event.
    events().PointerUp(0, {900, 300});
    w.Step();
    EXPECT_EQ(changes, (std::vector<float>{3, 7, 10}));
    EXPECT_EQ(slider->value, 10);
    EXPECT_EQ(fill->anchorMax.x, 1.f);

    slider->direction = SliderDirection::RightToLeft;
    // 0.8 of the way from the left is 0.2 from the right, so the value is 0.2 * 10 = 2 and the
    // fill begins at anchor 0.8.
    events().PointerDown(0, {300 + 200 * 0.8f, 300});
    events().PointerUp(0, {300 + 200 * 0.8f, 300});
    w.Step();
    EXPECT_EQ(slider->value, 2);
    EXPECT_NEAR(fill->anchorMin.x, 0.8f, 1e-5f);
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    SceneObject* groupObject = w.Create("Group", canvas);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at screen x 250, 400 and 550, each box 100 wide, so a press at (400,
        // 300) lands on T1 alone.
        auto* t = ImageBox("T" + std::to_string(i), {-150.f + 150.f * i, 0}, {100, 100}, groupObject)
                      ->gameObject()
                      .AddComponent<Toggle>();
        t->isOn = false;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    w.Step(); // the group switches the first on when none is
    EXPECT_TRUE(toggles[0]->isOn);
    int offEvents = 0;
    // Counts only changes to off: when T1 goes on, the group has to switch T0 off and T0 has to
    // report it once.
    toggles[0]->onValueChanged.Add([&](bool on) { offEvents += on ? 0 : 1; });

    events().PointerDown(0, {400, 300});
    events().PointerUp(0, {400, 300});
    w.Step();
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_EQ(offEvents, 1);
    // Clicking the one that is on leaves it on without switch-off...
    events().PointerDown(0, {400, 300});
    events().PointerUp(0, {400, 300});
    w.Step();
    EXPECT_TRUE(toggles[1]->isOn);
    // ...and switches it off with it.
    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
}

TEST_F(ControlsTest, ScrollRectNormalizedPositionAndDrag) {
    // A 200 x 100 viewport with content 600 tall, laid out by a column.
    RectTransform* view = Box("Scroll", {0, 0}, {200, 100});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag leaves it, so exact positions can be
    // checked after a step.
    scroll->inertia = false;
    RectTransform* content = Box("Content", {0, 0}, {0, 600}, &view->gameObject());
    // Stretched along the viewport's top edge with its pivot on top, the content takes the
    // viewport's width, and anchoredPosition.y is the distance scrolled: 0 at the top, 600 - 100 =
    // 500 at the bottom.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    scroll->content = content;
    w.Step();

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f); // the top shows
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(content->anchoredPosition.y, 500, 1e-3f);
    // The normalized position counts from the bottom: (1 - 0.5) * 500 = 250.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 250, 1e-3f);

    // Dragging up by 50 pixels moves the content up by 50; dragging far clamps at the bottom edge.
    w.Step();
    // The content starts this drag at 250. The full 50 pixels count, including the move that
    // begins the drag, giving 300. The later move to 1000 would give 950 and is held at 500.
    events().PointerDown(0, {400, 300});
    events().PointerMove(0, {400, 320});
    events().PointerMove(0, {400, 350});
    w.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3f);
    events().PointerMove(0, {400, 1000});
    events().PointerUp(0, {400, 1000});
    w.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 500, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);

    // The mask clips hits: a row below the viewport is not hit.
    Image* row = ImageBox("Row", {0, -300}, {100, 40}, &content->gameObject());
    row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = {0.5f, 1};
    scroll->SetVerticalNormalizedPosition(1.f);
    w.Step();
    // Content top at the viewport top (y 350); the row's centre sits 300 lower, outside the viewport.
    EXPECT_NEAR(row->rectTransform()->ScreenBounds().yMin, 30, 1e-3f);
    // This is the row's centre, as the row spans y 30 to 70, but the viewport spans only 250 to
    // 350. At 340 the viewport's own Image is hit.
    EXPECT_EQ(events().RaycastObject({400, 50}), nullptr);
    EXPECT_EQ(events().RaycastObject({400, 340}), &view->gameObject());
}

TEST_F(ControlsTest, ScrollInertiaCarriesOnAfterRelease) {
    RectTransform* view = Box("Scroll", {0, 0}, {200, 100});
    view->gameObject().AddComponent<Image>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    // Inertia is left at its default, and this test relies on that default being on.
    scroll->horizontal = false;
    RectTransform* content = Box("Content", {0, 0}, {0, 2000}, &view->gameObject());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    scroll->content = content;
    w.Step();
    events().PointerDown(0, {400, 300});
    w.Step();
    for (int i = 1; i <= 4; ++i) {
        // Each 20-pixel move gets its own frame, so the content is in steady motion when the
        // pointer lifts.
        events().PointerMove(0, {400, 300.f + 20.f * i});
        w.Step();
    }
    events().PointerUp(0, {400, 380});
    w.Step();
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity().y, 0);
    w.Step(10);
    EXPECT_GT(content->anchoredPosition.y, released + 1);
    w.Step(600);
    // The comparison is exact: the velocity has to reach zero, not just become small.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

} // namespace
} // namespace Engine::Testing
