#pragma once
// The help-offer manager. For now only what the test tools use: the singleton and the pause between
// offers; the offers themselves come with the progression work.
#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class HelpfullAdsManager : public Engine::Component {
    VANTAGE_COMPONENT("HelpfullAdsManager")
public:
    float HelpTimerLength = 0.f;

    ~HelpfullAdsManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager; none, with a log line, before one is created.
    static HelpfullAdsManager* Instance() {
        if (!instance_) Engine::Log::Error("HelpfullAdsManager is not initialized");
        return instance_;
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("HelpTimerLength", &HelpfullAdsManager::HelpTimerLength);
    }

private:
    static inline HelpfullAdsManager* instance_ = nullptr;
};

} // namespace Game
