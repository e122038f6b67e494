/*
 * Writes the screenshot when the counted frame is reached and the report at the end, gathering
 * both results in one flag that Finish returns.
 */
#include "app/RunOutputs.h"

#include <string>

#include "app/HeroReport.h"
#include "engine/platform/Log.h"
#include "engine/render/ScreenCapture.h"

namespace Vantage {

void RunOutputs::AfterFrame(int frame, const Engine::Display& display) {
    frames_ = frame + 1;
    const bool counted = options_.headless || options_.framesGiven;
    // With --frames 600 this lets through the call where frame is 599 and frames_ becomes 600.
    if (!counted || frames_ != options_.frames || options_.screenshot.empty()) return;
    screenshotTaken_ = true;
    written_ &= Engine::ScreenCapture::WriteDisplayPng(display, options_.screenshot);
}

bool RunOutputs::Finish() {
    // A window closed before the counted frame leaves no picture; saying nothing would pass for success.
    if (!options_.screenshot.empty() && !screenshotTaken_) {
        Engine::Log::Error("no screenshot written to '" + options_.screenshot + "': the run ended after " +
                           std::to_string(frames_) + " of " + std::to_string(options_.frames) + " frames");
        written_ = false;
    }
    // &= does not short-circuit, so the report is written even after the screenshot failed.
    if (!options_.report.empty()) written_ &= WriteHeroReport(options_.report);
    return written_;
}

} // namespace Vantage
