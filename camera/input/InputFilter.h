#pragma once
// Weighted moving averages over the newest samples: the newest weighs 1, the one before weightCoef,
// then weightCoef^2, ... Of numSamples stored samples the oldest is kept but never weighted.
#include <vector>

#include "engine/math/Math.h"

namespace Game {

template <class V> class WeightedFilter {
public:
    // Fewer than 2 samples average nothing: such a filter reads its newest sample.
    WeightedFilter(int samplesNum, float coef)
        : samples(static_cast<size_t>(samplesNum > 1 ? samplesNum : 1), V(0)), weightCoef(coef),
          numSamples(samplesNum) {}

    void AddSample(const V& sample) {
        V prev = samples[0];
        samples[0] = sample;
        V sum(0);
        float weightSum = 0, w = 1;
        for (int i = 0; i + 1 < numSamples; ++i) {
            sum += samples[static_cast<size_t>(i)] * w;
            V tmp = samples[static_cast<size_t>(i) + 1];
            samples[static_cast<size_t>(i) + 1] = prev;
            prev = tmp;
            weightSum += w;
            w *= weightCoef;
        }
        value = weightSum > 0 ? sum / weightSum : sample;
    }
    const V& GetValue() const { return value; }

    V value{0};
    std::vector<V> samples; // newest first
    float weightCoef;
    int numSamples;
};

// 2D samples (sticks, walking directions).
class InputFilter : public WeightedFilter<Engine::Vector2> {
public:
    using WeightedFilter::WeightedFilter;
};

// 3D samples (positions, velocities).
class PositionFilter : public WeightedFilter<Engine::Vector3> {
public:
    using WeightedFilter::WeightedFilter;
    // Every sample = v; the value follows at the next sample.
    void Reset(const Engine::Vector3& v) {
        for (auto& s : samples)
            s = v;
    }
};

} // namespace Game
