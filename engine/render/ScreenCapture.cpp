/*
 * Turns RGBA pixels into a PNG in memory, then writes that to disk. CaptureScreenshot() finds the
 * current display, WriteDisplayPng() reads its pixels, and WritePng() does the checking, encoding
 * and writing for both.
 */
#include "engine/render/ScreenCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <stb/stb_image_write.h>

#include "engine/platform/Log.h"
#include "engine/render/Display.h"

namespace Engine {

bool ScreenCapture::WritePng(const std::string& path, int width, int height,
                             const std::vector<uint8_t>& rgba) {
    // The sign is tested first because a negative size cast to size_t would become huge. An empty
    // read from the display also ends here.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot: no pixels to write to " + path, "ScreenCapture");
        return false;
    }
    // Encoded first, then written with every step checked: the file writer of stb reports success
    // even when the disk refuses the data.
    std::vector<unsigned char> png;
    // stb may deliver the file in several pieces, so each is appended. The lambda captures nothing
    // because stb takes a plain function pointer; the vector comes through the context argument.
    const auto append = [](void* out, void* data, int size) {
        auto& buffer = *static_cast<std::vector<unsigned char>*>(out);
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot encode " + path, "ScreenCapture");
        return false;
    }
    // Binary mode keeps Windows from altering newline bytes inside the PNG.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("screenshot: cannot write " + path + ": " + std::strerror(errno), "ScreenCapture");
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Saved now because fclose() may overwrite errno.
    const int writeError = errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can show up first here.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        Log::Error("screenshot: cannot write " + path + ": " + std::strerror(written ? errno : writeError),
                   "ScreenCapture");
        return false;
    }
    return true;
}

bool ScreenCapture::WriteDisplayPng(const Display& display, const std::string& path) {
    std::vector<uint8_t> rgba;
    display.ReadPixels(rgba);
    return WritePng(path, display.width(), display.height(), rgba);
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    const Display* d = Display::Current();
    if (!d) {
        Log::Error("screenshot: no display to capture", "ScreenCapture");
        return false;
    }
    return WriteDisplayPng(*d, path);
}

} // namespace Engine
