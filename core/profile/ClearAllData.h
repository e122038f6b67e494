#pragma once
// Reset buttons: each deletes every entry of the settings store.
#include "engine/scene/ComponentType.h"

namespace Game {

class ClearAllData : public Engine::Component {
    VANTAGE_COMPONENT("ClearAllData")
public:
    bool Clear = false; // a switch for authoring tools; not read while playing

    void ClearAll();

    template <class B> static void Describe(B& t) {
        t.Field("Clear", &ClearAllData::Clear);
        t.Operation("ClearAll", &ClearAllData::ClearAll);
    }
};

class ClearPrefsButton : public Engine::Component {
    VANTAGE_COMPONENT("ClearPrefsButton")
public:
    void Click();

    template <class B> static void Describe(B& t) { t.Operation("Click", &ClearPrefsButton::Click); }
};

} // namespace Game
