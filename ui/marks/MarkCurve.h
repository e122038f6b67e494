#pragma once
// A piecewise-linear curve over time; a looping one repeats its span, so a marker can pulse forever.
#include <cmath>
#include <vector>

namespace Game::GlobalComponent {

struct MarkCurveKey {
    float time = 0.f;
    float value = 0.f;
    template <class B> static void Describe(B& t) {
        t.Field("time", &MarkCurveKey::time);
        t.Field("value", &MarkCurveKey::value);
    }
};

struct MarkCurve {
    std::vector<MarkCurveKey> keys{{0.f, 0.f}, {1.f, 1.f}};
    bool loop = true;

    template <class B> static void Describe(B& t) {
        t.Field("keys", &MarkCurve::keys);
        t.Field("loop", &MarkCurve::loop);
    }

    // Keys are taken in time order; outside them a curve that does not loop holds its end values.
    float Evaluate(float t) const {
        if (keys.empty()) return 0.f;
        const float first = keys.front().time;
        const float span = keys.back().time - first;
        if (loop && span > 0.f) t = first + std::fmod(std::fmod(t - first, span) + span, span);
        if (t <= first) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const MarkCurveKey& a = keys[i - 1];
                const MarkCurveKey& b = keys[i];
                const float width = b.time - a.time;
                return width > 0.f ? a.value + (b.value - a.value) * (t - a.time) / width : b.value;
            }
        return keys.back().value;
    }
};

} // namespace Game::GlobalComponent
