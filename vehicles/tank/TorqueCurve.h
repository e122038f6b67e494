#pragma once
// A factor by speed, authored as points and read between them in straight lines; held flat past the ends.
#include <vector>

#include "engine/scene/ComponentType.h"

namespace Game::Vehicle {

struct TorqueCurve {
    struct Key {
        float time = 0.f;
        float value = 0.f;
        template <class B> static void Describe(B& t) {
            t.Field("time", &Key::time);
            t.Field("value", &Key::value);
        }
    };
    // In rising time; an empty curve reads 1.
    std::vector<Key> keys;

    float Evaluate(float time) const {
        if (keys.empty()) return 1.f;
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i)
            if (time <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                const float span = b.time - a.time;
                return span > 0.f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
            }
        return keys.back().value;
    }

    template <class B> static void Describe(B& t) { t.Field("keys", &TorqueCurve::keys); }
};

} // namespace Game::Vehicle
