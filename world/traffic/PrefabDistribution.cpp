/*
 * Draws a template at random in proportion to its weight and blends several weighted mixes into
 * one. Both blends run through AverageDistribution, which merges equal templates and normalizes;
 * the distance-weighted one first scales copies, so the caller's mixes are not changed. Usable
 * guards the division and the draw against totals that are zero, negative or not finite.
 */
#include "world/traffic/PrefabDistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game::Traffic {

float PrefabDistribution::Sum() const {
    float s = 0;
    for (const Chance& c : Chances) s += c.Percent;
    return s;
}

bool PrefabDistribution::Usable() const {
    const float s = Sum();
    return s > 0 && std::isfinite(s);
}

PrefabDistribution& PrefabDistribution::Normalize() {
    if (!Usable()) return *this;
    const float s = Sum();
    for (Chance& c : Chances) {
        const float p = (100.f / s) * c.Percent;
        // Rounding is per entry, so the total may miss 100 slightly: weights 1, 1, 1 become 33.33
        // each, 99.99 together.
        c.Percent = static_cast<float>(std::nearbyint(static_cast<double>(p) * 100.0) / 100.0);
    }
    return *this;
}

Engine::SceneObject* PrefabDistribution::GetRandomPrefab(std::mt19937& random) const {
    if (!Usable()) return nullptr;
    const float total = Sum();
    const float r = std::uniform_real_distribution<float>(0.f, total)(random);
    float running = 0;
    for (const Chance& c : Chances) {
        // With weights 1 and 3, r is drawn from 0 to 4: 0.6 picks the first, while 2.5 fails 2.5 <
        // 1, then passes 2.5 < 4 and picks the second. A zero weight adds no width and is passed
        // over.
        if (r < running + c.Percent) return c.Prefab.get();
        running += c.Percent;
    }
    // Reached only if rounding lets r come out at the total; Usable has already ruled out an empty
    // list.
    return Chances.back().Prefab.get();
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string out;
    char number[32];
    for (const Chance& c : Chances) {
        std::snprintf(number, sizeof number, "%g", static_cast<double>(c.Percent));
        const Engine::SceneObject* p = c.Prefab.get();
        out += std::string(number) + "% - " + (p ? p->name() : std::string("None")) + "\n";
    }
    return out;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<const PrefabDistribution*>& distributions) {
    PrefabDistribution result;
    for (const PrefabDistribution* d : distributions) {
        if (!d) continue;
        for (const Chance& c : d->Chances) {
            auto same = std::find_if(result.Chances.begin(), result.Chances.end(),
                                     [&](const Chance& r) { return r.Prefab.get() == c.Prefab.get(); });
            if (same != result.Chances.end())
                same->Percent += c.Percent;
            else
                result.Chances.push_back(c);
        }
    }
    return result.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<const PrefabDistribution*, float>>& distributionToDistance) {
    float a = 0;
    for (const auto& [d, distance] : distributionToDistance) a += 1.f / std::max(distance, MinDistance);
    std::vector<PrefabDistribution> copies;
    copies.reserve(distributionToDistance.size());
    for (const auto& [d, distance] : distributionToDistance) {
        if (!d) continue;
        PrefabDistribution copy{d->Chances};
        copy.Normalize();
        // The factors sum to 1 over the whole input: distances 1 and 3 give a = 1.333, so the
        // mixes count 0.75 and 0.25.
        const float w = (1.f / std::max(distance, MinDistance)) * (1.f / a);
        for (Chance& c : copy.Chances) {
            c.Percent *= w;
            if (c.Percent < MinShare) c.Percent = 0;
        }
        copies.push_back(std::move(copy));
    }
    std::vector<const PrefabDistribution*> inputs;
    inputs.reserve(copies.size());
    for (const PrefabDistribution& c : copies) inputs.push_back(&c);
    return AverageDistribution(inputs).Normalize();
}

} // namespace Game::Traffic
