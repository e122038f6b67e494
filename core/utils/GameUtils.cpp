/*
 * Walks the template tree from the root down and writes local poses; children that only the
 * subject has keep theirs.
 */
#include "core/utils/GameUtils.h"

#include "engine/scene/SceneObject.h"

namespace Game::GameUtils {

void CopyTransforms(const Engine::Transform& ethalon, Engine::Transform& subject) {
    subject.SetLocalPose(ethalon.localPosition(), ethalon.localRotation(), ethalon.localScale());
    for (int i = 0; i < ethalon.childCount(); ++i) {
        const Engine::Transform* from = ethalon.GetChild(i);
        const std::string& name = from->gameObject().name();
        // The index is the quick guess for trees in the same order; the name check catches
        // reordered or missing children before Find searches.
        Engine::Transform* to = i < subject.childCount() ? subject.GetChild(i) : nullptr;
        if (!to || to->gameObject().name() != name) to = subject.Find(name);
        if (to) CopyTransforms(*from, *to);
    }
}

} // namespace Game::GameUtils
