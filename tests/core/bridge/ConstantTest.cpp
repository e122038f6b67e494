/*
 * Tests the bridge between the game and the publisher's activity in three modes: test mode,
 * desktop (no activity attached) and phone (activity attached). BridgeWorld builds a scene with
 * clean settings, and its Make() puts a Constant and a RewardNode on one object. A test then calls
 * the bridge and compares the returned values, the log and the calls that FakeActivity recorded.
 * Video rewards take a second path: openVideo hands over a callback, and on the phone it is paid
 * when a RewardSuccess message reaches the object by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/bridge/ActivityMessage.h"
#include "core/bridge/BridgeTypes.h"
#include "core/bridge/Constant.h"
#include "core/bridge/PublisherActivity.h"
#include "progression/RewardNode.h"
#include "tests/support/Harness.h"

namespace {

using Game::Constant;

// Stands in for the publisher's activity: records every call by name and answers from a table.
class FakeActivity : public Game::PublisherActivity {
public:
    std::vector<std::string> calls;
    int intAnswer = 3;
    bool boolAnswer = false;
    std::string stringAnswer = "huawei";

    // The comma records the call first and then yields the canned answer, so a query shows up in
    // calls like a command does.
    int CallInt(std::string_view m) override { return Record(m), intAnswer; }
    bool CallBool(std::string_view m) override { return Record(m), boolAnswer; }
    std::string CallString(std::string_view m) override { return Record(m), stringAnswer; }
    void Call(std::string_view m) override { Record(m); }
    // The argument becomes part of the entry, such as "changeState(16)", so comparing one vector
    // checks names, arguments and order together.
    void Call(std::string_view m, int a) override { Record(std::string(m) + "(" + std::to_string(a) + ")"); }
    void Call(std::string_view m, const std::string& a) override { Record(std::string(m) + "(" + a + ")"); }

private:
    void Record(std::string_view m) { calls.emplace_back(m); }
};

// The settings are shared by all worlds in the process, so they are cleared on the way in and out.
// The constructor body runs once w exists, and the destructor body runs while w is still alive.
struct BridgeWorld {
    BridgeWorld() {
        Game::ResetSettings();
        Game::RegisterBridgeTypes();
    }
    ~BridgeWorld() { Game::ResetSettings(); }

    // The object stays inactive until the mode, the activity and the RewardNode are in place, so
    // activation finds the bridge fully set up. It carries the name that RewardSuccess()
    // addresses. A null activity stands for the desktop.
    Constant* Make(bool isTest, std::shared_ptr<FakeActivity> activity = nullptr) {
        Engine::SceneObject* o = w.Create(Constant::ReceiverObjectName);
        o->SetActive(false);
        Constant* c = o->AddComponent<Constant>();
        c->isTest = isTest;
        if (activity) c->AttachActivity(activity);
        o->AddComponent<Game::RewardNode>();
        o->SetActive(true);
        return c;
    }
    // What the activity does when a video has been watched to the end.
    bool RewardSuccess() { return Game::SendActivityMessage(Constant::ReceiverObjectName, "RewardSuccess"); }

    Engine::Testing::World w;
};

// Some log lines put this between name and value and others join them directly, as in
// "getStatus0", so the expected lines below have to follow each method's own form.
const std::string kColon = "\xEF\xBC\x9A";

// A second bridge does not replace the first as instance. When the first is destroyed, instance
// becomes null and does not pass to the second, which is still in the scene.
TEST(Constant, StartsAsTheFirstBridgeAndLogsIt) {
    BridgeWorld b;
    Constant* first = b.Make(true);
    EXPECT_TRUE(b.w.log.Contains("Constant Start"));
    Engine::SceneObject* other = b.w.Create("Other");
    other->AddComponent<Constant>();
    EXPECT_EQ(Constant::instance, first);
    b.w.scene().Destroy(&first->gameObject());
    b.w.Step(1);
    EXPECT_EQ(Constant::instance, nullptr);
}

// Logged and returned values can differ: in test mode getAdProj logs the cached True and returns
// false. The desktop returns the cached values themselves.
TEST(Constant, QueriesLogTheCachedValueThenAnswerByMode) {
    struct Case {
        const char* mode;
        bool isTest;
        bool phone;
    };
    for (const Case& m :
         {Case{"test", true, true}, Case{"desktop", false, false}, Case{"phone", false, true}}) {
        SCOPED_TRACE(m.mode);
        BridgeWorld b;
        // Made in every mode but attached only when phone is set. Test mode has it attached too,
        // which lets the empty call list prove that isTest is considered before the activity.
        auto activity = std::make_shared<FakeActivity>();
        Constant* c = b.Make(m.isTest, m.phone ? activity : nullptr);

        // The order of these six queries is the order expected in activity->calls further down.
        const int status = c->getStatus();
        const bool adProj = c->getAdProj();
        const bool reward = c->getReward();
        const std::string channel = c->getChannel();
        const int age = c->getAge();
        const int plan = c->getPlan();

        // Each line shows the value cached before the call.
        for (const std::string& line :
             {std::string("getStatus0"), std::string("getAdProjTrue"), "getReward" + kColon + "True",
              "getChannel" + kColon + "xiaomi", "getAge" + kColon + "8", std::string("getPlan0")})
            EXPECT_TRUE(b.w.log.Contains(line)) << line;

        if (m.isTest) {
            EXPECT_EQ(status, 0);
            EXPECT_FALSE(adProj);
            EXPECT_FALSE(reward);
            EXPECT_EQ(channel, "none");
            EXPECT_EQ(age, 18);
            EXPECT_EQ(plan, 0);
            EXPECT_TRUE(activity->calls.empty());
            EXPECT_EQ(c->sChannel, "xiaomi"); // test answers are not cached
        } else if (!m.phone) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(adProj);
            EXPECT_TRUE(reward);
            EXPECT_EQ(channel, "xiaomi");
            EXPECT_EQ(age, 8);
            EXPECT_EQ(plan, 0);
        } else {
            // These are FakeActivity's canned answers: 3 for numbers, false for flags and "huawei"
            // for text.
            EXPECT_EQ(status, 3);
            EXPECT_FALSE(adProj);
            EXPECT_FALSE(reward);
            EXPECT_EQ(channel, "huawei");
            EXPECT_EQ(age, 3);
            EXPECT_EQ(activity->calls, (std::vector<std::string>{"getStatus", "getAdProj", "getReward",
                                                                 "getChannel", "getAge", "getPlan"}));
            // Cached, so the next line shows the phone's answer.
            c->getChannel();
            EXPECT_TRUE(b.w.log.Contains("getChannel" + kColon + "huawei"));
        }
    }
}

// With "overseas" in the settings the desktop bridge answers that instead of its default "xiaomi".
TEST(Constant, TheChannelOfADesktopBuildComesFromTheSettingsStore) {
    BridgeWorld b;
    Game::Settings().SetString(Constant::ChannelSetting, "overseas");
    Constant* c = b.Make(false);
    EXPECT_EQ(c->getChannel(), "overseas");

    // Building another world clears the settings again, so the default is back.
    BridgeWorld fresh;
    EXPECT_EQ(fresh.Make(false)->getChannel(), "xiaomi");
}

TEST(Constant, CommandsLogAndReachTheActivityOnlyOnThePhoneOutsideTestMode) {
    struct Case {
        const char* mode;
        bool isTest;
        bool phone;
        std::vector<std::string> lines;  // logged
        std::vector<std::string> absent; // not logged
        std::vector<std::string> calls;
    };
    // Test mode does not log these five, whereas changeState and moreGame are logged in each of
    // the three modes.
    const std::vector<std::string> quiet = {"showTip" + kColon + "+100", "wuchu", "openNativeIcon",
                                            "closeNativeIcon", "clickYS"};
    std::vector<std::string> all = quiet;
    all.insert(all.end(), {"changeState16", "moreGame"});
    const Case cases[] = {
        {"test", true, true, {"changeState16", "moreGame"}, quiet, {}},
        {"desktop", false, false, all, {}, {}},
        {"phone",
         false,
         true,
         all,
         {},
         {"changeState(16)", "showTip(+100)", "wuchu", "openNativeIcon", "closeNativeIcon", "clickYS",
          "moreGame"}},
    };
    for (const Case& m : cases) {
        SCOPED_TRACE(m.mode);
        BridgeWorld b;
        auto activity = std::make_shared<FakeActivity>();
        // On the desktop the activity exists but is not attached, so its call list has to stay
        // empty.
        Constant* c = b.Make(m.isTest, m.phone ? activity : nullptr);
        c->changeState(16);
        c->showTip("+100");
        c->wuchu();
        c->openNativeIcon();
        c->closeNativeIcon();
        c->clickYS();
        c->moreGame();
        for (const auto& line : m.lines)
            EXPECT_TRUE(b.w.log.Contains(line)) << line;
        for (const auto& line : m.absent)
            EXPECT_FALSE(b.w.log.Contains(line)) << line;
        EXPECT_EQ(activity->calls, m.calls);
    }
}

// Without an activity the bridge asks the runtime to quit in either mode. With one attached and
// isTest off, it passes "exit" on and leaves the runtime running.
TEST(Constant, ExitQuitsTheGameUnlessThePhoneClosesIt) {
    for (bool isTest : {true, false}) {
        BridgeWorld b;
        Constant* c = b.Make(isTest);
        c->exit();
        EXPECT_TRUE(b.w.log.Contains("exit"));
        EXPECT_TRUE(b.w.runtime().quitRequested()) << "isTest " << isTest;
    }
    BridgeWorld b;
    auto activity = std::make_shared<FakeActivity>();
    Constant* c = b.Make(false, activity);
    // Bound to the menu's exit button by name.
    EXPECT_TRUE(c->gameObject().SendMessage("exit"));
    EXPECT_FALSE(b.w.runtime().quitRequested());
    EXPECT_EQ(activity->calls, std::vector<std::string>{"exit"});
}

// The callback runs inside openVideo and is dropped with that. The late message is still
// delivered, hence true, but finds nothing left to pay.
TEST(Constant, WithoutThePhoneAVideoPaysAtOnceAndOnlyOnce) {
    for (bool isTest : {true, false}) {
        BridgeWorld b;
        Constant* c = b.Make(isTest);
        int paid = 0;
        c->openVideo([&] { ++paid; });
        EXPECT_EQ(paid, 1);
        EXPECT_TRUE(b.w.log.Contains("openVideo"));
        EXPECT_TRUE(b.RewardSuccess()); // a stray success afterwards
        EXPECT_EQ(paid, 1);
    }
}

// There is room for one pending callback. The second request replaces the first, so a single
// success leaves first at 0 and second at 1, and a repeated success pays nobody.
TEST(Constant, OnThePhoneTheLastRequestIsPaidOnceWhenTheSuccessMessageArrives) {
    BridgeWorld b;
    auto activity = std::make_shared<FakeActivity>();
    Constant* c = b.Make(false, activity);
    int first = 0, second = 0;
    c->openVideo([&] { ++first; });
    c->openVideo([&] { ++second; });
    EXPECT_EQ(activity->calls, (std::vector<std::string>{"openVideo", "openVideo"}));
    EXPECT_EQ(first + second, 0);

    EXPECT_TRUE(b.RewardSuccess());
    EXPECT_TRUE(b.w.log.Contains("RewardSuccess"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    b.RewardSuccess(); // repeated
    EXPECT_EQ(second, 1);

    // A video closed early sends nothing; the next request is paid on its own success.
    int third = 0;
    c->openVideo([&] { ++third; });
    b.RewardSuccess();
    EXPECT_EQ(third, 1);
    EXPECT_EQ(second, 1);
}

// The reward opens a video from inside its own callback, so the bridge has to accept a new request
// while the old one is still running. The outer callback makes paid 1, the inner one is paid at
// once and makes it 2, and the later message must find no callback pending.
TEST(Constant, ARewardThatOpensTheNextVideoIsPaidForThatOneToo) {
    BridgeWorld b;
    Constant* c = b.Make(true);
    int paid = 0;
    c->openVideo([&] {
        ++paid;
        if (paid == 1) c->openVideo([&] { ++paid; });
    });
    EXPECT_EQ(paid, 2);
    b.RewardSuccess();
    EXPECT_EQ(paid, 2);
}

// The first RewardNode becomes the instance and its object is kept across scene loads. The copy
// changes neither and is left to go with its scene.
TEST(RewardNode, TheFirstReceiverStaysAcrossSceneLoadsAndLaterCopiesDoNot) {
    BridgeWorld b;
    Constant* c = b.Make(false);
    Engine::SceneObject* copy = b.w.Create("Bridge(2)");
    copy->AddComponent<Game::RewardNode>();
    EXPECT_TRUE(b.w.runtime().scenes().IsKept(&c->gameObject()));
    EXPECT_FALSE(b.w.runtime().scenes().IsKept(copy));
    EXPECT_EQ(Game::RewardNode::Instance(), c->GetComponent<Game::RewardNode>());
}

TEST(RewardNode, ASuccessWithoutABridgeIsOnlyLogged) {
    BridgeWorld b;
    // The literal must equal Constant::ReceiverObjectName, since RewardSuccess() sends there. The
    // message counts as delivered because a RewardNode receives it, even with no Constant to pay.
    b.w.Create("Bridge")->AddComponent<Game::RewardNode>();
    EXPECT_TRUE(b.RewardSuccess());
    EXPECT_TRUE(b.w.log.Contains("RewardSuccess"));
    // False means that no object of that name received the message.
    EXPECT_FALSE(Game::SendActivityMessage("Nobody", "RewardSuccess"));
}

// Loads the template instead of using Make(), so it checks what the template itself supplies: the
// object's name, a Constant with isTest off, and a receiver for RewardSuccess. With no activity
// attached, the video is paid at once and the message adds nothing.
TEST(BridgeTemplate, TheSharedBridgeAnswersAsTheDesktopBuild) {
    BridgeWorld b;
    auto roots = b.w.Load(Engine::Json::parse(R"({"objects": [{"template": "core/Bridge"}]})"));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), Constant::ReceiverObjectName);
    Constant* c = roots[0]->GetComponent<Constant>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isTest);
    EXPECT_EQ(Constant::instance, c);
    EXPECT_EQ(c->getChannel(), "xiaomi");
    int paid = 0;
    c->openVideo([&] { ++paid; });
    EXPECT_TRUE(b.RewardSuccess());
    EXPECT_EQ(paid, 1);
}

} // namespace
