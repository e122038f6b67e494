#pragma once
// One screen marker: its view, what it points at and when it hides by distance.
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/marks/MarkDetails.h"
#include "ui/marks/UIMarkViewBase.h"

namespace Game::GlobalComponent {

class MarkContainer {
public:
    MarkContainer(UIMarkViewBase* view, Engine::Transform* target, const MarkDetails& details);

    Engine::Ref<UIMarkViewBase> mark;
    float MinDistanceView = 3.f; // 0 or less: never hidden by distance
    Engine::Vector3 offset{0.f};

    void SetupMark(const MarkDetails& details);
    // None when unset or when the target's object is gone.
    Engine::Transform* Target() const;
    void SetTarget(Engine::Transform* value);
    // Forgets the target and destroys the view's object.
    void FreeResources();

private:
    Engine::Ref<Engine::SceneObject> target_;
};

} // namespace Game::GlobalComponent
