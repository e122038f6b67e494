#include "engine/render/ScreenCapture.h"

#include <stb/stb_image_write.h>

#include "engine/platform/Log.h"
#include "engine/render/Display.h"

namespace Engine {

bool ScreenCapture::WritePng(const std::string& path, int width, int height,
                             const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot: no pixels to write to " + path, "ScreenCapture");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot write " + path, "ScreenCapture");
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
