#pragma once
// A model's sound set: the gear-shift clip and the engine clips (the first one is the engine loop).
#include <memory>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/scene/ComponentType.h"

namespace Game::Vehicle {

class VehicleSound : public Engine::Component {
    VANTAGE_COMPONENT("VehicleSound")
public:
    std::shared_ptr<Engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<Engine::AudioClip>> EngineSounds;

    template <class B> static void Describe(B& t) {
        t.Field("GearShiftSound", &VehicleSound::GearShiftSound);
        t.Field("EngineSounds", &VehicleSound::EngineSounds);
    }
};

} // namespace Game::Vehicle
