/*
 * Connects the game with the publisher's Android activity. A query logs its cached value, then
 * answers with a fixed value in test mode, the cached field off Android, or a fresh activity call
 * that also updates the field. Commands are sent to the activity by method name. A rewarded video
 * is a round trip: openVideo stores the callback in rewardEvent, and raising that event runs it.
 */
#include "core/bridge/Constant.h"

#include <string>

#include "core/Settings.h"
#include "core/bridge/PublisherActivity.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Game {

namespace {

// Several of the activity's log lines carry a full-width colon; they are matched by the publisher's
// own tooling, so they keep it.
constexpr std::string_view kColon = "\xEF\xBC\x9A";

std::string Flag(bool b) {
    return b ? "True" : "False";
}

void Line(std::string_view text) {
    Engine::Log::Info(text);
}

} // namespace

Constant::~Constant() {
    if (instance == this) instance = nullptr;
}

void Constant::OnCreate() {
    Line("Constant Start");
    if (!instance) instance = this;
    // The current sChannel is passed as the default, so a missing setting leaves it unchanged. Off
    // Android, getChannel answers with this value.
    sChannel = Settings().GetString(ChannelSetting, sChannel);
}

void Constant::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The log shows the value from before this call. With 0 cached and an activity answer of 2, it
// logs getStatus0 and returns 2. The other queries follow the same pattern.
int Constant::getStatus() {
    Line("getStatus" + std::to_string(nStatus));
    if (isTest) return 0;
    if (!onAndroid()) return nStatus;
    return nStatus = activity_->CallInt("getStatus");
}

bool Constant::getAdProj() {
    Line("getAdProj" + Flag(bAdProj));
    if (isTest) return false;
    if (!onAndroid()) return bAdProj;
    return bAdProj = activity_->CallBool("getAdProj");
}

bool Constant::getReward() {
    Line(std::string("getReward").append(kColon) + Flag(bReward));
    if (isTest) return false;
    if (!onAndroid()) return bReward;
    return bReward = activity_->CallBool("getReward");
}

std::string Constant::getChannel() {
    Line(std::string("getChannel").append(kColon) + sChannel);
    if (isTest) return "none";
    if (!onAndroid()) return sChannel;
    return sChannel = activity_->CallString("getChannel");
}

int Constant::getAge() {
    Line(std::string("getAge").append(kColon) + std::to_string(nAge));
    // The fixed test answer leaves nAge as it was.
    if (isTest) return 18;
    if (!onAndroid()) return nAge;
    return nAge = activity_->CallInt("getAge");
}

int Constant::getPlan() {
    Line("getPlan" + std::to_string(nPlan));
    if (isTest) return 0;
    if (!onAndroid()) return nPlan;
    return nPlan = activity_->CallInt("getPlan");
}

// Logs in test mode too, unlike showTip and QuietCommand, which return before their log line.
void Constant::changeState(int num) {
    Line("changeState" + std::to_string(num));
    if (reachesActivity()) activity_->Call("changeState", num);
}

void Constant::showTip(const std::string& s) {
    if (isTest) return;
    Line(std::string("showTip").append(kColon) + s);
    if (onAndroid()) activity_->Call("showTip", s);
}

// The name is both the log text and the activity method called, so it must match that method
// exactly.
void Constant::QuietCommand(std::string_view name) {
    if (isTest) return;
    Line(name);
    if (onAndroid()) activity_->Call(name);
}

void Constant::wuchu() {
    QuietCommand("wuchu");
}
void Constant::openNativeIcon() {
    QuietCommand("openNativeIcon");
}
void Constant::closeNativeIcon() {
    QuietCommand("closeNativeIcon");
}

void Constant::clickYS() {
    if (isTest) return;
    Line("clickYS");
    if (onAndroid()) androidJni("clickYS");
}

void Constant::moreGame() {
    Line("moreGame");
    if (reachesActivity()) androidJni("moreGame");
}

void Constant::exit() {
    Line("exit");
    // On the phone the activity closes the app; everywhere else the game quits itself.
    if (reachesActivity())
        androidJni("exit");
    else
        QuitGame();
}

// Off Android or in test mode the reward is raised at once, so the callback runs before this
// returns. On Android it waits until rewardEvent is raised. An empty callback is allowed.
void Constant::openVideo(std::function<void()> call) {
    Line("openVideo");
    // Drops a request that is still waiting: a second call before the reward arrives replaces the
    // first callback, so one reward does not pay both.
    rewardEvent.Clear();
    // One payment per request: the listener removes itself before it pays.
    rewardEvent.Add(
        [this, call = std::move(call)] {
            rewardEvent.Clear();
            if (call) call();
        },
        this);
    if (isTest || !onAndroid())
        rewardEvent.Raise();
    else
        activity_->Call("openVideo");
}

// Without an activity the command is dropped.
void Constant::androidJni(std::string_view name) {
    if (activity_) activity_->Call(name);
}

// Only asks the runtime to quit; without a runtime nothing happens.
void Constant::QuitGame() {
    if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->RequestQuit();
}

} // namespace Game
