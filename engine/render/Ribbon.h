#pragma once
// Camera-facing strips through a list of world points (lines and trails).
#include <cstddef>

#include "engine/render/DynamicGeometry.h"

namespace Engine {

struct RibbonStyle {
    float startWidth, endWidth;
    Color startColor, endColor;
    // Draw only this fraction of the length from the start (0..1).
    float progress = 1.f;
};

void AppendRibbon(const Vector3* points, size_t count, const RibbonStyle& style, const Vector3& eye,
                  DynamicGeometry& out);

} // namespace Engine
