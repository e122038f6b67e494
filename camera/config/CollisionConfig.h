#pragma once
// Tuning of the camera collision.
#include "camera/config/Config.h"

namespace Game {

class CollisionConfig : public Config {
    VANTAGE_COMPONENT("CollisionConfig")
public:
    const char* ClassName() const override { return kTypeName; }
    void LoadDefault() override;
    void OnCreate() override { LoadDefault(); }
};

} // namespace Game
