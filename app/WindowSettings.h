#pragma once
// The window as the player left it: size, fullscreen and vsync, kept in a small JSON file next to the
// settings store (window.json in the user data folder, or in the --profile folder):
//   {"width": 1600, "height": 900, "fullscreen": false, "vsync": true}
// Headless runs neither read nor write it.
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "app/Options.h"

namespace Engine {
class Display;
struct DisplayOptions;
} // namespace Engine

namespace Vantage {

struct WindowSettings {
    static constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 16384;

    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// A missing file gives the defaults. A field that cannot be used is logged (file and field) and keeps its
// default; a file that is not JSON is moved aside to window.json.bad, so nothing the player had is lost.
WindowSettings LoadWindowSettings(const std::filesystem::path& file);
// Written whole or not at all; false, with an error line naming the file, when it cannot be.
bool SaveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

// Follows the window during a run and writes what it ended as.
class RememberedWindow {
public:
    static constexpr const char* kFileName = "window.json";

    explicit RememberedWindow(std::filesystem::path file);

    WindowSettings& settings() { return settings_; }
    void ApplyTo(Engine::DisplayOptions& options) const;
    // After the window is made: back to fullscreen if it was, and never larger than the screen.
    void Restore(Engine::Display& display);
    // Every window event: the windowed size as the player resizes it.
    void HandleEvent(const SDL_Event& e, const Engine::Display& display);
    bool Save(const Engine::Display& display);

private:
    std::filesystem::path file_;
    WindowSettings settings_;
};

// For a window: the remembered one from the profile folder, with --vsync laid over it and the display
// options set from it. None when headless.
std::optional<RememberedWindow> RememberWindow(const Options& options,
                                               Engine::DisplayOptions& displayOptions);

} // namespace Vantage
