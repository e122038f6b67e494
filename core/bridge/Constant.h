#pragma once
// The game's one bridge to the publisher's activity: rewarded videos, tips, native icons, channel and
// age queries, more games and exit. Each operation logs a line, then calls the activity by name or, in
// test mode and where no activity exists (the desktop), answers by itself. Nothing here leaves the
// process: the activity is whatever the platform layer attaches.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"

namespace Game {

class PublisherActivity;

class Constant : public Engine::Component {
    VANTAGE_COMPONENT("Constant")
public:
    // Settings-store entry that names the distribution channel of this build (default "xiaomi");
    // "overseas" makes the front end start in English.
    static constexpr const char* ChannelSetting = "PublisherChannel";
    // Name of the scene object the activity sends its reward message to.
    static constexpr const char* ReceiverObjectName = "Bridge";

    static inline Constant* instance = nullptr;

    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;
    // Holds the callback of the pending rewarded video.
    Engine::Event<> rewardEvent;

    ~Constant() override;

    int getStatus();
    bool getAdProj();
    bool getReward();
    std::string getChannel();
    int getAge();
    int getPlan();

    void changeState(int num);
    void showTip(const std::string& s);
    void wuchu();
    void openNativeIcon();
    void closeNativeIcon();
    void clickYS();
    void moreGame();
    void exit();
    // The callback runs once, when the video has been watched to the end; a video closed early or
    // failed runs nothing, and a repeated success message pays nothing more.
    void openVideo(std::function<void()> call);

    // The platform layer attaches the activity on a phone; none means not on the phone.
    void AttachActivity(std::shared_ptr<PublisherActivity> activity) { activity_ = std::move(activity); }
    PublisherActivity* getAndroidJo() const { return activity_.get(); }
    void androidJni(std::string_view name);

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("isTest", &Constant::isTest);
        t.Field("nStatus", &Constant::nStatus);
        t.Field("bAdProj", &Constant::bAdProj);
        t.Field("bReward", &Constant::bReward);
        t.Field("nPlan", &Constant::nPlan);
        t.Field("sChannel", &Constant::sChannel);
        t.Field("nAge", &Constant::nAge);
        t.Operation("changeState", &Constant::changeState);
        t.Operation("showTip", &Constant::showTip);
        t.Operation("wuchu", &Constant::wuchu);
        t.Operation("openNativeIcon", &Constant::openNativeIcon);
        t.Operation("closeNativeIcon", &Constant::closeNativeIcon);
        t.Operation("clickYS", &Constant::clickYS);
        t.Operation("moreGame", &Constant::moreGame);
        t.Operation("exit", &Constant::exit);
    }

private:
    bool onAndroid() const { return activity_ != nullptr; }
    bool reachesActivity() const { return onAndroid() && !isTest; }
    // Test mode logs nothing and calls nothing; otherwise log the name and call it on the phone.
    void QuietCommand(std::string_view name);
    static void QuitGame();

    std::shared_ptr<PublisherActivity> activity_;
};

} // namespace Game
