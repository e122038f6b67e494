#pragma once
// Draws a mesh with its object's transform.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
    VANTAGE_COMPONENT("MeshRenderer")
public:
    std::shared_ptr<Mesh> mesh;
    // Authored: a primitive name ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset
    // path.
    std::string meshName;

    void SetPrimitive(PrimitiveType type) { mesh = Mesh::SharedPrimitive(type); }
    Bounds bounds() const override;
    Mesh* drawMesh() const override { return mesh.get(); }

    void OnCreate() override;

    template <class B> static void Describe(B& t) {
        Renderer::DescribeRenderer(t);
        t.Field("mesh", &MeshRenderer::meshName);
    }
};

} // namespace Engine
