#pragma once
// Draws debug shapes as one-pixel lines: the depth-tested ones behind the scene's geometry, the rest over it.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Gl.h"

namespace Engine {

class DebugLineRenderer {
public:
    // The number of shapes drawn (0 without a context).
    int Draw(const std::vector<DebugShape>& shapes, const Matrix4& viewProjection);

private:
    bool Ensure();
    void DrawBatch(bool depthTest);
    std::vector<DebugLineVertex> vertices_; // reused every frame
    const std::vector<DebugShape>* shapes_ = nullptr;
    Gl::Program program_;
    Gl::VertexArray vao_;
    Gl::Buffer vbo_;
    GLint viewProj_ = -1;
};

} // namespace Engine
