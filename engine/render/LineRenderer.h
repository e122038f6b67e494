#pragma once
// A polyline drawn as a camera-facing strip. A material float "_Progress" (0..1) draws only that
// fraction of its length, for ropes that shoot out.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
    VANTAGE_COMPONENT("LineRenderer")
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true; // else positions are in the object's local axes
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n > 0 ? static_cast<size_t>(n) : 0u); }
    void SetPosition(int i, const Vector3& p);
    Vector3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vector3>& p) { positions = p; }

    Bounds bounds() const override;
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

    template <class B> static void Describe(B& t) {
        Renderer::DescribeRenderer(t);
        t.Field("positions", &LineRenderer::positions);
        t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
        t.Field("startWidth", &LineRenderer::startWidth);
        t.Field("endWidth", &LineRenderer::endWidth);
        t.Field("startColor", &LineRenderer::startColor);
        t.Field("endColor", &LineRenderer::endColor);
        t.Field("loop", &LineRenderer::loop);
    }

private:
    void WorldPoints() const;
    mutable std::vector<Vector3> world_; // scratch, reused
};

} // namespace Engine
