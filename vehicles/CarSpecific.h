#pragma once
// A car model's own parts while the player drives it (or while a door animation plays): the doors and
// their animator, the taillights, the per-gear engine sounds, the brake sound and the painted parts.
#include <memory>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "core/pool/IInitable.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "vehicles/VehicleSpecific.h"

namespace Game::Vehicle {

class CarSpecific : public VehicleSpecific, public IInitable {
    VANTAGE_COMPONENT("CarSpecific")
public:
    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    Engine::Ref<Engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3.f;
    float PitchOffset = 0.f;
    std::vector<Engine::Ref<Engine::SceneObject>> Taillights;
    std::shared_ptr<Engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<Engine::AudioClip>> EngineSounds;
    std::shared_ptr<Engine::AudioClip> BrakeSound;
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;

    void Init() override;
    void DeInit() override;

    template <class B> static void Describe(B& t) {
        DescribeSpecific(t);
        t.Field("CarAnimator", &CarSpecific::CarAnimator);
        t.Field("GetOutAnimationTime", &CarSpecific::GetOutAnimationTime);
        t.Field("PitchOffset", &CarSpecific::PitchOffset);
        t.Field("Taillights", &CarSpecific::Taillights);
        t.Field("GearShiftSound", &CarSpecific::GearShiftSound);
        t.Field("EngineSounds", &CarSpecific::EngineSounds);
        t.Field("BrakeSound", &CarSpecific::BrakeSound);
        t.Field("m_Renderers", &CarSpecific::m_Renderers);
    }
};

} // namespace Game::Vehicle
