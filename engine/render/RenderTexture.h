#pragma once
// An offscreen colour + depth target a camera can render into.
#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace Engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes the GL objects on first use in the current context; false without a context.
    bool Bind();
    GLuint colorTexture() const { return color_.get(); }
    // RGBA8, top row first; empty when nothing was ever rendered into it.
    void ReadPixels(std::vector<uint8_t>& rgba);

private:
    bool Create();
    int width_, height_;
    Gl::Framebuffer fbo_;
    Gl::Texture color_;
    Gl::Renderbuffer depth_;
};

// Flips rows in place: GL reads bottom row first, images run top row first.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height);

} // namespace Engine
