/*
 * Mixes one clip into interleaved stereo by stepping a fractional read position, adding to what
 * the buffer holds so several voices can share it; the caller keeps the position between calls.
 */
#include "engine/audio/Voice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

bool PlayVoice(const AudioClip& clip, double& position, const VoiceParams& p, float* out, int frames) {
    const int n = clip.samples();
    const double length = static_cast<double>(n);
    if (!out || (p.gainLeft == 0.f && p.gainRight == 0.f)) {
        // A silent voice still advances, so it stays in time and ends when it would have if heard.
        position += p.step * frames;
        if (position < length) return true;
        if (!p.loop) return false;
        position = std::fmod(position, length);
        return true;
    }
    const float* d = clip.data().data();
    const bool stereo = clip.channels() == 2;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!p.loop) return false;
            // Keeps the overshoot, so 100.5 in a clip of 100 frames restarts at 0.5 without a
            // timing slip.
            position = std::fmod(position, length);
        }
        const int a = static_cast<int>(position);
        const int b = a + 1 < n ? a + 1 : (p.loop ? 0 : a);
        const float t = static_cast<float>(position - a);
        if (stereo) {
            out[2 * i] += (d[2 * a] + (d[2 * b] - d[2 * a]) * t) * p.gainLeft;
            out[2 * i + 1] += (d[2 * a + 1] + (d[2 * b + 1] - d[2 * a + 1]) * t) * p.gainRight;
        } else {
            const float s = d[a] + (d[b] - d[a]) * t;
            out[2 * i] += s * p.gainLeft;
            out[2 * i + 1] += s * p.gainRight;
        }
        position += p.step;
    }
    if (position >= length && !p.loop) return false;
    return true;
}

} // namespace Engine
