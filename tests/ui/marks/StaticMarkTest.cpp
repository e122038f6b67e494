// The static marker with its distance label, the pulsing view, placement on, off and behind the screen,
// and marker types the list does not hold.
#include <gtest/gtest.h>

#include "core/marking/SearchProcess.h"
#include "core/marking/SearchProcessing.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "tests/ui/marks/MarkFixture.h"
#include "ui/marks/UIMarkView.h"

namespace MarkTest {
namespace {

using Engine::LogLevel;
using Engine::Vector2;
using Engine::Vector3;
using Game::GlobalComponent::MarkCurve;
using Game::GlobalComponent::UIMarkView;

// Both edges count as inside the 1280 by 720 screen, so a marker at exactly x = 1280 is still on
// it. The side checks further down therefore use strict comparisons.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 720;
}

// The marker fixture plus a static marker view with a distance label: hidden within 3 m, 2 up.
class StaticMarkFixture : public MarkFixture {
protected:
    // Both pointers are borrowed: the scene objects made in SetUp hold the components.
    UIMarkView* view = nullptr;
    Engine::Text* label = nullptr;

    // The base set-up has to run first, because the world, the layer and the manager used here
    // come from it.
    void SetUp() override {
        MarkFixture::SetUp();
        Engine::SceneObject* o = w.Create("StaticMark", layer);
        o->AddComponent<Engine::RectTransform>()->sizeDelta = {32, 32};
        view = o->AddComponent<UIMarkView>();
        view->m_Image = o->AddComponent<Engine::Image>();
        Engine::SceneObject* l = w.Create("Distance", o);
        l->AddComponent<Engine::RectTransform>();
        label = l->AddComponent<Engine::Text>();
        // A sentinel rather than a real distance: as long as it stands, the view has not written
        // to the label.
        label->text = "authored";
        view->m_DistanceLabel = label;
        marks->m_StaticMark.mark = view;
        marks->m_StaticMark.MinDistanceView = 3.f;
        // The lift applies to the projected point, so a target at (0, 0, 57.8) is expected on
        // screen where (0, 2, 57.8) projects.
        marks->m_StaticMark.offset = {0, 2, 0};
    }
    // Each call creates another target and points the marker at it. Earlier targets stay in the
    // scene, but the marker no longer follows them.
    void Aim(const Vector3& at) {
        Engine::SceneObject* t = Target(at, "QuestTarget");
        marks->SetTargetStaticMark(&t->transform());
    }
};

// The fraction is cut off, not rounded: 57.8 m reads "57 M", where rounding would give 58. The
// target is also well past the 3 m hiding distance, so the marker must be visible.
TEST_F(StaticMarkFixture, ShowsTheWholeMetresToTheTarget) {
    Aim({0, 0, 57.8f});
    w.Step();
    EXPECT_FALSE(view->IsHidden());
    EXPECT_EQ(label->text, "57 M");
    const Vector3 expected = camera->WorldToScreenPoint({0, 2, 57.8f});
    EXPECT_NEAR(view->ScreenPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(view->ScreenPosition().y, expected.y, 0.5f);
}

// The view remembers the last whole number and compares with that. The rows share one view and
// depend on their order: 0.6 gives 0, equal to the starting value, so the text stays; 0.4 also
// gives 0 but follows a 1, so "0 M" is written. A negative distance reads as 0, and 3e12 stops at
// the largest 32-bit integer instead of overflowing.
TEST_F(StaticMarkFixture, TheLabelIsRewrittenOnlyWhenTheWholeMetresChange) {
    struct Step {
        float distance;
        const char* label;
    };
    // Starting from 0, below a metre changes nothing until another value was shown.
    const Step steps[] = {{0.6f, "authored"}, {1.2f, "1 M"}, {1.9f, "1 M"}, {0.4f, "0 M"},
                          {12.99f, "12 M"}, {-0.5f, "0 M"}, {3e12f, "2147483647 M"}};
    for (const Step& s : steps) {
        view->UpdateDistanceLabel(s.distance);
        EXPECT_EQ(label->text, s.label) << s.distance;
    }
    // Changing the text from outside shows what the comparison uses. Had the view compared with
    // the label's text, it would have put the number back.
    label->text = "written by someone else";
    view->UpdateDistanceLabel(3e12f);
    EXPECT_EQ(label->text, "written by someone else") << "the same whole metres: not rewritten";
}

TEST_F(StaticMarkFixture, HidingByDistanceAndWithoutATarget) {
    struct Case {
        float minDistance;
        bool withTarget;
        float distance;
        bool hidden;
    };
    // The limit itself is visible: 2.9 is hidden at a limit of 3, while 3.0 is not. Without a
    // target the limit decides as well: the marker hides with a limit of 3 but stays shown with a
    // limit of 0.
    const Case cases[] = {{3, true, 2.9f, true}, {3, true, 3.f, false}, {0, true, 0.5f, false},
                          {3, false, 0, true},   {0, false, 0, false}};
    // Moving the player away from the origin tells the two reference points apart. The target at z
    // = 12.9 is 2.9 m from the player but 12.9 m from the origin, so the first row is hidden only
    // if the player is the one measured from.
    player->transform().SetPosition({0, 0, 10});
    for (const Case& c : cases) {
        marks->m_StaticMark.MinDistanceView = c.minDistance;
        if (c.withTarget)
            Aim({0, 0, 10 + c.distance});
        else
            marks->SetTargetStaticMark(nullptr);
        // The hidden state is read after a frame, once the new limit and target have been taken
        // into account.
        w.Step();
        EXPECT_EQ(view->IsHidden(), c.hidden) << c.minDistance << " " << c.withTarget << " " << c.distance;
    }
}

TEST_F(StaticMarkFixture, ADialogHidesTheStaticMarkerTooAndTheSwitchShowsItsObject) {
    // At 20 m the target is beyond the 3 m limit, so the dialog is the one reason left for hiding.
    Aim({0, 0, 20});
    Engine::SceneObject* dialog = w.Create("Dialog");
    marks->m_DialogWindow = dialog;
    w.Step();
    EXPECT_TRUE(view->IsHidden());
    // An assigned dialog hides markers just while it is active; the reference in the manager can
    // stay set.
    dialog->SetActive(false);
    w.Step();
    EXPECT_FALSE(view->IsHidden());

    // This switch acts on the marker's scene object, separately from the hidden state that
    // distance and dialogs control.
    marks->ActivateStaticMark(false);
    EXPECT_FALSE(view->gameObject().activeSelf());
    // Switching off twice must not need switching on twice: the single call that follows brings
    // the object back.
    marks->ActivateStaticMark(false);
    marks->ActivateStaticMark(true);
    EXPECT_TRUE(view->gameObject().activeSelf());
}

// Placement in front, off to the side, and behind the camera (which looks along +z from the origin).
TEST_F(StaticMarkFixture, MarkersAreWhereTheyProjectAndLeaveTheScreenBehindTheCamera) {
    // The side is read for off-screen rows alone, so the on-screen row leaves it empty.
    struct Case {
        Vector3 target;
        bool onScreen;
        const char* side; // where an off-screen marker lies: "left", "right", "below"
    };
    const Case cases[] = {
        {{3, -2, 20}, true, ""},
        {{60, 0, 10}, false, "right"},   // in front but out of view: placed where it projects, not clamped
        {{-5, 0, -10}, false, "left"},   // behind, to the left: thrown far off the left edge
        {{5, -2, -10}, false, "right"},  // behind, to the right
        {{0, -2, -10}, false, "below"},  // behind, under the view centre
    };
    // A dynamic marker runs through the same rows, so both kinds are held to the same placement
    // rules.
    auto dynamicMark = marks->AddDinamicMark(nullptr, "Pickup");
    for (const Case& c : cases) {
        Engine::SceneObject* t = Target(c.target);
        marks->SetTargetStaticMark(&t->transform());
        dynamicMark->SetTarget(&t->transform());
        marks->m_StaticMark.offset = {0, 0, 0}; // both project the target itself
        w.Step();
        // The cast gives both list elements one type, which the braced list needs for its element
        // type to be deduced.
        for (UIMarkViewBase* v : {static_cast<UIMarkViewBase*>(view), dynamicMark->mark.get()}) {
            const Vector2 at = v->ScreenPosition();
            EXPECT_EQ(OnScreen(at), c.onScreen) << c.target.x << "," << c.target.z << " at " << at.x << "," << at.y;
            if (c.onScreen) {
                const Vector3 expected = camera->WorldToScreenPoint(c.target);
                EXPECT_NEAR(at.x, expected.x, 0.5f);
                EXPECT_NEAR(at.y, expected.y, 0.5f);
            } else if (std::string(c.side) == "left") {
                EXPECT_LT(at.x, 0.f);
            } else if (std::string(c.side) == "right") {
                EXPECT_GT(at.x, 1280.f);
            } else {
                // Screen y grows upwards here, so below the screen means a negative y. The target
                // has x = 0, which leaves down as the only direction to push the marker.
                EXPECT_LT(at.y, 0.f);
            }
        }
        // The target goes at the end of its row. Both markers get a new one before the next frame
        // is stepped.
        w.scene().Destroy(t);
    }
    // Straight behind: no direction to throw it in, yet it is off the screen.
    Engine::SceneObject* behind = Target({0, 0, -10});
    marks->SetTargetStaticMark(&behind->transform());
    w.Step();
    EXPECT_FALSE(OnScreen(view->ScreenPosition()));
}

// The colour is a blend of two colours, with the curve evaluated at real time as the weight. A
// time scale of 0 stops game time, so a pulse driven by the game clock would show the same colour
// in all three samples.
TEST_F(StaticMarkFixture, TheIconPulsesOnTheRealClockEvenWhenTheGameIsPaused) {
    view->m_ColorA = Engine::Color::Red();
    view->m_ColorB = Engine::Color::Blue();
    // A straight line from 0 to 1 returns its own input, so the blend weight is simply the
    // fraction of the current second.
    view->m_Curve.keys = {{0, 0}, {1, 1}};
    Aim({0, 0, 20});
    w.clock().SetTimeScale(0.f);
    std::vector<Engine::Color> seen;
    for (int i = 0; i < 3; ++i) {
        w.Step(1, 0.3f);
        const float t = static_cast<float>(Engine::Time::realtimeSinceStartup());
        // At t = 1.3 the weight is 0.3, which gives red 0.7 and blue 0.3.
        const Engine::Color expected = Engine::Color::Lerp(view->m_ColorA, view->m_ColorB, t - std::floor(t));
        EXPECT_NEAR(view->IconColor().r, expected.r, 1e-4f) << t;
        EXPECT_NEAR(view->IconColor().b, expected.b, 1e-4f) << t;
        seen.push_back(view->IconColor());
    }
    // Neighbouring samples must differ, or a marker frozen at one colour could pass by chance.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
}

TEST(MarkCurveTest, LoopingRepeatsItsSpanAndAnOpenCurveHoldsItsEnds) {
    MarkCurve curve;
    // A tent shape: up to 1 at the middle and back to 0, so a wrong wrap shows up as a wrong
    // height.
    curve.keys = {{0, 0}, {0.5f, 1}, {1, 0}};
    struct Case {
        bool loop;
        float t;
        float value;
    };
    // Looping wraps the time into the span 0 to 1: 1.25 becomes 0.25, 10.5 becomes 0.5 at the
    // peak, and -0.25 becomes 0.75, not 0.25 mirrored. Without looping, times outside the span
    // take the value of the nearest end key.
    const Case cases[] = {{true, 0.25f, 0.5f}, {true, 1.25f, 0.5f}, {true, 10.5f, 1.f}, {true, -0.25f, 0.5f},
                          {false, 0.25f, 0.5f}, {false, 1.25f, 0.f}, {false, -1.f, 0.f}};
    for (const Case& c : cases) {
        curve.loop = c.loop;
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.loop << " " << c.t;
    }
    // With no keys there is no span to wrap into, and the result is 0. The extra parentheses keep
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_FLOAT_EQ((MarkCurve{{}, true}.Evaluate(3.f)), 0.f);
}

// Three requests give two errors, because the repeated "Typo" is not logged again. Each request
// still returns null, including the silent one.
TEST_F(MarkFixture, EachUnknownTypeIsReportedOnce) {
    for (const char* type : {"Typo", "Typo", "Other"})
        EXPECT_EQ(marks->AddDinamicMark(nullptr, type), nullptr) << type;
    EXPECT_EQ(w.log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(w.log.Contains("UIMarkManager: no mark type \"Other\"", LogLevel::Error));
    EXPECT_TRUE(marks->DinamicMarks().empty());
}

// A component type private to this test, so the search finds nothing but the object placed below.
class Wanted : public Engine::Component {
    VANTAGE_COMPONENT("StaticMarkTestWanted")
};

// A search asked for a marker type the list does not hold starts, runs and ends without one.
TEST_F(MarkFixture, ASearchWithAnUnknownTypeRunsWithoutMarkers) {
    auto* pool = w.Create("Pools")->AddComponent<Game::PoolManager>();
    Engine::SceneObject* prefab =
        w.templates().Add("npc/StaticMarkTestWanted", [](Engine::SceneObject& r) { r.AddComponent<Wanted>(); });
    // Puts one matching object into the world, so the search has something it would normally mark.
    pool->GetFromPool(*prefab, Vector3(4, 0, 0), Engine::Quaternion(1, 0, 0, 0));
    Engine::SceneObject* task = w.Create("QuestTask");
    auto* processing = task->AddComponent<Game::SearchProcessing>();
    auto process = std::make_unique<Game::SearchProcess<Wanted>>();
    // Close to the listed "Kill" but not equal, so no marker can be made for it.
    process->markType = "Kil";
    // Kept because the move below empties the unique pointer. It stays valid until the task that
    // holds the process is destroyed.
    auto* search = process.get();
    processing->process = std::move(process);
    EXPECT_NO_THROW(processing->Init());
    EXPECT_TRUE(processing->IsInit());
    w.StepPhysics(20);
    EXPECT_TRUE(marks->DinamicMarks().empty());
    // The search keeps its ten marker slots even though none could be filled. Code that walks them
    // has to expect null entries.
    EXPECT_EQ(search->Marks().size(), 10u);
    for (const auto& m : search->Marks())
        EXPECT_EQ(m, nullptr);
    // One error in total, however often the search asked for the same missing type.
    EXPECT_EQ(w.log.Count(LogLevel::Error), 1);
    // Ending the search has to cope with the null slots too, so the task is destroyed and a frame
    // run while the world is still up.
    w.scene().Destroy(task);
    w.Step();
}

} // namespace
} // namespace MarkTest
