/*
 * Opens an SDL window with an OpenGL context and runs its events, frame swaps and pixel readback.
 * Create brings up video, window and context in that order and gives up with null at the first
 * failure, leaving the destructor to release what was already made. Displays form a chain: each
 * new one becomes gCurrent and remembers the one before it, which takes over again when the newer
 * one is destroyed.
 */
#include "engine/render/Display.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
Display* gCurrent = nullptr;
uint32_t gGenerations = 0;
} // namespace

// Ties SDL's video subsystem to a display's lifetime. As a member it is destroyed after the body
// of ~Display has run, so the context and window are gone before video shuts down. A failed init
// is not matched by a quit.
struct Display::VideoSubsystem {
    bool ok = false;
    VideoSubsystem() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~VideoSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

Display* Display::Current() {
    return gCurrent;
}

std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
    if (options.headless) {
        // No display server is needed: the offscreen driver renders through EGL into a pbuffer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    std::unique_ptr<Display> d(new Display());
    d->video_ = std::make_unique<VideoSubsystem>();
    if (!d->video_->ok) {
        Log::Error(std::string("Display: video init failed: ") + SDL_GetError(), "Display");
        return nullptr;
    }
    // SDL reads these attributes while making the window and context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!d->window_) {
        Log::Error(std::string("Display: window creation failed: ") + SDL_GetError(), "Display");
        return nullptr;
    }
    d->context_ = SDL_GL_CreateContext(d->window_);
    if (!d->context_) {
        Log::Error(std::string("Display: OpenGL 3.3 core context failed: ") + SDL_GetError(), "Display");
        return nullptr;
    }
    SDL_GL_MakeCurrent(d->window_, d->context_);
    SDL_GL_SetSwapInterval(options.vsync && !options.headless ? 1 : 0);
    d->headless_ = options.headless;
    // Incremented before use, so the first display gets 1 and 0 is left to mean that there is no
    // display.
    d->generation_ = ++gGenerations;
    d->previous_ = gCurrent;
    gCurrent = d.get();
    d->RefreshSize();
    // If SDL reports no drawable size, the requested size stands in, so width and height are not
    // left at zero.
    if (d->width_ <= 0 || d->height_ <= 0) {
        d->width_ = options.width;
        d->height_ = options.height;
    }
    return d;
}

// Also runs for a display that Create abandoned halfway, hence the null checks; such a display
// never became gCurrent. The context goes before its window, and then the earlier display's
// context is made current so that its GL calls work again.
Display::~Display() {
    if (gCurrent == this) gCurrent = previous_;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (gCurrent && gCurrent->context_) SDL_GL_MakeCurrent(gCurrent->window_, gCurrent->context_);
}

void Display::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

bool Display::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepRunning = false;
        // The size is refreshed before the event is handed on, so a handler already sees the new
        // width and height. A quit event is handed on too, and the queue is still drained.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            RefreshSize();
        if (onEvent) onEvent(e);
    }
    return keepRunning;
}

void Display::Present() {
    // The offscreen swap does not flush the software driver, whose queued work then piles up
    // without bound: headless frames finish their work here.
    if (headless_) glFinish();
    SDL_GL_SwapWindow(window_);
}

void Display::ReadPixels(std::vector<uint8_t>& rgba) const {
    const size_t row = static_cast<size_t>(width_) * 4;
    rgba.resize(row * static_cast<size_t>(height_));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL returns the bottom row first, so the rows are flipped to put the top row first.
    FlipRows(rgba, width_, height_);
}

void Display::ToggleFullscreen() {
    if (headless_) return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

} // namespace Engine
