#pragma once
// A trigger volume in the world (a burning patch, a poison zone) that, while active, keeps the colliders
// inside it and shows a visual effect on itself. It switches off after its duration, or, without one,
// follows its object's enabled state.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sectors/IStashable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace Game {

class HitEntity;

class EffectArea : public Engine::Component, public IStashable {
    VANTAGE_COMPONENT("EffectArea")
public:
    bool DebugLog = false;
    // None: the collider on the area's own object.
    Engine::Ref<Engine::Collider> TriggerCollider;
    // Seconds; 0 = no limit.
    float EffectDuration = 0.f;
    uint32_t AffectedLayers = 0;
    std::string VisualEffect = "None";
    std::vector<Engine::Ref<Engine::Collider>> affectedColliders;
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    float activationTime = 0.f;
    Engine::Ref<HitEntity> areaInitiator;

    bool IsActive() const { return effectIsActive; }

    void Activate(HitEntity* initiator);
    virtual void Activate();
    virtual void Deactivate();
    void SetIgnorable(const std::vector<Engine::Collider*>& colliders);
    void UpdateAffectedColliders(Engine::Collider* collider, bool remove);
    void UpdateAffectedColliders(const std::vector<Engine::Collider*>& colliders, bool remove);
    // The colliders on the affected layers that overlap the sensor's shape now.
    std::vector<Engine::Collider*> CheckTrigger(Engine::Collider* sensorCollider) const;

    StashableKind StashKind() const override { return StashableKind::EffectArea; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) { DescribeArea(t); }
    template <class B> static void DescribeArea(B& t) {
        t.Field("DebugLog", &EffectArea::DebugLog);
        t.Field("TriggerCollider", &EffectArea::TriggerCollider);
        t.Field("EffectDuration", &EffectArea::EffectDuration);
        t.Field("AffectedLayers", &EffectArea::AffectedLayers);
        t.Field("VisualEffect", &EffectArea::VisualEffect);
        t.Field("ignoreColliders", &EffectArea::ignoreColliders);
        t.Operation("Activate", static_cast<void (EffectArea::*)()>(&EffectArea::Activate));
        t.Operation("Deactivate", &EffectArea::Deactivate);
    }

protected:
    virtual void StartEffect();
    virtual void StopEffect() {}
    bool InAffectedLayers(const Engine::Collider& collider) const;

    bool effectIsActive = false;
};

// An area whose sphere trigger grows (or shrinks) at a steady rate from one radius to the other.
class EffectGrowingArea : public EffectArea {
    VANTAGE_COMPONENT("EffectGrowingArea")
public:
    float MinRadius = 1.f;
    float MaxRadius = 1.f;
    // Negative shrinks.
    float GrowPerSecond = 0.f;
    bool StartFromMin = true;

    float CurrentRadius() const { return currRadius; }
    void SetAreaRadius(float radius);
    void AutoChangeSize();

    void Activate() override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) { DescribeGrowingArea(t); }
    template <class B> static void DescribeGrowingArea(B& t) {
        DescribeArea(t);
        t.Field("MinRadius", &EffectGrowingArea::MinRadius);
        t.Field("MaxRadius", &EffectGrowingArea::MaxRadius);
        t.Field("GrowPerSecond", &EffectGrowingArea::GrowPerSecond);
        t.Field("StartFromMin", &EffectGrowingArea::StartFromMin);
    }

protected:
    // The radius an activation starts from.
    void ResetRadius();

    float defaultRadius = 1.f;
    float currRadius = 1.f;
};

} // namespace Game
