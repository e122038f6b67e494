#pragma once
// The window and its OpenGL 3.3 core context. Headless runs use SDL's offscreen driver (EGL on Mesa),
// which renders with the same code and reads back with glReadPixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace Engine {

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string title = "Vantage";
    bool vsync = true;
};

class Display {
public:
    // Null, with an error line, when no window or context can be made.
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    // The display made last and still alive.
    static Display* Current();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Hands every pending event to onEvent; false once the user asked to quit.
    bool PollEvents(const std::function<void(const SDL_Event&)>& onEvent);
    void Present();
    // The current frame as RGBA8, top row first. Call after rendering and before Present()
    // (headless surfaces keep their contents across Present()).
    void ReadPixels(std::vector<uint8_t>& rgba) const;
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }

    int width() const { return width_; }
    int height() const { return height_; }
    bool headless() const { return headless_; }
    SDL_Window* window() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    // Changes with every display made, so GL objects can tell a context they do not belong to.
    uint32_t generation() const { return generation_; }

private:
    struct VideoSubsystem; // SDL video init/quit
    Display() = default;
    void RefreshSize();

    std::unique_ptr<VideoSubsystem> video_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Display* previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool headless_ = false;
    bool fullscreen_ = false;
    uint32_t generation_ = 0;
};

} // namespace Engine
