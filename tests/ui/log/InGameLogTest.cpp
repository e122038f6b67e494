// The HUD message log: queue, pace, room on screen, lifetime, pooled lines and the kinds' looks.
#include <gtest/gtest.h>

#include "core/NotInitializedError.h"
#include "core/Settings.h"
#include "core/pool/PoolManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/log/InGameLogManager.h"
#include "ui/log/InGameLogSender.h"

namespace {

using Game::GlobalComponent::InGameLogManager;
using Game::GlobalComponent::InGameLogSender;
using Game::GlobalComponent::MessageType;
using Texts = std::vector<std::string>;

// The length of a frame in seconds. The times in these tests are whole multiples of it, so another
// value would move the frames on which lines appear and leave.
constexpr float kFrame = 0.1f;

// A pool, a HUD panel, a start position at (10, 20), a line template and a log that shows a line at most
// every 0.45 s (so shows fall on whole tenths: 0.5, 1.0, 1.5, ...) and keeps each for 1.95 s.
class LogFixture : public ::testing::Test {
protected:
    LogFixture() { SetLanguage("en"); }
    // The language and settings are shared beyond the fixture, so they are reset for the next
    // test. Members are destroyed after this body, so the world is still alive during the resets.
    ~LogFixture() override {
        Game::LocalizationManager::ResetInstance();
        Game::ResetSettings();
    }
    // Drops the localization instance along with the settings, so texts built afterwards use the
    // new language instead of one already loaded. The language is stored last, because
    // ResetSettings before it would otherwise wipe it.
    static void SetLanguage(const char* code) {
        Game::LocalizationManager::ResetInstance();
        Game::ResetSettings();
        Game::Settings().SetString("lang", code);
    }

    void SetUp() override {
        pool = w.Create("Pools")->AddComponent<Game::PoolManager>();
        Engine::SceneObject* hud = w.Create("HUD");
        hud->AddComponent<Engine::RectTransform>();
        hud->AddComponent<Engine::Canvas>();
        panel = w.Create("Panel", hud);
        panel->AddComponent<Engine::RectTransform>();
        auto* start = w.Create("Start", hud)->AddComponent<Engine::RectTransform>();
        start->anchoredPosition = {10, 20};
        sample = w.templates().Add("ui/TestLogLine", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<Engine::Text>();
        });
        log = w.Create("Log")->AddComponent<InGameLogManager>();
        log->TextSample = sample->GetComponent<Engine::Text>();
        log->InGameLogPanel = panel;
        log->StartTextPosition = start;
        // This time and the lifetime below end halfway between two frames. Small rounding errors
        // in the summed frame time therefore can't move a show or an expiry to a neighbouring
        // frame.
        log->StartedShowTime = 0.45f;
        log->MessageLifeTime = 1.95f;
    }

    // Steps to the frame that ends at game time t (whole tenths).
    void StepTo(double t) {
        // The margin of 0.01 absorbs rounding in the summed time: at 0.4999 a call for 0.5 stops
        // instead of running one frame too many. A time already reached runs no frame.
        while (Engine::Time::time() < t - 0.01)
            w.Step(1, kFrame);
    }
    // The texts on screen, oldest first, so back() is the line shown last.
    Texts Shown() const {
        Texts out;
        for (const auto& line : log->ShowedMessages())
            out.push_back(line->text);
        return out;
    }

    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::SceneObject* sample = nullptr;
    InGameLogManager* log = nullptr;
};

TEST_F(LogFixture, TenMessagesOfOneFrameAppearOnePerGapInOrderAndAtMostThreeStay) {
    // Long enough that no line expires during the test; lines leave only because newer ones push
    // them out.
    log->MessageLifeTime = 100.f;
    for (int i = 1; i <= 10; ++i)
        log->RegisterNewMessage(MessageType::Collect, std::to_string(i));
    EXPECT_EQ(log->QueuedMessages().size(), 10u);

    Texts appeared;
    std::vector<double> at;
    size_t most = 0;
    while (Engine::Time::time() < 6.0) {
        w.Step(1, kFrame);
        const Texts shown = Shown();
        most = std::max(most, shown.size());
        // A new line is noticed by a changed last text, so the messages must differ from their
        // neighbours. If two lines came in one frame, only the second would be recorded and the
        // list below would not match.
        if (!shown.empty() && (appeared.empty() || shown.back() != appeared.back())) {
            appeared.push_back(shown.back());
            at.push_back(Engine::Time::time());
        }
    }
    EXPECT_EQ(appeared, (Texts{"+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}));
    // Message i is due at 0.5 * (i + 1): the first at 0.5, the tenth at 5.0. The loop runs to 6.0,
    // which leaves room for all ten.
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], 0.5 * static_cast<double>(i + 1), 0.01) << appeared[i];
    EXPECT_EQ(most, 3u);
    EXPECT_EQ(Shown(), (Texts{"+8", "+9", "+10"}));
    EXPECT_TRUE(log->QueuedMessages().empty());
}

TEST_F(LogFixture, ALineLeavesAfterItsLifetimeAndItsObjectServesTheNextLine) {
    log->RegisterNewMessage(MessageType::Gems, "5");
    StepTo(0.4);
    EXPECT_TRUE(Shown().empty());
    // The address is kept to follow this one object from the queue to the screen, back to the pool
    // and into the next message.
    Engine::Text* line = log->QueuedMessages().front().get();
    EXPECT_FALSE(line->gameObject().activeSelf()) << "queued lines are hidden";
    StepTo(0.5);
    ASSERT_EQ(Shown(), Texts{"+5 Gems"});
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_EQ(line->transform().parent(), &panel->transform());
    EXPECT_EQ(line->GetComponent<Engine::RectTransform>()->anchoredPosition, Engine::Vector2(10, 20));

    StepTo(2.4); // shown at 0.5 for 1.95 s
    EXPECT_EQ(Shown(), Texts{"+5 Gems"});
    // At 2.4 the line had been up for 1.9 s, still under 1.95. This is the first frame past it, at
    // 2.0 s.
    StepTo(2.5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_FALSE(pool->IsInUse(line->gameObject()));

    log->RegisterNewMessage(MessageType::Money, "7");
    // The same address shows that the pool reused the object instead of making another.
    EXPECT_EQ(log->QueuedMessages().front().get(), line);
}

TEST_F(LogFixture, ALinePushedOutAndTakenAgainKeepsItsNewLifetime) {
    // A limit of 2 leaves one line on screen once the next arrives: at 1.0 only B is shown. The
    // limit is therefore not the number of lines that stay.
    log->MaxMessageCount = 2;
    log->MessageLifeTime = 1.15f;
    log->RegisterNewMessage(MessageType::Item, "A");
    log->RegisterNewMessage(MessageType::Item, "B");
    Engine::Text* a = log->QueuedMessages().front().get();
    StepTo(1.0); // A at 0.5, then B at 1.0 pushes A out
    ASSERT_EQ(Shown(), Texts{"B"});
    log->RegisterNewMessage(MessageType::Item, "C");
    Engine::Text* c = log->QueuedMessages().front().get();
    // The rest of the test depends on this reuse; with a different object, A's old expiry could
    // not touch C at all.
    ASSERT_EQ(c, a) << "the pool hands A's object out again";
    StepTo(2.0); // C at 1.5 pushes B out; A's old lifetime (to 1.65) is not C's
    EXPECT_EQ(Shown(), Texts{"C"});
    // C was shown at 1.5 and lives 1.15 s, to 2.65, so it is still up at 2.6 and gone at 2.7.
    StepTo(2.6);
    EXPECT_EQ(Shown(), Texts{"C"});
    StepTo(2.7);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(c->gameObject().activeSelf());
}

TEST_F(LogFixture, LogFreeOnlyOnceTheGapHasPassed) {
    log->RegisterNewMessage(MessageType::Money, "1");
    StepTo(0.5);
    ASSERT_EQ(log->ShowedMessages().size(), 1u);
    EXPECT_NEAR(log->LastMessageShowedTime(), 0.5, 0.01);
    // At 0.9 only 0.4 s have passed since the show at 0.5, less than the gap of 0.45; at 1.0 it is
    // 0.5 s.
    for (double t : {0.6, 0.9}) {
        StepTo(t);
        EXPECT_FALSE(log->LogFree()) << t;
    }
    StepTo(1.0);
    EXPECT_TRUE(log->LogFree());
}

TEST_F(LogFixture, EachKindHasItsPatternAndColourInBothLanguages) {
    struct Case {
        const char* language;
        MessageType type;
        const char* text;
        const char* shown;
        Engine::Color color;
    };
    // The sign depends on the kind: energy, experience and gems get a plus, while money sent as
    // -2000 keeps just its minus. The health text ends in a space, yet one space stands before HP.
    // French expects the English wording.
    const Case cases[] = {
        {"en", MessageType::QuestFailed, "Race", "'Race' failed!", {1, 0, 0, 1}},
        {"en", MessageType::Money, "-2000", "-2000 money", {0.8f, 1, 0.8f, 1}},
        {"en", MessageType::HealthPack, "25% ", "+25% HP", {1, 0.8f, 0.8f, 1}},
        {"en", MessageType::QuestStart, "Race", "'Race' starting.", {1, 1, 0.8f, 1}},
        {"en", MessageType::Enegry, "3", "+3 enegry", {1, 0.5f, 1, 1}},
        {"en", MessageType::Experience, "40", "+40 EXP", {0, 0.8f, 0, 1}},
        {"en", MessageType::RadioName, "City FM", "City FM", {0, 0.5f, 1, 1}},
        {"fr", MessageType::Bullets, "mm9", "mm9 ammo", {0.8f, 0.8f, 0.8f, 1}},
        {"zh", MessageType::QuestFailed, "Race", "“Race”失败！", {1, 0, 0, 1}},
        {"zh", MessageType::Money, "-2000", "-2000 金币", {0.8f, 1, 0.8f, 1}},
        {"zh", MessageType::Gems, "{0}", "+{0} 宝石", {1, 1, 1, 1}}, // the sender's braces stay as sent
    };
    for (const Case& c : cases) {
        // The language changes while the log lives on and earlier lines are still queued. No step
        // runs, so the text and colour must be set during registration, and back() is the line
        // just added.
        SetLanguage(c.language);
        log->RegisterNewMessage(c.type, c.text);
        const Engine::Text* line = log->QueuedMessages().back().get();
        EXPECT_EQ(line->text, c.shown) << c.language << " " << static_cast<int>(c.type);
        EXPECT_EQ(line->color, c.color) << c.shown;
        EXPECT_EQ(line->transform().localScale(), Engine::Vector3(1.f));
    }
}

TEST_F(LogFixture, TheLogIsAskedForOnlyWhereItExists) {
    EXPECT_EQ(&InGameLogManager::Instance(), log);
    w.scene().Destroy(&log->gameObject());
    // A step runs after Destroy so that the log is gone before Instance() is asked again.
    w.Step();
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
    try {
        InGameLogManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "InGameLogManager is not initialized");
    }
}

TEST_F(LogFixture, WithoutALineTemplateMessagesAreDroppedWithOneError) {
    log->TextSample = nullptr;
    log->RegisterNewMessage(MessageType::Money, "1");
    log->RegisterNewMessage(MessageType::Money, "2");
    // The unknown kind is reported even though the template is missing as well. The two money
    // messages share one error and this one adds its own, which makes the two counted below.
    log->RegisterNewMessage(static_cast<MessageType>(99), "3");
    EXPECT_TRUE(log->QueuedMessages().empty());
    EXPECT_TRUE(w.log.Contains("InGameLogManager: no TextSample", Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("InGameLogManager: no message kind 99", Engine::LogLevel::Error));
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(LogFixture, LinesDestroyedByOtherCodeAreForgotten) {
    log->RegisterNewMessage(MessageType::Money, "1");
    log->RegisterNewMessage(MessageType::Money, "2");
    // At 0.5 the first message is on screen and the second still waits, so one line of each list
    // is destroyed.
    StepTo(0.5);
    w.scene().Destroy(&log->ShowedMessages().front()->gameObject());
    w.scene().Destroy(&log->QueuedMessages().front()->gameObject());
    // Runs past 1.0, when the queued line would have been shown, and 2.45, when the shown one
    // would have expired. At both moments the log must cope with a line that no longer exists.
    StepTo(3.0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(log->QueuedMessages().empty());
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(LogFixture, AnAuthoredSenderSendsOnceAfterItsDelay) {
    auto* sender = w.Create("Notice")->AddComponent<InGameLogSender>();
    sender->Type = MessageType::QuestFinished;
    sender->Text = "Race";
    sender->Delay = 0.25f;
    // 0.2 is the last frame before the delay of 0.25 ends, so nothing may be queued yet.
    StepTo(0.2);
    EXPECT_TRUE(log->QueuedMessages().empty());
    StepTo(0.5);
    StepTo(3.0);
    EXPECT_TRUE(sender->Sent());
    EXPECT_TRUE(log->QueuedMessages().empty());
    // No pooled line is still out at 3.0. A sender that kept repeating its message would leave
    // some in the queue or on screen.
    EXPECT_EQ(pool->ItemInUseCount, 0) << "sent once, shown and gone";
}

} // namespace
