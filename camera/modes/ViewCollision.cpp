/*
 * Sorts colliders into those that stop the camera, those it ignores and those that fade when in
 * the way. The view algorithms read the tags once per pass through IgnoreTag and TransparentTag,
 * then classify each hit with them.
 */
#include "camera/modes/ViewCollision.h"

#include "camera/config/CollisionConfig.h"
#include "camera/modes/IgnoreCollision.h"
#include "camera/modes/TransparencyManager.h"
#include "camera/modes/TransparentCollision.h"
#include "engine/physics/Collider.h"

namespace Game {

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Engine::Collider& collider,
                                                               const std::string& ignoreTag,
                                                               const std::string& transparentTag) {
    // The order of the tests sets the priority: a trigger never blocks or fades, and an object
    // marked both ignored and transparent is ignored, so it does not fade.
    if (collider.isTrigger) return CollisionClass::Trigger;
    const Engine::SceneObject& obj = collider.gameObject();
    if (const IgnoreCollision* ignore = obj.GetComponent<IgnoreCollision>();
        ignore && ignore->IsWorkingForCurrentCamera())
        return CollisionClass::Ignore;
    // An empty tag skips the comparison, which leaves the decision to the components.
    if (!ignoreTag.empty() && obj.CompareTag(ignoreTag)) return CollisionClass::Ignore;
    if (obj.GetComponent<TransparentCollision>() ||
        (!transparentTag.empty() && obj.CompareTag(transparentTag)))
        return CollisionClass::IgnoreTransparent;
    // Anything unmarked is solid.
    return CollisionClass::Collision;
}

void ViewCollision::UpdateTransparency(const Engine::Collider& collider) {
    if (TransparencyManager* manager = TransparencyManager::Instance())
        manager->UpdateObject(&collider.gameObject());
}

std::string ViewCollision::IgnoreTag() const {
    return config ? config->GetString("IgnoreCollisionTag").value_or("") : "";
}

std::string ViewCollision::TransparentTag() const {
    return config ? config->GetString("TransparentCollisionTag").value_or("") : "";
}

} // namespace Game
