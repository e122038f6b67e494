#pragma once
// PNG files of the frame or of any RGBA buffer.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Display;

class ScreenCapture {
public:
    // rgba is top row first; false (with an error line) when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    // The display's current frame: call after rendering and before Present() (headless: any time).
    static bool WriteDisplayPng(const Display& display, const std::string& path);
    // The current display's frame; false without a display.
    static bool CaptureScreenshot(const std::string& path);
};

} // namespace Engine
