/*
 * Lets a component reach its owner's transform, scene and routine scheduler, and turns a change of
 * its enabled flag into going live or dormant in the scene.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an active owner, before creation or after destruction, only the flag changes.
    if (!owner_ || !owner_->activeInHierarchy() || !created_ || destroyed_) return;
    if (enabled && !live_)
        owner_->scene().MakeLive(*this);
    else if (!enabled && live_)
        owner_->scene().MakeDormant(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here, so a disabled component on an active object can
    // still start routines.
    if (!owner_->activeInHierarchy() || destroyed_) {
        Log::Error("Routine could not start because the object is inactive", owner_->name());
        return {};
    }
    return owner_->scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { owner_->scene().routines().Stop(handle); }
void Component::StopAllRoutines() { owner_->scene().routines().StopAll(this); }

} // namespace Engine
