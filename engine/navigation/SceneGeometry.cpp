// The static world as the navigation bake sees it: every enabled, solid collider without a body.
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

NavTriangles NavigationSystem::CollectStaticGeometry(int layerMask) const {
    NavTriangles soup;
    for (Collider* c : scene_.FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger || c->attachedRigidbody()) continue;
        if (!(layerMask & (1 << c->gameObject().layer()))) continue;
        const int first = soup.triangleCount();
        c->AppendWorldTriangles(soup.vertices, soup.indices);
        // Primitive shapes are closed; a mesh may be an open surface.
        if (!dynamic_cast<MeshCollider*>(c) && soup.triangleCount() > first) soup.MarkSolid(first);
    }
    return soup;
}

bool NavigationSystem::BakeFromScene(const NavBuildSettings& settings, int layerMask) {
    return Bake(settings, CollectStaticGeometry(layerMask));
}

} // namespace Engine
