/*
 * Maps an input to an output by interpolating between neighbouring keys, found by a linear search
 * from the front.
 */
#pragma once
// A piecewise-linear response curve; outside its keys it holds the end values.
#include <vector>

namespace Game {

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    template <class B> static void Describe(B& t) {
        t.Field("time", &CurveKey::time);
        t.Field("value", &CurveKey::value);
    }
};

struct ResponseCurve {
    // Must be in ascending time order. The default pair is the identity on 0 to 1.
    std::vector<CurveKey> keys{{0.f, 0.f}, {1.f, 1.f}};

    template <class B> static void Describe(B& t) { t.Field("keys", &ResponseCurve::keys); }

    float Evaluate(float t) const {
        if (keys.empty()) return 0.f;
        if (t <= keys.front().time) return keys.front().value;
        // Two keys at one time make a step: with (0, 0), (0.5, 0), (0.5, 1), (1, 1), 0.5 gives 0
        // and 0.51 gives 1.
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const CurveKey& a = keys[i - 1];
                const CurveKey& b = keys[i];
                const float span = b.time - a.time;
                return span > 0.f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
            }
        return keys.back().value;
    }
};

} // namespace Game
