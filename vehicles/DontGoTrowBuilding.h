#pragma once
// A trigger inside a closed building: the hero who gets in is put back outside, on the ground nearby.
#include <random>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

namespace Game::Vehicle {

class DontGoTrowBuilding : public Engine::Component {
    VANTAGE_COMPONENT("DontGoTrowBuilding")
public:
    static constexpr int MaxTries = 131;
    static constexpr int MinStep = 5;
    static constexpr int MaxStep = 10; // exclusive
    static constexpr float RayLift = 10.f;

    // The ground the hero may be put on; -1: the terrain layer of the project.
    int GroundLayer = -1;

    void OnTriggerEnter(Engine::Collider& other) override;
    // The search from a point; true with the landing point when some ray found the ground.
    bool FindOutside(const Engine::Vector3& from, Engine::Vector3& landing);

    template <class B> static void Describe(B& t) {
        t.Field("GroundLayer", &DontGoTrowBuilding::GroundLayer);
    }

private:
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game::Vehicle
