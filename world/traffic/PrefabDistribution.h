#pragma once
// A weighted choice among object templates: which pedestrians walk a part of the city, which driver sits
// in a car model. Weights need not sum to 100; a mix whose weights sum to nothing draws nothing.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Traffic {

struct Chance {
    Engine::Ref<Engine::SceneObject> Prefab;
    float Percent = 0; // a weight; after Normalize a percentage with two decimals

    template <class B> static void Describe(B& t) {
        t.Field("Prefab", &Chance::Prefab);
        t.Field("Percent", &Chance::Percent);
    }
};

struct PrefabDistribution {
    std::vector<Chance> Chances;

    // Below this a weighted share is dropped from a distance-weighted mix.
    static constexpr float MinShare = 0.1f;
    // Sector distances are clamped to this, so a weight object in the sector itself wins outright rather
    // than dividing by zero.
    static constexpr float MinDistance = 1e-3f;

    float Sum() const;
    // Something can be drawn: the weights sum to more than zero.
    bool Usable() const;
    // Scales the weights to percentages rounded to two decimals; a mix that is not usable stays as it is.
    PrefabDistribution& Normalize();
    // None when the mix is not usable.
    Engine::SceneObject* GetRandomPrefab(std::mt19937& random) const;
    std::string GetStatusForLog() const;

    // Sums the weights template by template, in order of first appearance, then normalizes.
    static PrefabDistribution AverageDistribution(const std::vector<const PrefabDistribution*>& distributions);
    // Weights each normalized mix by the inverse of its distance; shares below MinShare are dropped.
    static PrefabDistribution
    AverageDistanceDistribution(const std::vector<std::pair<const PrefabDistribution*, float>>& distributionToDistance);

    template <class B> static void Describe(B& t) { t.Field("Chances", &PrefabDistribution::Chances); }
};

} // namespace Game::Traffic
