#pragma once
// Receiver of the publisher activity's reward message; for now only what the bridge needs. The first
// receiver stays across scene loads so the message always finds it; later copies go with their scene.
#include "core/bridge/Constant.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RewardNode : public Engine::Component {
    VANTAGE_COMPONENT("RewardNode")
public:
    ~RewardNode() override {
        if (instance_ == this) instance_ = nullptr;
    }

    static RewardNode* Instance() { return instance_; }

    void RewardSuccess() {
        Engine::Log::Info("RewardSuccess");
        if (Constant* bridge = Constant::instance) bridge->rewardEvent.Raise();
    }

    void OnCreate() override {
        if (instance_) return;
        instance_ = this;
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            if (&rt->scene() == &scene()) rt->scenes().KeepAcrossLoads(&transform().root().gameObject());
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Operation("RewardSuccess", &RewardNode::RewardSuccess);
    }

private:
    static inline RewardNode* instance_ = nullptr;
};

} // namespace Game
