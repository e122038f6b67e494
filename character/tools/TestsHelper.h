#pragma once
// Test tool: hits or ragdolls a damageable entity (the hero by default) and makes help offers due at once.
#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Tools {

class TestsHelper : public Engine::Component {
    VANTAGE_COMPONENT("TestsHelper")
public:
    static constexpr const char* kNoEntityForDamage = "Don't have hit entity for set damage";
    static constexpr const char* kNoEntityForRagdoll = "Don't have hit entity for change on ragdoll";
    static constexpr const char* kNotHuman = "Can't change on ragdoll";

    Engine::Ref<HitEntity> CurrentHitEntity;
    float dmg = 100.f;
    bool damage = false;
    bool CanWakeUp = true;
    bool ragdoll = false;
    bool adsReset = false;

    void OnCreate() override;

    // Both raise std::runtime_error when there is nothing fit to act on.
    void SetDamage();
    void ChangeOnRagdoll();
    void HelpfulAds();

    template <class B> static void Describe(B& t) {
        t.Field("CurrentHitEntity", &TestsHelper::CurrentHitEntity);
        t.Field("dmg", &TestsHelper::dmg);
        t.Field("damage", &TestsHelper::damage);
        t.Field("CanWakeUp", &TestsHelper::CanWakeUp);
        t.Field("ragdoll", &TestsHelper::ragdoll);
        t.Field("adsReset", &TestsHelper::adsReset);
        t.Operation("SetDamage", &TestsHelper::SetDamage);
        t.Operation("ChangeOnRagdoll", &TestsHelper::ChangeOnRagdoll);
        t.Operation("HelpfulAds", &TestsHelper::HelpfulAds);
    }
};

} // namespace Game::Tools
