#pragma once
// Marker types of the presets-tuning tool and the level-of-detail editor: they tag data and objects
// the tools work on and carry nothing themselves.
#include "engine/scene/ComponentType.h"

namespace Code::Tools::PresetsTuner {

struct ConfigForPresetsTuner {
    virtual ~ConfigForPresetsTuner() = default;
};
struct ConfigWithRespawnerForPresetsTuner : ConfigForPresetsTuner {};
struct CarsConfigForPresetsTuner : ConfigWithRespawnerForPresetsTuner {};

} // namespace Code::Tools::PresetsTuner

namespace Game {

class LodEditorAll : public Engine::Component {
    VANTAGE_COMPONENT("LodEditorAll")
};

} // namespace Game
