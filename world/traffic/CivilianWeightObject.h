#pragma once
// A designer's marker: the pedestrians that walk around the place it stands.
#include "engine/scene/ComponentType.h"
#include "world/traffic/PrefabDistribution.h"

namespace Game::Traffic {

class CivilianWeightObject : public Engine::Component {
    VANTAGE_COMPONENT("CivilianWeightObject")
public:
    bool IsDebug = false;
    PrefabDistribution Distribution;

    // The object as the log names it: its name and, in parentheses, its type.
    std::string LogName() const { return gameObject().name() + " (CivilianWeightObject)"; }

    template <class B> static void Describe(B& t) {
        t.Field("IsDebug", &CivilianWeightObject::IsDebug);
        t.Field("Distribution", &CivilianWeightObject::Distribution);
    }
};

} // namespace Game::Traffic
