#pragma once
// The help-offer manager. For now only what the test tools and the hero use: the singleton, the pause
// between offers and an offer that answers no at once; the offers themselves come with the progression
// work.
#include <functional>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class HelpfullAdsManager : public Engine::Component {
    VANTAGE_COMPONENT("HelpfullAdsManager")
public:
    enum class HelpfullAdsType { Stamina = 3, Ammo = 6, Ressurect = 9 };

    float HelpTimerLength = 0.f;

    ~HelpfullAdsManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager; none, with a log line, before one is created.
    static HelpfullAdsManager* Instance() {
        if (!instance_) Engine::Log::Error("HelpfullAdsManager is not initialized");
        return instance_;
    }

    // Without a log line: for callers that skip their offer when there is no manager.
    static bool InstanceExists() { return instance_ != nullptr; }

    void OfferAssistance(HelpfullAdsType /*type*/, const std::function<void(bool)>& callback) {
        if (callback) callback(false);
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
