#pragma once
// The fore-grip of a held weapon: while the weapon is out it switches its holder's left-hand IK on and
// carries the grip (and the elbow hint) over to the holder's IK targets every frame.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Game {

// Shared by the hero's gun marker and the shop preview's: H is the handler kind they feed.
template <class H> class GripPoint : public Engine::Component {
public:
    Engine::Ref<H> IKHandler;
    Engine::Ref<Engine::SceneObject> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnWeapon;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnPlayer;

    void OnEnable() override {
        // The holder's own handler first: a second armed body must not take over the hero's hand.
        H* handler = GetComponentInParent<H>();
        if (!handler) handler = scene().template FindObjectOfType<H>();
        IKHandler = handler;
        if (!handler) return;
        handler->DoIKAnimation = true;
        LeftHandTargetOnPlayer = handler->leftIKHandTarget;
        LeftHandHintOnPlayer = handler->leftIKHandHint;
    }
    void OnDisable() override {
        if (H* handler = IKHandler.get()) handler->DoIKAnimation = false;
    }
    void OnFrame() override {
        if (Engine::SceneObject* target = LeftHandTargetOnPlayer.get())
            target->transform().SetPosition(transform().position());
        Engine::SceneObject* hintOnWeapon = LeftHandHintOnWeapon.get();
        Engine::SceneObject* hintOnPlayer = LeftHandHintOnPlayer.get();
        if (hintOnWeapon && hintOnPlayer) hintOnPlayer->transform().SetPosition(hintOnWeapon->transform().position());
    }

    template <class B> static void DescribeGrip(B& t) {
        t.Field("LeftHandHintOnWeapon", &GripPoint::LeftHandHintOnWeapon);
    }
};

} // namespace Game
