#pragma once
// Tuning of the third-person camera on foot, aiming, climbing and flying.
#include "camera/config/Config.h"

namespace Game {

class ThirdPersonConfigBIG : public Config {
    VANTAGE_COMPONENT("ThirdPersonConfigBIG")
public:
    const char* ClassName() const override { return kTypeName; }
    void LoadDefault() override;
    void OnCreate() override { LoadDefault(); }
};

} // namespace Game
