/*
 * Keeps a multisampled framebuffer that follows the requested size and sample count, and resolves
 * it to framebuffer 0. Ensure must come before the other two whenever the size or count may have
 * changed, since they use whatever it last built.
 */
#include "engine/render/MultisampleTarget.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Engine {

int MultisampleTarget::Ensure(int width, int height, int samples) {
    if (Gl::CurrentGeneration() == 0) return 0;
    // A failed set-up is not tried again every frame.
    if ((fbo_.valid() || failed_) && width == width_ && height == height_ && samples == asked_)
        return samples_;
    failed_ = false;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The request is kept beside the clamped result: asking for 16 where the limit is 8 stores 16
    // and 8, so the same request next frame matches and nothing is rebuilt.
    asked_ = samples;
    width_ = width;
    height_ = height;
    samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
    fbo_ = Gl::MakeFramebuffer();
    color_ = Gl::MakeRenderbuffer();
    depth_ = Gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, color_.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("multisampled framebuffer is incomplete; drawing without anti-aliasing", "Render");
        fbo_.reset();
        // Later calls with the same request return this 0 through the early exit.
        samples_ = 0;
        failed_ = true;
    }
    return samples_;
}

void MultisampleTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
}

void MultisampleTarget::ResolveToScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissoring would clip the blit. A multisample resolve also needs source and destination
    // rectangles of equal size.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
