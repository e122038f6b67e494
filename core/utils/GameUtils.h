#pragma once
// Transform hierarchy copying, shared by pooled vehicles resetting their parts from the template.
#include "engine/scene/Transform.h"

namespace Game::GameUtils {

// Local pose from ethalon onto subject, then the same for children paired by index while the names agree,
// else by name; children the subject lacks are skipped.
void CopyTransforms(const Engine::Transform& ethalon, Engine::Transform& subject);

} // namespace Game::GameUtils

namespace Game::Utils {
inline void CopyTransforms(const Engine::Transform& ethalon, Engine::Transform& subject) {
    GameUtils::CopyTransforms(ethalon, subject);
}
} // namespace Game::Utils
