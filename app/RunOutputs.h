#pragma once
// The files a run was asked to leave behind (--screenshot, --report). One that is not written in full is
// an error line naming its path, and the run fails.
#include "app/Options.h"

namespace Engine {
class Display;
}

namespace Vantage {

class RunOutputs {
public:
    explicit RunOutputs(const Options& options) : options_(options) {}

    // After each frame is rendered and before it is presented; frame counts from 0.
    void AfterFrame(int frame, const Engine::Display& display);
    // At the end of the run; false when anything asked for was not written.
    bool Finish();

private:
    const Options& options_;
    int frames_ = 0;
    bool screenshotTaken_ = false;
    bool written_ = true;
};

} // namespace Vantage
