#pragma once
// One clip played into a stereo buffer: resampling by linear interpolation, looping, end detection.
#include <span>

namespace Engine {

class AudioClip;

struct VoiceParams {
    float gainLeft = 1.f;
    float gainRight = 1.f;
    double step = 1.0; // clip frames per output frame
    bool loop = false;
};

// Adds `frames` frames to `out` (null: only advances) from `position`, which moves on. Returns false
// once a clip that does not loop has ended.
bool PlayVoice(const AudioClip& clip, double& position, const VoiceParams& p, float* out, int frames);

} // namespace Engine
