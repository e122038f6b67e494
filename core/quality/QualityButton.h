#pragma once
// A settings button for one quality level; shows its on or off look by the stored level.
#include "core/quality/QualityLvls.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class QualityButton : public Engine::Component {
    VANTAGE_COMPONENT("QualityButton")
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Engine::Ref<Engine::SceneObject> OnStateObject;
    Engine::Ref<Engine::SceneObject> OffStateObject;

    void SetQualityLvl();
    void UpdateButtonState();

    void OnCreate() override;
    void OnEnable() override { UpdateButtonState(); }
    void OnDestroy() override { subscription_.Unsubscribe(); }

    template <class B> static void Describe(B& t) {
        t.Field("ApplyNow", &QualityButton::ApplyNow);
        t.Field("QualityLvl", &QualityButton::QualityLvl);
        t.Field("OnStateObject", &QualityButton::OnStateObject);
        t.Field("OffStateObject", &QualityButton::OffStateObject);
        t.Operation("SetQualityLvl", &QualityButton::SetQualityLvl);
    }

private:
    Engine::Subscription subscription_;
};

} // namespace Game
