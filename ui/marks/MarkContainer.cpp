/*
 * Ties a marker's view to the world object it follows and applies the look of a mark kind to it.
 * The target is held as a reference to its scene object, so Target() can tell when that object is
 * gone.
 */
#include "ui/marks/MarkContainer.h"

#include "engine/scene/Scene.h"

namespace Game::GlobalComponent {

MarkContainer::MarkContainer(UIMarkViewBase* view, Engine::Transform* target, const MarkDetails& details)
    : mark(view) {
    SetTarget(target);
    SetupMark(details);
}

// Without a view the hiding distance and offset are still taken.
void MarkContainer::SetupMark(const MarkDetails& details) {
    if (UIMarkViewBase* view = mark.get()) {
        view->SetIconSprite(details.icon);
        view->SetIconColor(details.color);
        view->transform().SetLocalScale(details.scale);
    }
    MinDistanceView = details.hideDistance;
    offset = Engine::Vector3(details.offset.x, details.offset.y, 0.f);
}

Engine::Transform* MarkContainer::Target() const {
    Engine::SceneObject* o = target_.get();
    return o ? &o->transform() : nullptr;
}

void MarkContainer::SetTarget(Engine::Transform* value) {
    target_ = value ? &value->gameObject() : nullptr;
}

// Both references end up empty, so a second call does nothing.
void MarkContainer::FreeResources() {
    target_.reset();
    if (UIMarkViewBase* view = mark.get()) view->scene().Destroy(&view->gameObject());
    mark.reset();
}

} // namespace Game::GlobalComponent
