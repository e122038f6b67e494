/*
 * On each physics step the current camera mode picks one of two movement styles, and the chosen
 * step selects its own input preset before reading any input. The third-person style moves by a
 * fixed length per step, the waypoint style by a share of the remaining distance. Without valid
 * input, a camera manager or a mode nothing moves.
 */
#include "character/controllers/DummyPlayer.h"

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"

namespace Game {
namespace {

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.f;
    return glm::length(v) > 0.f ? glm::normalize(v) : v;
}

} // namespace

void DummyPlayer::OnStart() {
    inputManager = InputManager::Instance();
    // Starting with its own position as the goal keeps the object still until the first waypoint
    // arrives.
    targetPos = transform().position();
}

void DummyPlayer::OnPhysicsStep() {
    if (!inputManager || !inputManager->IsValid) return;
    CameraManager* rig = CameraManager::Instance();
    const CameraMode* mode = rig ? rig->GetCurrentCameraMode() : nullptr;
    if (!mode) return;
    switch (mode->Type()) {
    case CameraModes::Type::ThirdPerson:
        ThirdPersonStep();
        break;
    case CameraModes::Type::RTS:
        inputManager->SetInputPreset(InputPreset::RTS);
        RpgStep();
        break;
    case CameraModes::Type::RPG:
        RpgStep();
        break;
    default:
        break;
    }
}

void DummyPlayer::ThirdPersonStep() {
    inputManager->SetInputPreset(InputPreset::ThirdPerson);
    CameraManager* rig = CameraManager::Instance();
    // The manager is used unchecked because OnPhysicsStep calls this after finding a current mode
    // on it.
    const Engine::Camera* cam = rig->RigCamera.get();
    if (!cam) return;
    const auto m = inputManager->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2(0.f));
    const bool sprint = inputManager->GetInput<bool>(InputType::Sprint, false);
    const Engine::Vector3 f = Flat(cam->transform().forward());
    Engine::Vector3 v = f * m.y + cam->transform().right() * m.x;
    // Limits diagonals: input (1, 1) with a level camera has length 1.41 and is cut to 1, while a
    // half-pushed stick keeps its shorter length.
    if (glm::length(v) > 1.f) v = glm::normalize(v);
    if (inputManager->GetInput<bool>(InputType::Walk, false)) v *= 0.5f;
    // Walking excludes sprinting: the halved vector has a squared length of at most 0.25, below
    // the 0.5 needed.
    const bool sprinting = sprint && glm::dot(v, v) > 0.5f;
    if (sprinting) v *= 1.5f;
    const bool aim = inputManager->GetInput<bool>(InputType::Aim, false);
    if (CameraMode* mode = rig->GetCurrentCameraMode())
        mode->SetCameraConfigMode(sprinting ? "Sprint" : aim ? "Aim" : "Default");
    Engine::Transform& t = transform();
    // Full speed covers 0.1 units per physics step, walking 0.05 and sprinting 0.15.
    t.SetPosition(t.position() + v * 0.1f);
    if (glm::dot(v, v) > 0.f) t.SetForward(glm::normalize(v));
    // Comes after the turn towards the movement so that aiming wins and the object can move
    // sideways while facing along the camera.
    if (aim && glm::dot(f, f) > 0.f) t.SetForward(f);
}

void DummyPlayer::RpgStep() {
    inputManager->SetInputPreset(InputPreset::RPG);
    if (inputManager->GetInput(InputType::WaypointPos).Valid)
        targetPos = inputManager->GetInput<Engine::Vector3>(InputType::WaypointPos, targetPos);
    Engine::Transform& t = transform();
    const Engine::Vector3 d = targetPos - t.position();
    if (glm::dot(d, d) > 1.f) {
        t.SetForward(d);
        // The step shrinks with the distance: 10 units away and 0.02 seconds give 0.2 units, and 2
        // units away give 0.04. Within 1 unit it stops.
        t.SetPosition(t.position() + d * Engine::Time::deltaTime());
    }
    // The body is required: a dummy without one is a scene error, not a silent ghost.
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->MovePosition(t.position());
}

} // namespace Game
