#pragma once
// The test hero with his powers: climbing sensors at chest and feet, the rope with its line, a camera at
// his head that the rope shoots from and the flight steers by, and scenery on the project's layers.
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/ClimbingSensors.h"
#include "character/powers/Rope.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Layers.h"
#include "tests/character/animation/HeroRig.h"

namespace PowersTest {

using AnimTest::HeroRig;
using AnimTest::Input;
using Engine::Vector3;
namespace Math = Engine::Math;

constexpr int kWallLayer = 14;       // "SimpleStaticObject"
constexpr int kDragLayer = 16;       // "SmallDynamic"
constexpr int kBlockLayer = 13;      // "Ground", used as the do-not-shoot-through layer
constexpr uint32_t Bit(int layer) { return 1u << layer; }

// Records the configuration modes the hero asks the camera for; places nothing.
class ConfigRecordingMode : public Game::CameraMode {
public:
    std::vector<std::string> configs;
    Game::CameraModes::Type Type() const override { return Game::CameraModes::Type::ThirdPersonBig; }
    void SetCameraConfigMode(const std::string& name) override { configs.push_back(name); }
    void PostUpdate() override {}
};

struct PowersRig : HeroRig {
    Game::ClimbingSensors* sensors = nullptr;
    RopeNamespace::Rope* rope = nullptr;
    Engine::LineRenderer* line = nullptr;
    Engine::Camera* camera = nullptr;
    ConfigRecordingMode* cameraMode = nullptr;

    PowersRig() {
        Engine::Layers::SetName(kWallLayer, "SimpleStaticObject");
        Engine::Layers::SetName(15, "ComplexStaticObject");
        Engine::Layers::SetName(kDragLayer, "SmallDynamic");
        Engine::Layers::SetName(kBlockLayer, "Ground");

        Engine::SceneObject* sensorNode = w.Create("ClimbingSensors", body);
        Engine::SceneObject* top = w.Create("Top", sensorNode);
        top->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
        Engine::SceneObject* bottom = w.Create("Bottom", sensorNode);
        bottom->transform().SetLocalPosition(Vector3(0, 0.3f, 0));
        sensors = sensorNode->AddComponent<Game::ClimbingSensors>();
        sensors->TopPoint = top;
        sensors->BottomPoint = bottom;
        sensors->playerTransform = body;
        sensors->HookLayerMask = Bit(kWallLayer);

        Engine::SceneObject* hand = w.Create("Hand", body);
        hand->transform().SetLocalPosition(Vector3(0.3f, 1.4f, 0.2f));
        Engine::SceneObject* ropeObject = w.Create("Rope");
        line = ropeObject->AddComponent<Engine::LineRenderer>();
        line->sharedMaterial = std::make_shared<Engine::Material>("Unlit");
        rope = ropeObject->AddComponent<RopeNamespace::Rope>();
        rope->HookPlaceholder = hand;

        Engine::SceneObject* root = w.Create("GameCamera");
        cameraMode = w.Create("ThirdPerson", root)->AddComponent<ConfigRecordingMode>();
        Engine::SceneObject* camObject = w.Create("CameraManager", root);
        camObject->SetActive(false);
        camera = camObject->AddComponent<Engine::Camera>();
        Game::CameraManager* manager = camObject->AddComponent<Game::CameraManager>();
        manager->ActivateModeOnStart = cameraMode;
        manager->CameraTarget = body;
        camObject->SetActive(true);
        Look(Vector3(0, 0, 1));

        anim->Initialization();
        anim->rope = rope;
        anim->ObstaclesLayerMask = Bit(kWallLayer) | 1u;
        anim->WallsLayerMask = Bit(kWallLayer);
        anim->DragLayerMask = Bit(kDragLayer);
        anim->DoNotShootThroughThisLayerMask = Bit(kBlockLayer);
        w.StepPhysics(1);
    }

    // The camera sits at the hero's head looking along dir.
    void Look(const Vector3& dir) {
        camera->transform().SetPosition(body->transform().position() + Vector3(0, 1.6f, 0));
        camera->transform().SetRotation(Math::LookRotation(dir));
    }

    // A static box on a layer, its base or centre where given.
    Engine::SceneObject* Box(const std::string& name, const Vector3& center, const Vector3& size, int layer = kWallLayer) {
        Engine::SceneObject* o = w.Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(center);
        o->AddComponent<Engine::BoxCollider>()->size = size;
        return o;
    }
    // A wall across the hero's way, its near face at z.
    Engine::SceneObject* Wall(float z, float height = 10.f, float width = 20.f, float thickness = 1.f) {
        return Box("Wall", Vector3(0, height * 0.5f, z + thickness * 0.5f), Vector3(width, height, thickness));
    }

    // Lifted into the air, away from the ground, moving with v.
    void Airborne(float height, const Vector3& v = Vector3(0.f)) {
        body->transform().SetPosition(Vector3(body->transform().position().x, height, body->transform().position().z));
        rb->SetVelocity(v);
        anim->AnimOnGround = false;
        sensor->CheckSurface();
    }
};

} // namespace PowersTest
