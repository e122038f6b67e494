#pragma once
// The full-screen pass behind image filters: a camera's picture is drawn into an off-screen colour
// target, then through each filter material in turn (two targets taking turns), the last one onto the
// camera's own target. Filter shaders are fragment stages under assets/shaders/<shader name>.frag; the
// pass gives them `vUv`, the picture as `_MainTex`, its texel size as `_MainTex_TexelSize` (1/w, 1/h, w, h)
// and `fragColor` to write, and sets every float, vector and colour of the material as a uniform of the
// same name. A missing or broken shader is logged once (naming the file) and passes the picture on.
#include <string>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace Engine {

class Material;

class PostProcess {
public:
    // Makes or remakes the off-screen target for a picture of w x h; false, logged once, when the GPU
    // cannot make it.
    bool Ensure(int width, int height);
    // Binds it to draw the picture into.
    void BindPicture();
    // Copies the bound framebuffer's w x h at x, y into the off-screen target and leaves that bound.
    void TakePictureFromBound(int x, int y);
    // Runs every filter but the last between the off-screen targets. The last one goes through
    // DrawLast onto the camera's target, which the caller binds in between.
    void RunChain(const Material* const* filters, int count);
    // Draws the picture as it stands through `filter` (null: copied unchanged) into the bound
    // framebuffer's rectangle x, y, w, h. Leaves depth test, blending, culling and scissor off.
    void DrawLast(const Material* filter, int x, int y, int width, int height);

    static std::string ShaderPath(const std::string& shader) { return "shaders/" + shader + ".frag"; }

private:
    struct Program {
        Gl::Program program;
        GLint mainTex = -1, texelSize = -1;
        bool failed = false;
    };
    const Program* ProgramFor(const Material* filter);
    static void Build(Program& out, const char* fragmentBody, const std::string& owner);
    void Draw(const Program& p, const Material* filter, GLuint source);

    Gl::Framebuffer fbo_[2];
    Gl::Texture color_[2];
    Gl::Renderbuffer depth_;
    Gl::VertexArray vao_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    int current_ = 0; // the target holding the picture as it stands
    Program copy_;
    std::unordered_map<std::string, Program> programs_;
};

} // namespace Engine
