/*
 * Holds what the concrete camera modes share: the references to rig camera, input, target and
 * collision service, the switch between perspective and orthographic, a debug sphere, and the head
 * and zoom values. Init resolves the references that the other methods read. FrameStep refills the
 * input and then runs GameUpdate, which moves the sphere and steps the configuration. Most of the
 * geometry is measured from cameraTarget, which a derived mode may move after Init.
 */
#include "camera/modes/CameraMode.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "camera/CameraManager.h"
#include "camera/utils/CameraDebugDrawing.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void CameraMode::Init() {
    CameraManager* manager = CameraManager::Instance();
    if (manager) RigCamera = manager->RigCamera;
    InputManager = Game::InputManager::Instance();
    // A target that was already set wins; the manager's is just the fallback.
    if (!Target && manager) Target = manager->CameraTarget;
    if (Engine::SceneObject* target = Target.get()) {
        // Set before the distance is measured from it. Without a target, cameraTarget and
        // targetDistance keep their earlier values.
        cameraTarget = target->transform().position();
        if (Engine::Camera* cam = RigCamera.get())
            targetDistance = Engine::Math::Distance(cam->transform().position(), cameraTarget);
    }
    collision = CameraCollision::Instance();
}

void CameraMode::EnableCollision(bool status) {
    if (CameraCollision* c = collision.get()) c->Enable(status);
}

float CameraMode::HeadOffset() const {
    const CameraCollision* c = collision.get();
    return c ? c->GetHeadOffset() : 0.f;
}

void CameraMode::GameUpdate() {
    if (Engine::Input::GetKeyDown("O")) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (Game::Config* cfg = config.get()) {
        cfg->EnableLiveGUI(EnableLiveGUI);
        // Runs on top of the configuration's own frame step: blends under a mode finish twice as fast.
        cfg->Update();
        // Applied after the key check above, so a configuration holding this flag overrides an O
        // press from the same frame.
        if (cfg->IsBool("Orthographic")) EnableOrthoCamera(cfg->GetBool("Orthographic"));
    }
}

void CameraMode::OnActivate() {}
void CameraMode::OnDeactivate() {}
void CameraMode::SetCameraTarget(Engine::SceneObject* target) {
    Target = target;
}
void CameraMode::SetCameraConfigMode(const std::string& modeName) {
    if (Game::Config* cfg = config.get()) cfg->SetCameraMode(modeName);
}
void CameraMode::Reset() {}
void CameraMode::FixedStepUpdate() {}
void CameraMode::PostUpdate() {}

void CameraMode::DebugDraw() {
    const CameraDebugDrawing* service = CameraDebugDrawing::Current();
    const Engine::Camera* cam = RigCamera.get();
    if (!service || !service->Enabled || !cam) return;
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(scene());
    if (!debug.active()) return;
    const Engine::Transform& t = cam->transform();
    debug.Line(t.position(), cameraTarget, Engine::Color::Red());
    debug.Ray(cameraTarget, t.up(), Engine::Color::Green());
    debug.Ray(cameraTarget, t.right(), Engine::Color::Yellow());
}

void CameraMode::FrameStep() {
    // The input is refilled first so that GameUpdate, including a derived one, reads this frame's
    // values.
    if (Game::InputManager* input = Game::InputManager::Instance()) input->GameUpdate();
    GameUpdate();
}

bool CameraMode::IsOrthoCamera() const {
    const Engine::Camera* cam = RigCamera.get();
    return cam && cam->orthographic;
}

void CameraMode::EnableOrthoCamera(bool status) {
    Engine::Camera* cam = RigCamera.get();
    // The early return matters for repeated calls: asking for perspective again would otherwise
    // reposition the camera from orthographicSize every time.
    if (!cam || cam->orthographic == status) return;
    Engine::Transform& t = cam->transform();
    cam->orthographic = status;
    // The two branches mirror each other: at 10 units from cameraTarget the size becomes 5, and
    // switching back puts the camera 5 * 2 = 10 units behind that point along its current forward.
    if (status)
        cam->orthographicSize = 0.5f * Engine::Math::Distance(t.position(), cameraTarget);
    else
        t.SetPosition(cameraTarget - t.forward() * (cam->orthographicSize * 2.f));
}

void CameraMode::CreateTargetDummy() {
    if (targetDummy) return; // one sphere per mode
    Engine::SceneObject* dummy = scene().CreateObject("TargetDummy", &gameObject());
    // A bare mesh: the sphere must never stop a cast.
    auto* renderer = dummy->AddComponent<Engine::MeshRenderer>();
    renderer->SetPrimitive(Engine::PrimitiveType::Sphere);
    auto material = std::make_shared<Engine::Material>("Diffuse");
    material->color = Engine::Color(1, 0, 1, 1);
    renderer->sharedMaterial = std::move(material);
    dummy->transform().SetPosition(cameraTarget);
    dummy->SetActive(ShowTargetDummy);
    targetDummy = dummy;
}

void CameraMode::UpdateTargetDummy() {
    Engine::SceneObject* dummy = targetDummy.get();
    if (!dummy) return;
    dummy->SetActive(ShowTargetDummy);
    if (const Engine::Camera* cam = RigCamera.get()) {
        // The scale grows with distance so the sphere stays visible from afar: 35 units give 0.5,
        // and from 70 on it stays 1. The distance is taken to the sphere's previous position,
        // since the move comes last.
        const float s =
            std::min(Engine::Math::Distance(cam->transform().position(), dummy->transform().position()),
                     70.f) /
            70.f;
        dummy->transform().SetLocalScale(Engine::Vector3(s));
    }
    dummy->transform().SetPosition(cameraTarget);
}

Engine::Vector3 CameraMode::GetTargetHeadPos() const {
    float h = HeadOffset();
    if (InputManager) {
        const Input& crouch = InputManager->GetInput(InputType::Crouch);
        // A valid crouch input that holds true replaces the configured height with 1.2; get_if
        // skips a value of another type instead of throwing.
        if (crouch.Valid)
            if (const bool* v = std::get_if<bool>(&crouch.Value); v && *v) h = kCrouchHeadHeight;
    }
    // The height runs along the target's own up, so the head point tilts with the body. Without a
    // target it is measured along world up from cameraTarget.
    if (const Engine::SceneObject* target = Target.get())
        return target->transform().position() + target->transform().up() * h;
    return cameraTarget + Engine::Vector3(0, 1, 0) * h;
}

float CameraMode::GetZoomFactor() const {
    const Engine::Camera* cam = RigCamera.get();
    if (!cam) return 0.f;
    float d = cam->orthographic ? cam->orthographicSize
                                : Engine::Math::Distance(cam->transform().position(), cameraTarget);
    // Dampens large distances: 10 becomes 10 / (2.303 + 1), about 3.03. At 1 the logarithm is 0,
    // so the curve joins the unchanged values below without a jump.
    if (d > 1.f) d = d / (std::log(d) + 1.f);
    return d;
}

} // namespace Game
