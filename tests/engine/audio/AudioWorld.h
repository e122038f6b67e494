/*
 * Lets a test own a clock, a scene and its audio system, and move them by hand. Step runs whole
 * frames, while Render pulls a block of samples straight from the mixer without running a frame.
 */
#pragma once
// A scene with its audio system on the silent device, stepped frame by frame.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace Engine::Testing {

class AudioWorld {
public:
    explicit AudioWorld(bool nullDevice = true) : previous_(Time::Current()) {
        // The current clock is shared by the whole process, so it is replaced for the life of the
        // world and the earlier one is put back at the end.
        Time::SetCurrent(&clock_);
        if (nullDevice) audio().UseNullDevice();
    }
    ~AudioWorld() {
        // Objects are cleared while clock_ is still the current clock, so teardown code that reads
        // the time finds the world's own.
        scene_.Clear();
        Time::SetCurrent(previous_);
    }
    Scene& scene() { return scene_; }
    AudioSystem& audio() { return scene_.System<AudioSystem>(); }

    void Step(int frames, float seconds = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            clock_.BeginFrame(seconds);
            // Starts come before the frame's updates and the destroy queue after them, so an
            // object queued for destruction during a step is gone when Step returns.
            scene_.RunStarts();
            scene_.DispatchFrame();
            for (SceneSystem* s : scene_.systems())
                s->FrameUpdate(clock_.deltaTime());
            scene_.DispatchAfterFrame();
            scene_.ProcessDestroyQueue();
            clock_.EndFrame();
        }
    }

    AudioSource* Source(std::shared_ptr<AudioClip> clip, Vector3 at = Vector3(0.f), bool play = true) {
        SceneObject* o = scene_.CreateObject("Source");
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        if (play) s->Play();
        return s;
    }

    // The stereo mix of the next `frames` frames.
    std::vector<float> Render(int frames = 256) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        audio().Mix(out.data(), frames);
        return out;
    }

private:
    Clock clock_;
    Clock* previous_;
    // Built from clock_, so it must stay declared after it; the clock then also outlives the
    // scene.
    Scene scene_{clock_};
};

// A clip holding one value throughout, so the mix shows the gain directly.
inline std::shared_ptr<AudioClip> ConstantClip(float value, float seconds = 1.f, int channels = 1,
                                               int frequency = 44100) {
    int samples = static_cast<int>(seconds * static_cast<float>(frequency));
    auto clip = AudioClip::Create("constant", samples, channels, frequency);
    std::vector<float> data(static_cast<size_t>(samples) * channels, value);
    clip->SetData(data);
    return clip;
}

} // namespace Engine::Testing
