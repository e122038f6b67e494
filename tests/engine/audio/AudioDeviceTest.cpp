/*
 * Runs the audio system against drivers picked through SDL's environment variable instead of the
 * null device: a name SDL does not know, then its dummy driver. In both tests the variable and the
 * log capture come before the world, so that they are in place when the system opens its device
 * and any warning is counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AudioWorld.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

using Testing::AudioWorld;
using Testing::ConstantClip;

class DriverVariable {
public:
    explicit DriverVariable(const char* value) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    // An empty old_ means there was no value to put back, so the variable is removed again.
    ~DriverVariable() {
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(AudioDevice, WithoutADeviceOneWarningAndPlaybackStillAdvances) {
    DriverVariable driver("no-such-driver");
    LogCapture log;
    AudioWorld w(/*nullDevice=*/false);
    auto* s = w.Source(ConstantClip(0.2f, 0.5f));
    w.Step(10);
    EXPECT_FALSE(w.audio().hasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
    // 30 steps of 0.02 s make 0.6 s, past the end of the 0.5 s clip.
    w.Step(20);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioDevice, TheDummyDriverTakesQueuedSound) {
    DriverVariable driver("dummy");
    LogCapture log;
    AudioWorld w(/*nullDevice=*/false);
    auto* s = w.Source(ConstantClip(0.2f, 5.f));
    w.Step(3);
    EXPECT_TRUE(w.audio().hasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_GT(s->time(), 0.f);
    EXPECT_TRUE(s->isPlaying());
}

} // namespace
} // namespace Engine
