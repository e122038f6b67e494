/*
 * Keeps a list of aged positions and overrides the renderer's hooks for bounds, geometry and
 * simulation, so that the list can be drawn as a strip. Describe publishes the authored settings;
 * the recorded points and the scratch buffer are left out of it and stay run-time state.
 */
#pragma once
// A strip along the path its object moved over the last `time` seconds.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
    VANTAGE_COMPONENT("TrailRenderer")
public:
    float time = 5.f;
    float startWidth = 1.f; // at the object
    float endWidth = 0.f;   // at the oldest point
    Color startColor = Color::White();
    // White with zero alpha, so by default the strip fades out toward its oldest point.
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // There is no range check: i must be from 0 to positionCount() - 1. Index 0 is the oldest
    // point.
    Vector3 GetPosition(int i) const { return points_[static_cast<size_t>(i)].position; }

    Bounds bounds() const override;
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;
    bool simulates() const override { return true; }
    void Simulate(float dt) override;

    template <class B> static void Describe(B& t) {
        Renderer::DescribeRenderer(t);
        t.Field("time", &TrailRenderer::time);
        t.Field("startWidth", &TrailRenderer::startWidth);
        t.Field("endWidth", &TrailRenderer::endWidth);
        t.Field("startColor", &TrailRenderer::startColor);
        t.Field("endColor", &TrailRenderer::endColor);
        t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
        t.Field("emitting", &TrailRenderer::emitting);
    }

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_; // oldest first
    std::vector<Vector3> scratch_;
};

} // namespace Engine
