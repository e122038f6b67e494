/*
 * Runs a picture through filter shaders by drawing one screen-filling triangle per filter, reading
 * one off-screen texture while writing the other. Ensure has to succeed first; then BindPicture or
 * TakePictureFromBound puts the picture in target 0, RunChain passes it back and forth, and
 * DrawLast writes it to the framebuffer the caller has bound. current_ ties these steps together
 * by naming the target with the latest picture. Programs are built on first use and cached by
 * shader name.
 */
#include "engine/render/PostProcess.h"

#include <optional>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

// Needs no vertex buffer: ids 0, 1 and 2 give corners (-1,-1), (3,-1) and (-1,3), and the part
// inside the viewport has vUv from 0 to 1.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    // One triangle over the whole viewport.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Goes in front of each filter body, so a body must not bring its own #version. The #line resets
// the numbering so that compile errors point at lines of the filter file.
const char* kPrelude = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
out vec4 fragColor;
#line 1
)";

const char* kCopy = R"(
void main() { fragColor = texture(_MainTex, vUv); }
)";

} // namespace

bool PostProcess::Ensure(int width, int height) {
    if (Gl::CurrentGeneration() == 0) return false;
    // Checking one framebuffer is enough, because a failed set-up resets both.
    if (fbo_[0].valid() && width == width_ && height == height_) return true;
    // A target that failed is not tried again every frame at the same size.
    if (failed_ && width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    failed_ = false;
    depth_ = Gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    bool complete = true;
    for (int i = 0; i < 2; ++i) {
        color_[i] = Gl::MakeTexture();
        glBindTexture(GL_TEXTURE_2D, color_[i].get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Pictures are read texel for texel: nearest keeps a copy exact.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        fbo_[i] = Gl::MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_[i].get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_[i].get(), 0);
        // Only the scene is drawn with depth; the filters between the targets need none.
        if (i == 0)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("image filter target is incomplete; cameras draw without their filters", "Render");
        for (int i = 0; i < 2; ++i) {
            fbo_[i].reset();
            color_[i].reset();
        }
        depth_.reset();
        failed_ = true;
        return false;
    }
    return true;
}

void PostProcess::BindPicture() {
    current_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_[0].get());
}

void PostProcess::TakePictureFromBound(int x, int y) {
    GLint from = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &from);
    glDisable(GL_SCISSOR_TEST);
    // The saved binding is the draw framebuffer. The read binding may differ, so it is pointed at
    // the same one before the blit.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_[0].get());
    glBlitFramebuffer(x, y, x + width_, y + height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    current_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_[0].get());
}

void PostProcess::Build(Program& out, const char* fragmentBody, const std::string& owner) {
    const std::string fragment = std::string(kPrelude) + fragmentBody;
    const GLuint p = LinkProgram(kVertex, fragment.c_str(), owner.c_str());
    if (!p) {
        out.failed = true;
        return;
    }
    out.program = Gl::Program(p);
    out.mainTex = glGetUniformLocation(p, "_MainTex");
    out.texelSize = glGetUniformLocation(p, "_MainTex_TexelSize");
}

const PostProcess::Program* PostProcess::ProgramFor(const Material* filter) {
    if (!vao_.valid()) vao_ = Gl::MakeVertexArray();
    if (filter) {
        auto it = programs_.find(filter->shader());
        // Rebuilds an entry whose program handle is no longer valid, but leaves a failed one
        // alone, so its error is logged once and not on every draw.
        if (it == programs_.end() || (!it->second.failed && !it->second.program.valid())) {
            Program& p = programs_[filter->shader()];
            p = Program{};
            const std::string path = ShaderPath(filter->shader());
            std::optional<std::string> body;
            try {
                body = Resources::LoadText(path);
            } catch (const AssetError& e) {
                Log::Error(e.what(), "Render");
                p.failed = true;
            }
            if (!p.failed && !body) {
                Log::Error(path + ": image filter shader not found; the picture passes unfiltered", "Render");
                p.failed = true;
            }
            if (!p.failed) Build(p, body->c_str(), path);
            // The insertion may have rehashed the map, which invalidates iterators, so the entry
            // is looked up again. References and returned pointers to entries survive a rehash.
            it = programs_.find(filter->shader());
        }
        if (!it->second.failed) return &it->second;
    }
    // Reached for a null filter or one whose shader failed.
    if (!copy_.program.valid() && !copy_.failed) Build(copy_, kCopy, "image filter copy");
    return copy_.failed ? nullptr : &copy_;
}

void PostProcess::Draw(const Program& p, const Material* filter, GLuint source) {
    const GLuint program = p.program.get();
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    // For an 800 x 600 target this gives (0.00125, 0.00167, 800, 600). A location of -1 means the
    // linked shader does not use the uniform.
    if (p.texelSize >= 0)
        glUniform4f(p.texelSize, 1.f / static_cast<float>(width_), 1.f / static_cast<float>(height_),
                    static_cast<float>(width_), static_cast<float>(height_));
    if (filter) {
        filter->ForEachFloat([program](const std::string& name, float v) {
            if (const GLint at = glGetUniformLocation(program, name.c_str()); at >= 0) glUniform1f(at, v);
        });
        filter->ForEachVector([program](const std::string& name, const Vector4& v) {
            if (const GLint at = glGetUniformLocation(program, name.c_str()); at >= 0)
                glUniform4f(at, v.x, v.y, v.z, v.w);
        });
        filter->ForEachColor([program](const std::string& name, const Color& c) {
            if (const GLint at = glGetUniformLocation(program, name.c_str()); at >= 0)
                glUniform4f(at, c.r, c.g, c.b, c.a);
        });
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The core profile refuses to draw without a bound vertex array, even though this one holds no
    // attributes.
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also governs glClear: left off, a later depth clear would do nothing.
    glDepthMask(GL_TRUE);
}

void PostProcess::RunChain(const Material* const* filters, int count) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    for (int i = 0; i < count; ++i) {
        const Program* p = ProgramFor(filters[i]);
        if (!p || p == &copy_) continue; // a pass-through changes nothing between the targets
        // A texture must not be read while it is being drawn into, so the targets alternate: with
        // two working filters the picture goes 0, 1, 0.
        const int next = 1 - current_;
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_[next].get());
        Draw(*p, filters[i], color_[current_].get());
        current_ = next;
    }
}

void PostProcess::DrawLast(const Material* filter, int x, int y, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(x, y, width, height);
    // current_ may be either target here, depending on how many filters actually drew. Without a
    // usable program nothing is drawn.
    if (const Program* p = ProgramFor(filter)) Draw(*p, filter, color_[current_].get());
}

} // namespace Engine
