#pragma once
// A water sensor that drowns the damageable entity it watches and shows it swimming. The hero drowns
// through its own check; this one serves NPCs and ragdolls.
#include <string>

#include "character/body/HitEntity.h"
#include "character/body/WaterSensor.h"
#include "core/timing/SlowUpdateProc.h"

namespace Game {

class CharacterWaterSensor : public WaterSensor {
    VANTAGE_COMPONENT("CharacterWaterSensor")
public:
    static constexpr float slowUpdateTime = 0.25f;
    // How far above the surface counts as swimming, for the effect.
    static constexpr float kSwimEffectDepth = 0.2f;

    bool CWS_DebugLog = false;
    std::string SwimEffect = "Object_Based/Character_Based/Water/Swim_Medium";
    float DepthForDrowning = 1.6f;

    CharacterWaterSensor();

    void OnCreate() override;
    void OnPhysicsStep() override;

    using WaterSensor::Init;
    void Init(HitEntity* hitEntity);
    HitEntity* CurrentHitEntity() const { return currentHitEntity.get(); }

    void SlowUpdate();
    void WaterEffects();

    template <class B> static void Describe(B& t) {
        WaterSensor::Describe(t);
        t.Field("CWS_DebugLog", &CharacterWaterSensor::CWS_DebugLog);
        t.Field("SwimEffect", &CharacterWaterSensor::SwimEffect);
        t.Field("DepthForDrowning", &CharacterWaterSensor::DepthForDrowning);
    }

private:
    Engine::Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc;
};

} // namespace Game
