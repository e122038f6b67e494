/*
 * Describes a grid builder to the engine: its settings and its two operations are published by
 * name through Describe, and the tools panel turns the operations into buttons that call
 * SetupPrefs and ClearPrefs directly.
 */
#pragma once
// Authoring tool: a grid of template instances, one "Line<i>" object per line.
#include <cstdint>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PrefabsSetuper : public Engine::Component {
    VANTAGE_COMPONENT("PrefabsSetuper")
public:
    Engine::Ref<Engine::SceneObject> Prefab;
    // None: this object.
    Engine::Ref<Engine::SceneObject> Holder;
    int32_t Lines = 0;
    int32_t Raws = 0;
    float HorizontalOffset = 0.f;
    float VerticalOffset = 0.f;
    // Not passed to Describe, unlike the settings, so the list is not among the described fields.
    std::vector<Engine::Ref<Engine::SceneObject>> spawned;
    // Setup and Clear are plain described values; the panel's buttons call the operations without
    // touching them.
    bool Setup = false;
    bool Clear = false;

    void SetupPrefs();
    // At once, with their children.
    void ClearPrefs();

    // The strings are the published names, and operation names also serve as button labels.
    template <class B> static void Describe(B& t) {
        t.Field("Prefab", &PrefabsSetuper::Prefab);
        t.Field("Holder", &PrefabsSetuper::Holder);
        t.Field("Lines", &PrefabsSetuper::Lines);
        t.Field("Raws", &PrefabsSetuper::Raws);
        t.Field("HorizontalOffset", &PrefabsSetuper::HorizontalOffset);
        t.Field("VerticalOffset", &PrefabsSetuper::VerticalOffset);
        t.Field("Setup", &PrefabsSetuper::Setup);
        t.Field("Clear", &PrefabsSetuper::Clear);
        t.Operation("SetupPrefs", &PrefabsSetuper::SetupPrefs);
        t.Operation("ClearPrefs", &PrefabsSetuper::ClearPrefs);
    }
};

} // namespace Game
