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
    // The static marker is authored in the scene: its view, hiding distance and offset.
    MarkContainer() = default;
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

    template <class B> static void Describe(B& t) {
        t.Field("mark", &MarkContainer::mark);
        t.Field("MinDistanceView", &MarkContainer::MinDistanceView);
        t.Field("offset", &MarkContainer::offset);
    }

private:
    Engine::Ref<Engine::SceneObject> target_;
};

} // namespace Game::GlobalComponent
