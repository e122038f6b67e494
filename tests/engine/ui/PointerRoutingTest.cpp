/*
 * Posts pointer events straight to the event system and checks which object receives them and in
 * what order. Recorder components append one entry per event to the fixture's journal, so a test
 * can compare a sequence across several objects; the Button tests count callbacks instead. Several
 * events may be posted before one w.Step(), and they must still take effect in the order they were
 * posted. Presses and drags are kept per pointer id, which lets touches overlap.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

// Writes every event it gets to a shared journal.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned. It has to be set before the first event arrives, as Target does, because Note
    // writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    // Entries read name:event@pointer, for example Row:drag@0. The tests compare this text, so a
    // change to the format or to an object's name must be made in their expectations too.
    void Note(const char* what, const PointerEventData& e) {
        journal->push_back(gameObject().name() + ":" + what + "@" + std::to_string(e.pointerId));
    }
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
};

class PointerRoutingTest : public UiFixture {
protected:
    // The Recorder goes on the same object as the image, because the image is what the pointer
    // hits and the Recorder only receives the result.
    Recorder* Target(const std::string& name, Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        Image* img = ImageBox(name, pos, size, parent);
        auto* r = img->gameObject().AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    // Screen point of a position given relative to the canvas centre.
    static Vector2 At(float x, float y) { return {400 + x, 300 + y}; }
    // Press and release are posted before a single step, so the click must come through even when
    // both fall in one frame.
    void Tap(int id, Vector2 p) {
        events().PointerDown(id, p);
        events().PointerUp(id, p);
        w.Step();
    }
    std::vector<std::string> journal;
};

TEST_F(PointerRoutingTest, TopmostGraphicTakesThePointer) {
    // Measured from the canvas centre, Back spans x -100 to 100, Front 0 to 100 and PopupPanel -90
    // to -30. So x = 60 lies on both Back and Front, and x = -60 on both Back and PopupPanel.
    Target("Back", {0, 0}, {200, 200});
    Target("Front", {50, 0}, {100, 100});
    SceneObject* other = w.Create("Popup");
    other->AddComponent<Canvas>()->sortingOrder = 10;
    Target("PopupPanel", {-60, 0}, {60, 60}, other);

    Tap(0, At(60, 0));   // front covers back here
    Tap(1, At(-80, 80)); // only the back
    Tap(2, At(-60, 0));  // the later canvas wins though its panel came first in the scene
    std::vector<std::string> clicks;
    for (auto& j : journal)
        if (j.find(":click") != std::string::npos) clicks.push_back(j);
    // Three taps give exactly three clicks, so an object that is covered gets none of its own.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front:click@0", "Back:click@1", "PopupPanel:click@2"}));
}

TEST_F(PointerRoutingTest, NonTargetsAndBlockingGroupsLetThePointerThrough) {
    Target("Back", {0, 0}, {200, 200});
    // Label covers the centre and Front covers (50, 50), each on top of Back. Back can only get
    // both presses if the two let the pointer through, each by its own setting.
    Image* label = ImageBox("Label", {0, 0}, {50, 50});
    label->raycastTarget = false;
    Recorder* front = Target("Front", {50, 50}, {50, 50});
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;

    events().PointerDown(0, At(0, 0));
    events().PointerUp(0, At(0, 0));
    events().PointerDown(1, At(50, 50));
    events().PointerUp(1, At(50, 50));
    w.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Back:click@0"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Back:click@1"), journal.end());
    // rfind from position 0 matches only at the start of the entry, so this rejects every kind of
    // event recorded by Front, not just clicks.
    for (auto& j : journal)
        EXPECT_EQ(j.rfind("Front", 0), std::string::npos) << j;
}

TEST_F(PointerRoutingTest, ClickNeedsDownAndUpOnTheSameObject) {
    Target("A", {-100, 0}, {100, 100});
    Target("B", {100, 0}, {100, 100});
    // The one long move first shifts the hover from A to B and then begins A's drag, with a drag
    // event in the same move. On release A gets up and end, but no click, since the pointer is no
    // longer over it.
    events().PointerDown(kMousePointerId, At(-100, 0));
    events().PointerMove(kMousePointerId, At(100, 0));
    events().PointerUp(kMousePointerId, At(100, 0));
    w.Step();
    // The drag stays with A though the pointer left it; B gets only hover.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:enter@-1", "A:down@-1", "A:exit@-1", "B:enter@-1",
                                                 "A:begin@-1", "A:drag@-1", "A:up@-1", "A:end@-1"}));
    // The mouse still hovers B; a touch does not once lifted.
    EXPECT_TRUE(events().IsPointerOverUI(kMousePointerId));
    Tap(3, At(100, 0));
    EXPECT_FALSE(events().IsPointerOverUI(3));
}

TEST_F(PointerRoutingTest, DraggingAnObjectKeepsItsOwnPressAndClick) {
    Recorder* list = Target("List", {0, 0}, {300, 300});
    Recorder* row = Target("Row", {0, 0}, {100, 50}, &list->gameObject());
    (void)row;
    // Set here so that the moves fall on known sides of it: 5 pixels start nothing, 15 give begin
    // and the first drag together, 20 the second drag. The release is still within Row, which
    // reaches 25 above the centre, so a click follows.
    events().dragThreshold = 10;
    events().PointerDown(0, At(0, 0));
    events().PointerMove(0, At(0, 5)); // under the threshold
    events().PointerMove(0, At(0, 15));
    events().PointerMove(0, At(0, 20));
    events().PointerUp(0, At(0, 20));
    w.Step();
    // Row handles drags itself, so it keeps the press and gets the click as well.
    std::vector<std::string> rowEvents;
    for (auto& j : journal)
        if (j.rfind("Row:", 0) == 0) rowEvents.push_back(j);
    // The click comes between up and end, and exit comes last because a lifted touch stops
    // hovering.
    EXPECT_EQ(rowEvents,
              (std::vector<std::string>{"Row:enter@0", "Row:down@0", "Row:begin@0", "Row:drag@0",
                                        "Row:drag@0", "Row:up@0", "Row:click@0", "Row:end@0", "Row:exit@0"}));
}

TEST_F(PointerRoutingTest, DragTakenByAParentCancelsTheChildsClick) {
    // The list drags; the button on it only clicks.
    Recorder* list = Target("List", {0, 0}, {300, 300});
    Image* buttonImage = ImageBox("Button", {0, 0}, {100, 50}, &list->gameObject());
    auto* button = buttonImage->gameObject().AddComponent<Button>();
    int clicks = 0, releases = 0;
    button->onClick.Add([&] { ++clicks; });
    button->onReleased.Add([&] { ++releases; });
    // The button takes no drags, so the drag goes up to List. The release at y = 20 is still over
    // the button and would click had List not taken the drag. onReleased fires all the same, so
    // code that pairs it with a press is not left waiting.
    events().PointerDown(0, At(0, 0));
    events().PointerMove(0, At(0, 20));
    events().PointerUp(0, At(0, 20));
    w.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "List:begin@0"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "List:end@0"), journal.end());
    // A plain tap with the same pointer clicks again, so the cancelled press must leave no state
    // behind.
    Tap(0, At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TwoTouchesHoldTwoButtonsAtOnce) {
    auto* left = ImageBox("Left", {-200, 0}, {100, 100})->gameObject().AddComponent<Button>();
    auto* right = ImageBox("Right", {200, 0}, {100, 100})->gameObject().AddComponent<Button>();
    int leftClicks = 0, rightClicks = 0;
    left->onClick.Add([&] { ++leftClicks; });
    right->onClick.Add([&] { ++rightClicks; });
    events().PointerDown(0, At(-200, 0));
    events().PointerDown(1, At(200, 0));
    // Steps while both touches are held, so isPressed can be read before either lifts.
    w.Step();
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    EXPECT_TRUE(events().IsPointerOverUI(0));
    EXPECT_TRUE(events().IsPointerOverUI(1));
    // Lifting pointer 1 must release only the button that pointer pressed.
    events().PointerUp(1, At(200, 0));
    w.Step();
    EXPECT_TRUE(left->isPressed());
    EXPECT_FALSE(right->isPressed());
    events().PointerUp(0, At(-200, 0));
    w.Step();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(PointerRoutingTest, NonInteractableButtonsIgnoreClicksAndTint) {
    Image* img = ImageBox("Button", {0, 0}, {100, 100});
    auto* button = img->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    events().PointerDown(0, At(0, 0));
    // A step between press and release, so that the pressed tint can be seen.
    w.Step();
    EXPECT_EQ(img->tint, button->colors.pressed);
    events().PointerUp(0, At(0, 0));
    w.Step();
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas object, above the button, and still disables it; nothing on the
    // button itself is changed.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(0, At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint, button->colors.disabled);
    // A press from code must obey the group as well, so the count stays at 1.
    button->Press();
    EXPECT_EQ(clicks, 1);
}

// Receives authored button calls.
class Counter : public Component {
    VANTAGE_COMPONENT("UiTestCounter")
public:
    int total = 0;
    std::string last;
    void Add(int n) { total += n; }
    void Name(const std::string& s) { last = s; }
    // Ties the names used in authored calls to methods. Calls find a method by this string, so
    // renaming one here means changing the call data too. The JSON value arrives as the method's
    // own parameter type, here int and string.
    template <class B> static void Describe(B& t) {
        t.Operation("Add", &Counter::Add);
        t.Operation("Name", &Counter::Name);
    }
};

TEST_F(PointerRoutingTest, AuthoredCallsReachNamedOperations) {
    SceneObject* target = w.Create("Target");
    auto* counter = target->AddComponent<Counter>();
    auto* button = ImageBox("Button", {0, 0}, {100, 100})->gameObject().AddComponent<Button>();
    button->onClickCalls = {
        {target, "Add", Json(3)}, {target, "Name", Json("go")}, {target, "Missing", Json()}};
    // One click runs the whole list: 3 is added, the string is stored, and the name that was never
    // registered ends in a logged warning that mentions it.
    Tap(0, At(0, 0));
    EXPECT_EQ(counter->total, 3);
    EXPECT_EQ(counter->last, "go");
    EXPECT_TRUE(w.log.Contains("Missing", LogLevel::Warning));
}

} // namespace
} // namespace Engine::Testing
