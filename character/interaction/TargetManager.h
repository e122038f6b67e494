#pragma once
// Crosshair and aim assistance. For now only what the hero's step, the animation controller and the
// camera read: the crosshair switches, the auto-aim target and the shot layers; the casts and the
// target search come with the targeting work.
#include <cstdint>

#include "character/body/HitEntity.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game {

class TargetManager : public Engine::Component {
    VANTAGE_COMPONENT("TargetManager")
public:
    bool UseAutoAim = false;
    bool MoveCrosshair = false;
    bool ColorCrosshair = false;
    bool HideCrosshair = false;
    std::uint32_t ShootingLayerMask = 0xFFFFFFFFu;
    Engine::Ref<Game::HitEntity> AutoAimTarget;
    // The target's shoot offset in its own axes.
    Engine::Vector3 autoAimOffset{0.f};

    ~TargetManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // None until a manager was created: callers skip their crosshair work then.
    static TargetManager* Instance() { return instance_; }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The auto-aim offset in world axes: where NPC weapons aim at the same target.
    Engine::Vector3 TargetLocalOffset() const {
        const HitEntity* t = AutoAimTarget.get();
        if (!t) return Engine::Vector3(0.f);
        const Engine::Transform& n = t->transform();
        return autoAimOffset.x * n.right() + autoAimOffset.y * n.up() + autoAimOffset.z * n.forward();
    }

    // The point on the camera's screen the rope shoots through: the middle of the view until the
    // crosshair and its smoothed aim point come with the targeting work.
    Engine::Vector3 RopeAimPosition(const Engine::Camera& camera) const {
        return camera.ViewportToScreenPoint(Engine::Vector3(0.5f, 0.5f, 0.f));
    }

    template <class B> static void Describe(B& t) {
        t.Field("UseAutoAim", &TargetManager::UseAutoAim);
        t.Field("ShootingLayerMask", &TargetManager::ShootingLayerMask);
    }

private:
    static inline TargetManager* instance_ = nullptr;
};

} // namespace Game
