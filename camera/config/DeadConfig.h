#pragma once
// Tuning of the camera that circles a dead hero.
#include "camera/config/Config.h"

namespace Game {

class DeadConfig : public Config {
    VANTAGE_COMPONENT("DeadConfig")
public:
    const char* ClassName() const override { return kTypeName; }
    void LoadDefault() override;
    void OnCreate() override { LoadDefault(); }
};

} // namespace Game
