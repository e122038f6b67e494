/*
 * Settles which mesh the component draws when it is created, and works out world bounds from that
 * mesh and the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// World box of a local box under an affine transform.
Bounds TransformBounds(const Bounds& local, const Matrix4& m) {
    const Vector3 c = Vector3(m * Vector4(local.center, 1.f));
    const glm::mat3 a = glm::mat3(m);
    // Absolute column values stop negative axes from cancelling: extents (1, 2, 3) turned 90
    // degrees about z become (2, 1, 3).
    Vector3 e(0);
    for (int i = 0; i < 3; ++i)
        e += glm::abs(a[i]) * local.extents[i];
    return {c, e};
}
} // namespace

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), Vector3(0)};
    return TransformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::OnCreate() {
    Renderer::OnCreate();
    // A mesh already set from code wins over the authored name.
    if (mesh || meshName.empty()) return;
    PrimitiveType type;
    if (ParsePrimitiveType(meshName, type)) {
        SetPrimitive(type);
        return;
    }
    try {
        mesh = Resources::Load<Mesh>(meshName);
    } catch (const std::exception& e) {
        Log::Error(std::string("mesh: ") + e.what(), gameObject().name());
    }
}

} // namespace Engine
