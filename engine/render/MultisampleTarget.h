#pragma once
// Where cameras drawing to the screen render when the quality asks for anti-aliasing: a multisampled
// colour and depth target the size of the display, resolved onto the screen before the overlays.
#include "engine/render/Gl.h"

namespace Engine {

class MultisampleTarget {
public:
    // Makes or remakes the buffers; the samples in use (clamped to what the GPU offers), 0 when it fails.
    int Ensure(int width, int height, int samples);
    void Bind() const;
    // Copies the resolved picture into the screen's framebuffer and leaves that bound.
    void ResolveToScreen() const;
    int samples() const { return samples_; }

private:
    Gl::Framebuffer fbo_;
    Gl::Renderbuffer color_;
    Gl::Renderbuffer depth_;
    int width_ = 0, height_ = 0, samples_ = 0, asked_ = 0;
    bool failed_ = false;
};

} // namespace Engine
