#pragma once
// The scene inspector window: the object tree, and the selected object's components with their fields,
// edited through the fields' JSON (numbers, booleans and strings in place, the rest as JSON text).
#include "engine/scene/Ref.h"

namespace Engine {

class Scene;
class SceneObject;

// Call between ImGui::NewFrame and ImGui::Render.
void DrawInspector(Scene& scene, Ref<SceneObject>& selected);

} // namespace Engine
