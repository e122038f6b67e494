/*
 * Keeps the window's size, fullscreen and vsync from one run to the next. RememberWindow loads the
 * file and copies size and vsync into the display options; once the window exists, Restore fits
 * the size to the screen and goes back to fullscreen, HandleEvent follows resizing, and Save
 * writes the result. These steps share the one WindowSettings held by RememberedWindow, so what
 * one of them changes is what Save puts in the file.
 */
#include "app/WindowSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"

namespace Vantage {
namespace {

using Json = nlohmann::json;

void ReadSide(const Json& doc, const char* field, int min, int& into, const std::string& file) {
    if (!doc.contains(field)) return;
    const Json& v = doc[field];
    // Compared as 64-bit before the narrowing to int, so 5000000000 is refused and not wrapped.
    // 800.0 is refused too, because the JSON library holds it as a float.
    if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > WindowSettings::kMaxSide) {
        Engine::Log::Error(file + ": \"" + field + "\" must be a whole number of pixels from " +
                           std::to_string(min) + " to " + std::to_string(WindowSettings::kMaxSide) +
                           ", not " + v.dump() + "; the default is used");
        return;
    }
    into = v.get<int>();
}

void ReadFlag(const Json& doc, const char* field, bool& into, const std::string& file) {
    if (!doc.contains(field)) return;
    if (!doc[field].is_boolean()) {
        Engine::Log::Error(file + ": \"" + field + "\" must be true or false, not " + doc[field].dump() +
                           "; the default is used");
        return;
    }
    into = doc[field].get<bool>();
}

} // namespace

WindowSettings LoadWindowSettings(const std::filesystem::path& file) {
    WindowSettings s;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so the file type is checked as well.
    if (!std::filesystem::is_regular_file(file, ec) || !in.is_open()) {
        Engine::Log::Error(name + ": cannot read the window settings; the defaults are used");
        return s;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    const Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        in.close();
        std::filesystem::path aside = file;
        aside += ".bad";
        std::filesystem::rename(file, aside, ec);
        Engine::Log::Error(
            name + ": not a window settings object; " +
            (ec ? "the defaults are used" : "moved aside to " + aside.string() + ", the defaults are used"));
        return s;
    }
    // Unknown fields are not kept: the next save writes the four known ones and drops the rest.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "width" && it.key() != "height" && it.key() != "fullscreen" && it.key() != "vsync")
            Engine::Log::Error(name + ": unknown field \"" + it.key() + "\"; left out");
    ReadSide(doc, "width", WindowSettings::kMinWidth, s.width, name);
    ReadSide(doc, "height", WindowSettings::kMinHeight, s.height, name);
    ReadFlag(doc, "fullscreen", s.fullscreen, name);
    ReadFlag(doc, "vsync", s.vsync, name);
    return s;
}

bool SaveWindowSettings(const std::filesystem::path& file, const WindowSettings& s) {
    const Json doc = {
        {"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}, {"vsync", s.vsync}};
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Into a file beside it first, so a failed write never leaves half a file behind.
    std::filesystem::path temporary = file;
    // Being in the same folder keeps the rename on one file system, where it can replace the old
    // file in one step.
    temporary += ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename is
    // decided on.
    out.close();
    if (out) std::filesystem::rename(temporary, file, ec);
    if (!out || ec) {
        std::filesystem::remove(temporary, ec);
        Engine::Log::Error("cannot write the window settings to '" + file.string() + "'");
        return false;
    }
    return true;
}

// file_ is declared before settings_ and so is set first; the load reads the member because the
// parameter has been moved from.
RememberedWindow::RememberedWindow(std::filesystem::path file)
    : file_(std::move(file)), settings_(LoadWindowSettings(file_)) {}

// Fullscreen is not passed on here; Restore switches to it once the window exists.
void RememberedWindow::ApplyTo(Engine::DisplayOptions& options) const {
    options.width = settings_.width;
    options.height = settings_.height;
    options.vsync = settings_.vsync;
}

void RememberedWindow::Restore(Engine::Display& display) {
    SDL_Window* window = display.window();
    SDL_Rect usable{};
    // A size remembered from a larger screen is cut down to this one.
    if (window && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0 &&
        usable.w > 0 && usable.h > 0 && (settings_.width > usable.w || settings_.height > usable.h)) {
        // With a usable area of 1366 by 728, a remembered 1600 by 900 becomes 1366 by 728; the
        // minimum size wins over a still smaller area. The cut size is stored, so Save writes it.
        settings_.width = std::max(WindowSettings::kMinWidth, std::min(settings_.width, usable.w));
        settings_.height = std::max(WindowSettings::kMinHeight, std::min(settings_.height, usable.h));
        SDL_SetWindowSize(window, settings_.width, settings_.height);
    }
    if (settings_.fullscreen && !display.fullscreen()) display.ToggleFullscreen();
}

void RememberedWindow::HandleEvent(const SDL_Event& e, const Engine::Display& display) {
    // In fullscreen the event carries the fullscreen size, which must not overwrite the windowed
    // size to come back to.
    if (e.type != SDL_WINDOWEVENT || e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED || display.fullscreen())
        return;
    settings_.width = std::clamp(e.window.data1, WindowSettings::kMinWidth, WindowSettings::kMaxSide);
    settings_.height = std::clamp(e.window.data2, WindowSettings::kMinHeight, WindowSettings::kMaxSide);
}

bool RememberedWindow::Save(const Engine::Display& display) {
    // HandleEvent does not track fullscreen, so it is read from the display at the end.
    settings_.fullscreen = display.fullscreen();
    return SaveWindowSettings(file_, settings_);
}

std::optional<RememberedWindow> RememberWindow(const Options& options,
                                               Engine::DisplayOptions& displayOptions) {
    if (options.headless) return std::nullopt;
    RememberedWindow window(Engine::Paths::ProfileFolder() / RememberedWindow::kFileName);
    // Laid into the settings before ApplyTo, so it reaches the display options now and the file at
    // Save.
    if (options.vsync) window.settings().vsync = *options.vsync;
    window.ApplyTo(displayOptions);
    return window;
}

} // namespace Vantage
