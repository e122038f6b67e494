#include "tools/city/StreetProps.h"

#include <iterator>

#include "tools/city/CityMeshes.h"

namespace City {

namespace {

// Half-way between the cross streets, away from the junctions' lights and zebras.
constexpr float kBetweenCrossings[] = {56, 92, 128, 164, 200, 236};
constexpr float kSouthStretch[] = {-52, -88};
constexpr float kLampX = 9.4f;  // just inside the promenade's kerbs
constexpr float kBenchX = 7.2f; // beside the lamps, facing the walk down the middle
constexpr float kSignX = 17.45f; // on the block pavements, at the avenue's kerb

const PropLook kLooks[] = {
    {"Lamp Post", "BigDynamic", {0, 2.5f, 0}, {0.3f, 5.f, 0.3f}, 100, 1000.f},
    {"Bench", "SmallDynamic", {0, 0.45f, 0}, {1.8f, 0.9f, 0.6f}, 60, 600.f},
    {"Bin", "SmallDynamic", {0, 0.45f, 0}, {0.55f, 0.9f, 0.55f}, 20, 150.f},
    {"Sign", "BigDynamic", {0, 1.4f, 0}, {0.6f, 2.8f, 0.15f}, 30, 400.f},
};

} // namespace

const PropLook& LookOf(PropKind kind) {
    return kLooks[static_cast<int>(kind)];
}

std::vector<PropSpot> PlaceStreetProps(const CityPlan& plan) {
    std::vector<PropSpot> spots;
    auto lamps = [&](float z) {
        spots.push_back({PropKind::LampPost, {-kLampX, 0, z}, 270});
        spots.push_back({PropKind::LampPost, {kLampX, 0, z}, 90});
    };
    for (float z : kBetweenCrossings) lamps(z);
    for (float z : kSouthStretch) lamps(z);
    // A bench on alternate sides every other stretch, a bin at its end.
    for (size_t i = 0; i < std::size(kBetweenCrossings); ++i) {
        const float side = i % 2 ? 1.f : -1.f, z = kBetweenCrossings[i] + 6.f;
        spots.push_back({PropKind::Bench, {side * kBenchX, 0, z}, side > 0 ? 270.f : 90.f});
        spots.push_back({PropKind::Bin, {side * kBenchX, 0, z + 1.6f}, 0});
    }
    // Street signs at the corners the avenue's cross streets meet, facing the traffic coming up.
    for (float z : plan.crossStreets) {
        if (z < 40.f) continue;
        spots.push_back({PropKind::Sign, {-kSignX, 0, z + 7.5f}, 180});
        spots.push_back({PropKind::Sign, {kSignX, 0, z - 7.5f}, 0});
    }
    return spots;
}

std::shared_ptr<Engine::Mesh> BuildProp(PropKind kind) {
    Engine::Mesh m; // metres, the origin at its foot
    const Color iron(0.2f, 0.22f, 0.24f), wood(0.5f, 0.33f, 0.18f), glow(1.f, 0.93f, 0.7f);
    switch (kind) {
    case PropKind::LampPost:
        AddBlock(m, {-0.15f, 0, -0.15f}, {0.15f, 0.3f, 0.15f}, iron);
        AddBlock(m, {-0.07f, 0.3f, -0.07f}, {0.07f, 4.9f, 0.07f}, iron);
        // The arm reaches out over the carriageway (+z of its own frame, turned by its yaw).
        AddBlock(m, {-0.05f, 4.8f, 0}, {0.05f, 4.9f, 1.2f}, iron);
        AddBlock(m, {-0.18f, 4.6f, 1.f}, {0.18f, 4.8f, 1.5f}, glow);
        break;
    case PropKind::Bench:
        for (float x : {-0.8f, 0.8f}) AddBlock(m, {x - 0.05f, 0, -0.25f}, {x + 0.05f, 0.45f, 0.25f}, iron);
        AddBlock(m, {-0.9f, 0.42f, -0.28f}, {0.9f, 0.48f, 0.28f}, wood);
        AddBlock(m, {-0.9f, 0.48f, -0.3f}, {0.9f, 0.9f, -0.25f}, wood);
        break;
    case PropKind::Bin:
        AddBlock(m, {-0.25f, 0, -0.25f}, {0.25f, 0.8f, 0.25f}, Color(0.18f, 0.32f, 0.2f));
        AddBlock(m, {-0.28f, 0.8f, -0.28f}, {0.28f, 0.9f, 0.28f}, iron);
        break;
    case PropKind::Sign:
        AddBlock(m, {-0.04f, 0, -0.04f}, {0.04f, 2.2f, 0.04f}, iron);
        AddBlock(m, {-0.3f, 2.1f, -0.07f}, {0.3f, 2.8f, -0.04f}, Color(0.1f, 0.35f, 0.7f));
        AddBlock(m, {-0.26f, 2.14f, -0.075f}, {0.26f, 2.76f, -0.07f}, Color(0.92f, 0.92f, 0.9f));
        break;
    }
    return std::make_shared<Engine::Mesh>(std::move(m));
}

} // namespace City
