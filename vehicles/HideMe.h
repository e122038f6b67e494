#pragma once
// Hides a set of models while the hero sits in any vehicle but a motorcycle (his own shadow parts, say).
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class HideMe : public Engine::Component {
    VANTAGE_COMPONENT("HideMe")
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Models;

    bool IsHidden() const { return isHiden; }
    void OnFrame() override;

    template <class B> static void Describe(B& t) { t.Field("Models", &HideMe::Models); }

private:
    bool isHiden = false;
};

} // namespace Game::Vehicle
