#pragma once
// OpenGL entry points (through GLVND, no loader) and owning handles for GL objects.
//
// A handle remembers the context it was made in; it deletes its object only while that context is
// still current, so meshes and textures may outlive the display without touching a dead context.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>
#include <utility>

namespace Engine::Gl {

// Generation of the live GL context; 0 when none is current.
uint32_t CurrentGeneration();

// A compiled shader stage, or 0 with an error line naming who asked.
GLuint CompileShader(GLenum kind, const char* source, const char* owner);

using Deleter = void (*)(GLuint);

template <Deleter Delete> class Handle {
public:
    Handle() = default;
    Handle(GLuint id) : id_(id), generation_(CurrentGeneration()) {}
    ~Handle() { reset(); }
    Handle(Handle&& o) noexcept : id_(std::exchange(o.id_, 0)), generation_(o.generation_) {}
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
            generation_ = o.generation_;
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // False once the context it was made in is gone: the object must be made again.
    bool valid() const { return id_ != 0 && generation_ == CurrentGeneration(); }
    void reset() {
        if (id_ && generation_ == CurrentGeneration()) Delete(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
    uint32_t generation_ = 0;
};

void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteProgram(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);

using Buffer = Handle<DeleteBuffer>;
using VertexArray = Handle<DeleteVertexArray>;
using Texture = Handle<DeleteTexture>;
using Program = Handle<DeleteProgram>;
using Framebuffer = Handle<DeleteFramebuffer>;
using Renderbuffer = Handle<DeleteRenderbuffer>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();
Texture MakeTexture();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();

} // namespace Engine::Gl
