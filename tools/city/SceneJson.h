#pragma once
// Objects of an editing scene written back as template JSON, the form the scene loader reads: only what
// differs from a fresh object or component is written, references as paths from the template's root.
#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"

namespace City {

using OrderedJson = nlohmann::ordered_json;

// `root` and everything below it, as a template.
OrderedJson WriteTemplate(const Engine::SceneObject& root);

} // namespace City
