/*
 * Assembles a character in two stages: the first creates an inactive object tree and wires its
 * components, the second activates it and initialises the controllers. The returned struct carries
 * the pointers from one stage to the other.
 */
#include "bench/support/HumanoidBody.h"

#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "character/body/SurfaceSensor.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectCopy.h"

namespace Vantage::Bench {

using Engine::Vector3;

HumanoidBody BuildHumanoidBody(Engine::Scene& scene, Engine::SceneObject& model, const std::string& name,
                               const Vector3& at) {
    Engine::SceneObject* body = scene.CreateObject(name);
    // Switched off before any component is added, so the parts are configured before the body goes
    // live.
    body->SetActive(false);
    body->SetLayer(Engine::Layers::NameToLayer("Character"));
    body->transform().SetPosition(at);
    Engine::SceneObject* skeleton = Engine::Instantiate(scene, model);
    skeleton->SetName("Model");
    skeleton->transform().SetParent(&body->transform(), false);
    auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    // Half the height: the capsule spans 0 to 1.8 above the body's origin, which therefore sits at
    // the feet.
    capsule->center = Vector3(0, 0.9f, 0);
    auto* rb = body->AddComponent<Engine::Rigidbody>();
    rb->mass = 70.f;
    // Keeps contacts from tipping the upright capsule over.
    rb->constraints = Engine::kFreezeRotation;
    auto* animator = body->AddComponent<Engine::Animator>();
    animator->controllerPath = "animation/controllers/Hero.json";
    animator->applyRootMotion = true;
    Engine::SceneObject* sensorObject = scene.CreateObject("SurfaceSensor", body);
    sensorObject->transform().SetLocalPosition(Vector3(0, 0.3f, 0));
    sensorObject->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    auto* sensor = sensorObject->AddComponent<Game::SurfaceSensor>();
    // Bits 0, 13, 14 and 15. The animation controller below gets the same mask, so both agree on
    // what counts as ground.
    sensor->SurfaceLayerMask = kGroundMask;
    sensor->CheckingRayLenght = 0.5f;
    auto* human = body->AddComponent<Game::Human>();
    human->rootModel = skeleton;
    auto* anim = body->AddComponent<Game::AnimationController>();
    anim->advancedSettings.GroundLayerMask = kGroundMask;
    return {body, human, anim};
}

// Takes a struct with all three pointers set, as BuildHumanoidBody returns it. The body is active
// before either Initialization runs, and the animation controller's comes before the human's.
void StartHumanoidBody(const HumanoidBody& humanoid) {
    humanoid.body->SetActive(true);
    humanoid.anim->Initialization();
    humanoid.human->Initialization(true);
}

} // namespace Vantage::Bench
