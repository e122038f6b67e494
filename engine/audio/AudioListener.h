#pragma once
// Where the scene is heard from: its object's position and orientation set 3D pan and distance.
// One per scene; with none, 3D sources are heard from the origin.
#include "engine/scene/ComponentType.h"

namespace Engine {

class AudioListener : public Component {
    VANTAGE_COMPONENT("AudioListener")
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B&) {}
};

} // namespace Engine
