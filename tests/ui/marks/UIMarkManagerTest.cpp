// Dynamic screen markers: their set-up from the type list, projection, hiding rules and removal.
#include <gtest/gtest.h>

#include "tests/ui/marks/MarkFixture.h"

namespace MarkTest {
namespace {

using Engine::LogLevel;
using Engine::Vector2;
using Engine::Vector3;

// The edges belong to the screen, so a marker counts as gone once it is strictly outside 0 to 1280
// or 0 to 720.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 720;
}

// The type's colour, scale, hiding distance and offset are already on the marker when the call
// returns; no frame is stepped before they are read.
TEST_F(MarkFixture, NewMarkerTakesTheLookOfItsType) {
    Engine::SceneObject* t = Target({0, 0, 10});
    auto mark = marks->AddDinamicMark(&t->transform(), "Kill");
    ASSERT_TRUE(mark);
    UIMarkViewBase& view = View(mark);
    EXPECT_EQ(view.transform().parent(), &layer->transform());
    EXPECT_EQ(view.IconColor(), Engine::Color::Red());
    EXPECT_EQ(view.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_FLOAT_EQ(mark->MinDistanceView, 3.f);
    EXPECT_EQ(mark->offset, Vector3(0, 1, 0));
    EXPECT_EQ(mark->Target(), &t->transform());
    EXPECT_EQ(marks->DinamicMarks().size(), 1u);

    // A missing target is accepted and a marker is still made, so a caller may assign the target
    // later.
    auto untargeted = marks->AddDinamicMark(nullptr, "Pickup");
    ASSERT_TRUE(untargeted);
    EXPECT_EQ(untargeted->Target(), nullptr);
    EXPECT_FLOAT_EQ(untargeted->MinDistanceView, 0.f);
}

TEST_F(MarkFixture, UnknownTypeGivesNoMarkerAndAnError) {
    // The list holds "Kill", so a difference in case alone is enough to miss it.
    EXPECT_EQ(marks->AddDinamicMark(nullptr, "kill"), nullptr); // the comparison is exact
    EXPECT_TRUE(w.log.Contains("UIMarkManager: no mark type \"kill\"", LogLevel::Error));
    EXPECT_TRUE(marks->DinamicMarks().empty());
}

// The "Kill" type lifts its marker by 1, which is why the target at (2, 0, 10) is compared with
// the projection of (2, 1, 10), and later (-3, 2, 20) with (-3, 3, 20).
TEST_F(MarkFixture, MarkerFollowsItsTargetAndLeavesTheScreenBehindTheCamera) {
    Engine::SceneObject* t = Target({2, 0, 10});
    auto mark = marks->AddDinamicMark(&t->transform(), "Kill");
    w.Step();
    Vector3 expected = camera->WorldToScreenPoint({2, 1, 10});
    Vector2 at = View(mark).ScreenPosition();
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    EXPECT_FALSE(View(mark).IsHidden());

    t->transform().SetPosition({2, 0, -10});
    w.Step();
    EXPECT_FALSE(OnScreen(View(mark).ScreenPosition()));

    // Coming back into view must restore the true position, with nothing left over from the time
    // behind the camera.
    t->transform().SetPosition({-3, 2, 20});
    w.Step();
    expected = camera->WorldToScreenPoint({-3, 3, 20});
    at = View(mark).ScreenPosition();
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
}

TEST_F(MarkFixture, HidingByDistanceFromThePlayer) {
    struct Case {
        const char* type;
        float distance;
        bool hidden;
    };
    // The limit of 3 comes from "Kill" and is itself visible, and 40 m shows that there is no far
    // limit at that range. "Pickup" has a limit of 0, so half a metre does not hide it.
    const Case cases[] = {
        {"Kill", 2.9f, true}, {"Kill", 3.f, false}, {"Kill", 40.f, false}, {"Pickup", 0.5f, false}};
    // Targets are placed relative to this point, so the distances count from the player and not
    // from the origin.
    player->transform().SetPosition({0, 0, 10});
    for (const Case& c : cases) {
        Engine::SceneObject* t = Target({0, 0, 10 + c.distance});
        auto mark = marks->AddDinamicMark(&t->transform(), c.type);
        w.Step();
        EXPECT_EQ(View(mark).IsHidden(), c.hidden) << c.type << " at " << c.distance;
        // Removes this row's marker so that the next row starts without it.
        marks->RemoveDinamicMarks(mark);
    }
}

TEST_F(MarkFixture, WithoutAPlayerDistanceIsFromTheViewCentre) {
    w.scene().Destroy(player);
    // Lets the player's destruction take effect before the markers are made.
    w.Step();
    // The reference point is 0.5 ahead of the camera: 2.9 from it is hidden, 3.1 is not.
    Engine::SceneObject* nearT = Target({0, 0, 3.4f});
    Engine::SceneObject* farT = Target({0, 0, 3.6f});
    auto nearMark = marks->AddDinamicMark(&nearT->transform(), "Kill");
    auto farMark = marks->AddDinamicMark(&farT->transform(), "Kill");
    w.Step();
    EXPECT_TRUE(View(nearMark).IsHidden());
    EXPECT_FALSE(View(farMark).IsHidden());
}

// Four markers cover a live target, an inactive one, a destroyed one and none at all. Just the
// first stays visible.
TEST_F(MarkFixture, MarkersWithoutALiveTargetOrUnderADialogAreHidden) {
    Engine::SceneObject* a = Target({0, 0, 10}, "A");
    Engine::SceneObject* b = Target({1, 0, 10}, "B");
    Engine::SceneObject* c = Target({-1, 0, 10}, "C");
    auto markA = marks->AddDinamicMark(&a->transform(), "Kill");
    auto markB = marks->AddDinamicMark(&b->transform(), "Kill");
    auto markC = marks->AddDinamicMark(&c->transform(), "Kill");
    auto markNone = marks->AddDinamicMark(nullptr, "Pickup");
    b->SetActive(false);
    w.scene().Destroy(c);
    // Two frames leave time for the destruction of C to finish and for the markers to be updated
    // after it.
    w.Step(2);
    EXPECT_FALSE(View(markA).IsHidden());
    EXPECT_TRUE(View(markB).IsHidden());
    EXPECT_TRUE(View(markC).IsHidden());
    // The marker does not keep a stale pointer: once the object is destroyed, its target reads as
    // null.
    EXPECT_EQ(markC->Target(), nullptr);
    EXPECT_TRUE(View(markNone).IsHidden());
    EXPECT_EQ(marks->DinamicMarks().size(), 4u); // hidden markers stay listed

    Engine::SceneObject* dialog = w.Create("Dialog");
    marks->m_DialogWindow = dialog;
    w.Step();
    EXPECT_TRUE(View(markA).IsHidden());
    // Closing the dialog and reactivating B together shows that both hiding reasons are judged
    // anew in the next frame.
    dialog->SetActive(false);
    b->SetActive(true);
    w.Step();
    EXPECT_FALSE(View(markA).IsHidden());
    EXPECT_FALSE(View(markB).IsHidden());
}

// Removes one marker from inside the frame, before the manager's own pass.
class Remover : public Engine::Component {
    VANTAGE_COMPONENT("MarkTestRemover")
public:
    // Shares ownership of the container, so it stays valid through the removal call.
    std::shared_ptr<MarkContainer> victim;
    // The list's size straight after the removal, still inside the frame, which the test cannot
    // observe from outside.
    size_t listedAfter = 0;
    void OnFrame() override {
        if (!victim) return;
        UIMarkManager::Instance()->RemoveDinamicMarks(victim);
        listedAfter = UIMarkManager::Instance()->DinamicMarks().size();
        // Dropping the pointer makes the removal happen once; later frames return at the check
        // above.
        victim.reset();
    }
};

// A removal in mid-frame leaves the list at three entries and shortens it to two by the frame's
// end. The survivors keep their order, so code that walks the list during the frame does not see
// entries shift.
TEST_F(MarkFixture, RemovalEmptiesTheSlotUntilTheFramesEnd) {
    Engine::SceneObject* a = Target({0, 0, 10}, "A");
    Engine::SceneObject* b = Target({1, 0, 10}, "B");
    auto markA = marks->AddDinamicMark(&a->transform(), "Kill");
    auto markB = marks->AddDinamicMark(&b->transform(), "Kill");
    auto markC = marks->AddDinamicMark(&a->transform(), "Pickup");
    w.Step();
    // A reference that turns false when its object is destroyed, so the view's end can be checked
    // without touching freed memory.
    Engine::Ref<Engine::SceneObject> viewB = &View(markB).gameObject();

    // Moved, so the frame's pass must reposition the survivors after the removal.
    b->transform().SetPosition({3, 0, 10});
    a->transform().SetPosition({-3, 0, 10});
    auto* remover = w.Create("Remover")->AddComponent<Remover>();
    remover->victim = markB;
    w.Step(2); // the remover starts, then acts in the second frame
    EXPECT_EQ(remover->listedAfter, 3u);
    EXPECT_EQ(marks->DinamicMarks().size(), 2u);
    EXPECT_EQ(marks->DinamicMarks()[0], markA);
    EXPECT_EQ(marks->DinamicMarks()[1], markC);
    EXPECT_FALSE(viewB);
    // The test's own pointer keeps the container alive after removal, so it can still be asked for
    // its target, which is now cleared.
    EXPECT_EQ(markB->Target(), nullptr);
    EXPECT_NEAR(View(markC).ScreenPosition().x, camera->WorldToScreenPoint({-3, 0, 10}).x, 0.5f);

    // Removing a marker a second time, or removing null, changes nothing, so callers need not
    // check first.
    marks->RemoveDinamicMarks(markB); // no longer listed
    marks->RemoveDinamicMarks(nullptr);
    EXPECT_EQ(marks->DinamicMarks().size(), 2u);
}

// A second manager does not take over the instance, neither when it is added nor when the first
// one is destroyed. Afterwards no instance exists although the second manager's object is still
// there.
TEST_F(MarkFixture, InstanceLivesWithTheFirstManager) {
    auto* second = w.Create("Second")->AddComponent<UIMarkManager>();
    EXPECT_EQ(UIMarkManager::Instance(), marks);
    w.scene().Destroy(&marks->gameObject());
    w.Step();
    EXPECT_FALSE(UIMarkManager::InstanceExist());
    (void)second;
}

} // namespace
} // namespace MarkTest
