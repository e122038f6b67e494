/*
 * Turns debug shapes into coloured line vertices and draws them with one small shader. Draw makes
 * sure the GL objects exist, sets the shared state, then runs one batch for the depth-tested
 * shapes and one for the rest. Both batches read the list through shapes_, which is set only for
 * the length of a Draw call, and share one vertex vector and one buffer.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Shader.h"

namespace Engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace

// Builds the GL objects on first use, and again once the current generation differs from the one
// program_ was made under. program_ is checked for all three, since they are made together.
bool DebugLineRenderer::Ensure() {
    if (program_.valid()) return true;
    if (Gl::CurrentGeneration() == 0) return false;
    const GLuint p = LinkProgram(kVertex, kFragment, "DebugDraw");
    if (!p) return false;
    program_ = Gl::Program(p);
    viewProj_ = glGetUniformLocation(p, "uViewProj");
    vao_ = Gl::MakeVertexArray();
    vbo_ = Gl::MakeBuffer();
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    const auto stride = static_cast<GLsizei>(sizeof(DebugLineVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DebugLineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DebugLineVertex, color)));
    glBindVertexArray(0);
    return true;
}

void DebugLineRenderer::DrawBatch(bool depthTest) {
    vertices_.clear();
    for (const DebugShape& s : *shapes_)
        if (s.depthTest == depthTest) DebugDraw::AppendSegments(s, vertices_);
    if (vertices_.empty()) return;
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Relies on Draw having bound vbo_: the array buffer binding is not part of the vertex array's
    // state.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(DebugLineVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
}

int DebugLineRenderer::Draw(const std::vector<DebugShape>& shapes, const Matrix4& viewProjection) {
    if (shapes.empty() || !Ensure()) return 0;
    shapes_ = &shapes;
    glUseProgram(program_.get());
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    // Lines may test depth but do not write it, so blended lines cannot hide each other or later
    // geometry.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatch(true);
    DrawBatch(false);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    shapes_ = nullptr;
    return static_cast<int>(shapes.size());
}

} // namespace Engine
