#pragma once
// The left-hand IK of the shop's preview dummy. For now the switch and targets its weapons' grip markers
// set; the dummy's IK pass comes with the preview room.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PreviewIKHandler : public Engine::Component {
    VANTAGE_COMPONENT("PreviewIKHandler")
public:
    bool DoIKAnimation = false;
    Engine::Ref<Engine::SceneObject> leftIKHandTarget;
    Engine::Ref<Engine::SceneObject> leftIKHandHint;

    template <class B> static void Describe(B& t) {
        t.Field("leftIKHandTarget", &PreviewIKHandler::leftIKHandTarget);
        t.Field("leftIKHandHint", &PreviewIKHandler::leftIKHandHint);
    }
};

} // namespace Game
