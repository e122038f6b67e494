#pragma once
// The hero's death-and-respawn sequence. For now only the special ragdolls chosen by the damage type of
// the last hit and the entry the dying hero calls; the sequence itself comes with the death work.
#include <vector>

#include "character/body/DamageType.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Game {

class PlayerDieManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerDieManager")
public:
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::SceneObject> ChangedRagdoll;

        template <class B> static void Describe(B& t) {
            t.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType);
            t.Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
        }
    };

    std::vector<RagdolChanger> RagdolChangers;

    ~PlayerDieManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The stored manager, else the scene's one; may be none.
    static PlayerDieManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<PlayerDieManager>();
        return instance_;
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The hero died on foot: the sequence that ends in the respawn starts here.
    virtual void OnPlayerDie() {}

    // The first entry for that damage type wins; none when there is none.
    Engine::SceneObject* GetSpecificRagdoll(DamageType lastDamageType) const {
        for (const RagdolChanger& c : RagdolChangers)
            if (c.LastHitDamageType == lastDamageType) return c.ChangedRagdoll.get();
        return nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("RagdolChangers", &PlayerDieManager::RagdolChangers);
    }

private:
    static inline PlayerDieManager* instance_ = nullptr;
};

} // namespace Game
