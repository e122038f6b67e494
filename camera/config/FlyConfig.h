#pragma once
// Tuning of the flight camera.
#include "camera/config/Config.h"

namespace Game {

class FlyConfig : public Config {
    VANTAGE_COMPONENT("FlyConfig")
public:
    const char* ClassName() const override { return kTypeName; }
    void LoadDefault() override;
    void OnCreate() override { LoadDefault(); }
};

} // namespace Game
