/*
 * Builds a flat elliptical ring in the XZ plane, with radiusA along X and radiusB along Z. Create
 * makes the object and its renderer, Generate refits one that exists, and both pass the renderer's
 * mesh to GenerateGeometry, which replaces its contents whole.
 */
#include "camera/utils/RingPrimitive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

namespace Game {

Engine::SceneObject* RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments,
                                           const Engine::Color& color) {
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return nullptr;
    Engine::SceneObject* obj = rt->scene().CreateObject("DebugRing");
    auto* renderer = obj->AddComponent<Engine::MeshRenderer>();
    // The ring gets a mesh of its own, so a later Generate does not reshape other rings.
    renderer->mesh = std::make_shared<Engine::Mesh>();
    auto material = std::make_shared<Engine::Material>("VertexLit");
    material->color = color;
    renderer->sharedMaterial = std::move(material);
    GenerateGeometry(*renderer->mesh, radiusA, radiusB, thickness, segments);
    // The mesh is built facing down, and this half turn makes it face up.
    obj->transform().Rotate({180, 0, 0});
    return obj;
}

// Does nothing without an object or a renderer. The mesh is refilled in place, while colour and
// transform stay as they are.
void RingPrimitive::Generate(Engine::SceneObject* obj, float radiusA, float radiusB, float thickness,
                             int segments) {
    if (!obj) return;
    auto* renderer = obj->GetComponent<Engine::MeshRenderer>();
    if (!renderer) return;
    if (!renderer->mesh) renderer->mesh = std::make_shared<Engine::Mesh>();
    GenerateGeometry(*renderer->mesh, radiusA, radiusB, thickness, segments);
}

void RingPrimitive::GenerateGeometry(Engine::Mesh& mesh, float radiusA, float radiusB, float thickness,
                                     int segments) {
    radiusA = std::clamp(radiusA, 0.f, 100.f);
    radiusB = std::clamp(radiusB, 0.f, 100.f);
    thickness = std::clamp(thickness, 0.f, 100.f);
    // Fewer than three segments would enclose no area.
    const int n = std::clamp(segments, 3, 100);
    mesh.Clear();
    // Two vertices per segment, even indices on the outer edge and odd ones on the inner: segment
    // 5 owns 10 and 11.
    std::vector<Engine::Vector3> vertices(2 * n), normals(2 * n, Engine::Vector3(0, 1, 0));
    std::vector<Engine::Vector2> uvs(2 * n);
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * n);
    // A zero radius B would divide; the ring then maps its texture as a circle.
    const float ratio = radiusB > 0 ? radiusA / radiusB : 1.f;
    for (int j = 0; j < n; ++j) {
        // Segment 0 lies on +Z and the ring runs towards +X: with n = 4, j = 1 is on +X.
        const float a = 2.f * std::numbers::pi_v<float> * j / n;
        const float sx = std::sin(a), sz = std::cos(a);
        vertices[2 * j] = {radiusA * sx, 0, radiusB * sz};
        // A thickness equal to both radii brings the inner edge to the centre, which closes the
        // ring into a disc.
        vertices[2 * j + 1] = {(radiusA - thickness) * sx, 0, (radiusB - thickness) * sz};
        uvs[2 * j] = Engine::Vector2(0.5f) + ratio * 0.5f * Engine::Vector2(sx, sz);
        uvs[2 * j + 1] = Engine::Vector2(0.5f) + 0.5f * Engine::Vector2(sx, sz);
    }
    const uint32_t count = static_cast<uint32_t>(2 * n);
    for (int k = 0; k < n; ++k) {
        const uint32_t m = static_cast<uint32_t>(2 * k);
        // The modulo joins the last segment to the first: with n = 3, k = 2 gives m = 4, m2 = 0
        // and m3 = 1.
        const uint32_t m2 = (m + 2) % count, m3 = (m + 3) % count;
        // Facing the other way: the first two indices of each triangle swapped.
        triangles.insert(triangles.end(), {m + 1, m, m3});
        triangles.insert(triangles.end(), {m, m2, m3});
    }
    // The normals were filled pointing up; they are turned down to agree with the swapped winding.
    for (auto& nrm : normals)
        nrm = -nrm;
    mesh.vertices = std::move(vertices);
    mesh.normals = std::move(normals);
    mesh.uvs = std::move(uvs);
    mesh.indices = std::move(triangles);
    mesh.MarkChanged();
    mesh.RecalculateBounds();
}

} // namespace Game
