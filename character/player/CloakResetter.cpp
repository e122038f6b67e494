#include "character/player/CloakResetter.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void CloakResetter::OnStart() {
    if (!cloak) cloak = GetComponent<Game::Cloth>();
}

void CloakResetter::OnEnable() {
    Game::Cloth* cloth = cloak.get();
    if (!cloth) return;
    cloth->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    if (reseted) return;
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    // Without a cloth there is nothing to switch on; the wait still ends.
    if (Game::Cloth* cloth = cloak.get()) cloth->SetEnabled(true);
    reseted = true;
    if (DebugLog) Engine::Log::Info(kResetLine, gameObject().name());
}

} // namespace Game
