/*
 * Draws a UiBatch with OpenGL from one vertex and one index buffer. Draw has EnsureObjects build
 * the program, buffers and white texture when needed, uploads the mesh if it differs from the last
 * one sent, then sets scissor and texture for each command. TextureFor mirrors CPU textures on the
 * GPU and refreshes one when its version changes. All of it needs a current GL context, and after
 * drawing, blending and the scissor test are off and the depth test is on.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBatch.h"

namespace Engine {

namespace {

// Maps pixels to clip space with the origin at the bottom left: on a 1920 wide screen x 0 becomes
// -1 and 960 becomes 0.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Writes to whichever texture is bound. Anything but one channel is read as four bytes per pixel.
void Upload(const Texture2D& t) {
    GLint format = t.channels() == 1 ? GL_R8 : GL_RGBA8;
    GLenum layout = t.channels() == 1 ? GL_RED : GL_RGBA;
    // Rows are tightly packed; with the default alignment of 4, a coverage texture 5 pixels wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, t.width(), t.height(), 0, layout, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    if (t.channels() == 1) {
        // Coverage textures draw as white with that alpha.
        GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
}

void SetSampling() {
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

bool UiRenderer::EnsureObjects() {
    if (program_.valid() && vao_.valid()) return true;
    // The cached copies describe buffers that are about to be replaced; left in place, Draw could
    // find the mesh unchanged and skip filling the new ones.
    textures_.clear();
    uploadedVertices_.clear();
    uploadedIndices_.clear();
    GLuint vs = Gl::CompileShader(GL_VERTEX_SHADER, kVertex, "UI"),
           fs = Gl::CompileShader(GL_FRAGMENT_SHADER, kFragment, "UI");
    if (!vs || !fs) return false;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    program_ = Gl::Program(p);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("UI shader does not link");
        return false;
    }
    screenLoc_ = glGetUniformLocation(p, "uScreen");
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);

    vao_ = Gl::MakeVertexArray();
    vbo_ = Gl::MakeBuffer();
    ebo_ = Gl::MakeBuffer();
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    // The index buffer binding is stored in the vertex array, so it must be made while vao_ is
    // bound; Draw relies on this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_.get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    // Lets untextured commands use the same shader: sampling white leaves the vertex colour as it
    // is.
    white_ = Gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, white_.get());
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling();
    return true;
}

GLuint UiRenderer::TextureFor(const Texture2D* t) {
    if (!t) return white_.get();
    // Used as it stands: neither uploaded nor given sampling settings here.
    if (t->externalGlTexture) return t->externalGlTexture;
    CachedTexture& c = textures_[t->id()];
    if (!c.texture.valid()) {
        c.texture = Gl::MakeTexture();
        c.version = 0;
    }
    glBindTexture(GL_TEXTURE_2D, c.texture.get());
    if (c.version != t->version()) {
        Upload(*t);
        SetSampling();
        c.version = t->version();
    }
    return c.texture.get();
}

void UiRenderer::Draw(const UiBatch& batch, int width, int height) {
    const UiMesh& mesh = batch.mesh();
    if (mesh.indices.empty() || width <= 0 || height <= 0) return;
    if (!EnsureObjects()) return;

    glBindVertexArray(vao_.get());
    // Sizes are compared first so memcmp stays within both arrays. An unchanged mesh costs a
    // comparison instead of a transfer; texture changes are still picked up per command.
    bool same =
        mesh.vertices.size() == uploadedVertices_.size() && mesh.indices.size() == uploadedIndices_.size() &&
        std::memcmp(mesh.vertices.data(), uploadedVertices_.data(),
                    mesh.vertices.size() * sizeof(UiVertex)) == 0 &&
        std::memcmp(mesh.indices.data(), uploadedIndices_.data(), mesh.indices.size() * sizeof(uint32_t)) ==
            0;
    if (!same) {
        uploadedVertices_.assign(mesh.vertices.begin(), mesh.vertices.end());
        uploadedIndices_.assign(mesh.indices.begin(), mesh.indices.end());
        glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                     mesh.vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_DYNAMIC_DRAW);
        ++uploads_;
    }

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // AddQuad's corners run clockwise, which GL by default treats as back-facing.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so coverage adds up: 0.5 drawn over 0 leaves 0.5, not
    // 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.get());
    glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& cmd : batch.commands()) {
        if (cmd.clipped) {
            // Rounded outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21. Boxes
            // left empty are skipped, as glScissor rejects negative sizes.
            int x0 = static_cast<int>(std::floor(std::max(cmd.clip.xMin, 0.f)));
            int y0 = static_cast<int>(std::floor(std::max(cmd.clip.yMin, 0.f)));
            int x1 = static_cast<int>(std::ceil(std::min(cmd.clip.xMax, static_cast<float>(width))));
            int y1 = static_cast<int>(std::ceil(std::min(cmd.clip.yMax, static_cast<float>(height))));
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(cmd.texture));
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 is byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

} // namespace Engine
