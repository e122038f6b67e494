#pragma once
// A ground decal: its material drawn on the ground plane straight below it, when that plane lies
// between the near and far distances.
#include "engine/render/Renderer.h"

namespace Engine {

class Projector : public Renderer {
    VANTAGE_COMPONENT("Projector")
public:
    float orthographicSize = 1.f; // half the decal's size along the object's forward axis
    float aspectRatio = 1.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.f;
    float groundHeight = 0.f;

    bool reachesGround() const;
    Bounds bounds() const override;
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

    template <class B> static void Describe(B& t) {
        Renderer::DescribeRenderer(t);
        t.Field("orthographicSize", &Projector::orthographicSize);
        t.Field("aspectRatio", &Projector::aspectRatio);
        t.Field("nearClipPlane", &Projector::nearClipPlane);
        t.Field("farClipPlane", &Projector::farClipPlane);
        t.Field("groundHeight", &Projector::groundHeight);
    }
};

} // namespace Engine
