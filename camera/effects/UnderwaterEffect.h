#pragma once
// The view below the water surface: while the camera is under the height the hero's surface sensor
// reports, the scene is fogged close in and the camera clears to the water's colour.
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class UnderwaterEffect : public Engine::Component {
    VANTAGE_COMPONENT("UnderwaterEffect")
public:
    // Below the surface by this much before the view changes.
    static constexpr float kSurfaceMargin = 0.1f;
    static constexpr float kNoDepth = -1000.f;
    static constexpr float kFogStartShare = 0.25f;

    Engine::Color FogColor{0.1f, 0.3f, 0.4f, 1.f};
    float FogDensity = 0.f;
    float FogStartDistance = 15.f;
    Engine::Color noramalColor;
    Engine::Ref<Engine::Camera> gameCamera;
    float depth = kNoDepth;
    bool effectEnabled = false;

    ~UnderwaterEffect() override;

    // The registered view, else the scene's one; may be none.
    static UnderwaterEffect* Instance();

    // The water surface height; forgotten after a frame whose physics steps did not give it again.
    void SetDepth(float d) { depth = d; }
    void EnableEffect();
    void DisableEffect();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("FogColor", &UnderwaterEffect::FogColor);
        t.Field("FogDensity", &UnderwaterEffect::FogDensity);
        t.Field("FogStartDistance", &UnderwaterEffect::FogStartDistance);
    }

private:
    Engine::Camera* Camera();
    static inline UnderwaterEffect* instance_ = nullptr;
    double lastPhysicsTime_ = -1.0;
    Engine::CameraClearFlags savedClear_ = Engine::CameraClearFlags::Skybox;
    Engine::Color savedBackground_;
};

} // namespace Game
