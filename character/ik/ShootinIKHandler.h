#pragma once
// Pulls the hero's left hand onto the gun's fore-grip and the left elbow toward a hint while he aims.
// Sits beside the hero's animator, which asks it in the IK pass; the grip marker on the gun moves the
// targets and switches it on while the gun is out.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AnimationController;

class ShootinIKHandler : public Engine::Component {
    VANTAGE_COMPONENT("ShootinIKHandler")
public:
    Engine::Ref<Engine::Animator> anim;
    float ikWeightHand = 1.f;
    float ikWeightElbow = 1.f;
    bool DoIKAnimation = false;
    Engine::Ref<Engine::SceneObject> leftIKHandTarget;
    Engine::Ref<Engine::SceneObject> leftIKHandHint;
    Engine::Ref<Game::AnimationController> animationController;

    void OnStart() override;
    void OnAnimatorIK(int layer) override;

    template <class B> static void Describe(B& t) {
        t.Field("ikWeightHand", &ShootinIKHandler::ikWeightHand);
        t.Field("ikWeightElbow", &ShootinIKHandler::ikWeightElbow);
        t.Field("leftIKHandTarget", &ShootinIKHandler::leftIKHandTarget);
        t.Field("leftIKHandHint", &ShootinIKHandler::leftIKHandHint);
    }
};

} // namespace Game
