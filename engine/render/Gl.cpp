/*
 * Supplies the plain functions behind the GL handles: the deleters they take as template
 * arguments, the makers that wrap fresh names, and the generation that ties a handle to its
 * context. That generation comes from the current Display, so handles follow the display chain
 * rather than asking GL.
 */
#include "engine/render/Gl.h"

#include <string>

#include "engine/platform/Log.h"

#include "engine/render/Display.h"

namespace Engine::Gl {

uint32_t CurrentGeneration() {
    const Display* d = Display::Current();
    return d ? d->generation() : 0;
}

void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}

// The handle's constructor stamps the name with the current generation, so the display must exist
// before this is called; the other makers work alike.
Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
Texture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

// On success the caller owns the shader and must delete it; on failure it is deleted here. The log
// is cut to fit 1024 bytes.
GLuint CompileShader(GLenum kind, const char* source, const char* owner) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Log::Error(std::string("shader compile failed: ") + log, owner);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace Engine::Gl
