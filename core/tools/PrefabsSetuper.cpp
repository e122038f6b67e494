/*
 * Builds a grid of prefab copies: one line object per row, with its copies as children. Just the
 * lines are recorded in spawned, which ClearPrefs walks and empties. Calling SetupPrefs again
 * without clearing adds a second set of lines.
 */
#include "core/tools/PrefabsSetuper.h"

#include <string>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

namespace Game {

void PrefabsSetuper::SetupPrefs() {
    Engine::SceneObject* parent = Holder ? Holder.get() : &gameObject();
    const Engine::SceneObject* prefab = Prefab.get();
    for (int32_t i = 0; i < Lines; ++i) {
        Engine::SceneObject* line = scene().CreateObject("Line" + std::to_string(i), parent);
        line->transform().SetPositionAndRotation(Engine::Vector3(0.f), Engine::Math::Identity());
        spawned.emplace_back(line);
        // Without a prefab the lines are still made, but stay empty.
        if (!prefab) continue;
        for (int32_t j = 0; j < Raws; ++j) {
            const Engine::Vector3 at(static_cast<float>(i) * VerticalOffset, 0.f,
                                     static_cast<float>(j) * HorizontalOffset);
            const Engine::Quaternion none = Engine::Math::Identity();
            Engine::SceneObject* copy = Engine::Instantiate(scene(), *prefab, at, none, &line->transform());
            copy->SetActive(true);
        }
    }
}

void PrefabsSetuper::ClearPrefs() {
    for (const auto& ref : spawned)
        if (Engine::SceneObject* o = ref.get()) scene().DestroyImmediate(o);
    spawned.clear();
}

} // namespace Game
