/*
 * Keeps a framebuffer with a sampled colour texture and a depth renderbuffer, and makes them only
 * when something first binds the target. Bind() runs Create() while fbo_ is not valid, so fbo_
 * stands for the whole set: drawing follows a successful Bind(), and ReadPixels() gives nothing
 * before one. FlipRows() turns GL's bottom-up rows into the top-down order of images.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Engine {

// Swaps rows from the outside in, so with height 5 rows 0 and 4 then 1 and 3 trade places and row
// 2 stays. The buffer must hold width * height * 4 bytes.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row),
                         rgba.begin() +
                             static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row));
}

// Sizes below 1 are raised to 1, since an attachment without area would leave the framebuffer
// incomplete.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {}

bool RenderTexture::Create() {
    if (Gl::CurrentGeneration() == 0) return false;
    fbo_ = Gl::MakeFramebuffer();
    color_ = Gl::MakeTexture();
    depth_ = Gl::MakeRenderbuffer();
    glBindTexture(GL_TEXTURE_2D, color_.get());
    // The null pointer only reserves storage; the texels are undefined until something clears or
    // draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and GL's default minifying filter needs them, so without this line the
    // texture could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture framebuffer is incomplete", "RenderTexture");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Dropping the framebuffer makes the next Bind() try again and keeps ReadPixels() empty.
        fbo_.reset();
        return false;
    }
    return true;
}

// Leaves the viewport and the clearing to the caller.
bool RenderTexture::Bind() {
    if (!fbo_.valid() && !Create()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    return true;
}

void RenderTexture::ReadPixels(std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (!fbo_.valid()) return;
    rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    // Rows must be packed tightly to fit the buffer: under an alignment of 8, a width of 3 would
    // take 16 bytes a row instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The default framebuffer is bound afterwards, not the one the caller had.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlipRows(rgba, width_, height_);
}

} // namespace Engine
