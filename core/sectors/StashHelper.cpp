/*
 * Forwards the authoring command to the StashManager on the same object, if present.
 */
#include "core/sectors/StashHelper.h"

#include "core/sectors/StashManager.h"

namespace Game {

void StashHelper::UpdateObjects() {
    if (auto* stash = GetComponent<StashManager>()) stash->UpdateObjects();
}

} // namespace Game
