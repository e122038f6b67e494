#pragma once
// Tuning of the vehicle camera.
#include "camera/config/Config.h"

namespace Game {

class CarConfig : public Config {
    VANTAGE_COMPONENT("CarConfig")
public:
    const char* ClassName() const override { return kTypeName; }
    void LoadDefault() override;
    void OnCreate() override { LoadDefault(); }
};

// The vehicle camera's 20 parameters with their defaults (the flight camera shares most of them).
ParamSet VehicleCameraDefaults(bool withDefaultYRotation);

} // namespace Game
