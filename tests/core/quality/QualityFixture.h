/*
 * Builds the isolated world that the quality tests run in. Profile, settings, preset, shader limit
 * and update listeners are static and outlive a test, so they are reset both before and after each
 * world. A test then adds just the scene pieces it needs, and what a change reaches depends on
 * which of them are there.
 */
#pragma once
// A world with a fresh profile and the quality statics as at process start, plus the scene pieces the
// quality settings reach for: a camera rig, a traffic manager and a waiting panel.
#include "camera/CameraManager.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "engine/render/QualitySettings.h"
#include "core/quality/QualityManager.h"
#include "core/quality/QualityTypes.h"
#include "core/quality/WaitingPanelController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/Harness.h"
#include "world/TrafficManager.h"

namespace QualityTest {

inline int Stored(const char* key) {
    return Game::BaseProfile::GetValue<int32_t>(key);
}

class QualityWorld {
public:
    QualityWorld() {
        Reset();
        Game::RegisterQualityTypes();
    }
    // The body runs before the members are destroyed, so the listeners are cleared while the world
    // still exists.
    ~QualityWorld() { Reset(); }

    Engine::Camera* AddCameraRig() {
        Engine::SceneObject* rig = w.Create("GameCamera");
        Engine::SceneObject* o = w.Create("CameraManager", rig);
        camera = o->AddComponent<Engine::Camera>();
        o->AddComponent<Game::CameraManager>();
        return camera;
    }
    Game::TrafficManager* AddTraffic() {
        traffic = w.Create("Traffic")->AddComponent<Game::TrafficManager>();
        return traffic;
    }
    Game::WaitingPanelController* AddWaitingPanel() {
        Engine::SceneObject* o = w.Create("Waiting");
        panel = w.Create("Panel", o);
        // Only the child panel is hidden. The controller sits on the parent, which stays active
        // and can show it.
        panel->SetActive(false);
        waiting = o->AddComponent<Game::WaitingPanelController>();
        waiting->PanelWaiting = panel;
        return waiting;
    }
    Engine::RenderSettings& look() { return Engine::RenderSettings::Of(w.scene()); }

    Engine::Testing::World w;
    Engine::Camera* camera = nullptr;
    Game::TrafficManager* traffic = nullptr;
    Game::WaitingPanelController* waiting = nullptr;
    Engine::SceneObject* panel = nullptr;

private:
    // Both the constructor and the destructor call this, so a test neither inherits nor leaves
    // behind static state.
    static void Reset() {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        Engine::QualitySettings::Reset();
        Game::QualityManager::m_ShaderLod = 900;
        Game::QualityManager::updateQuality.Clear();
    }
};

} // namespace QualityTest
