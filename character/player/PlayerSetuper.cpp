#include "character/player/PlayerSetuper.h"

#include "camera/CameraManager.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

namespace {

void SetShown(Engine::SceneObject& root, const char* path, bool shown) {
    if (Engine::Transform* node = root.transform().Find(path)) node->gameObject().SetActive(shown);
}

} // namespace

void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& helper, Engine::SceneObject* /*uiRoot*/) {
    Game::Player* hero = helper.PlayerScript.get();
    if (!hero) return;
    if (CameraManager* camera = CameraManager::Instance()) camera->SetCameraTarget(&hero->gameObject());
    if (MiniMap* map = MiniMap::Instance()) map->SetTarget(&hero->gameObject());
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& /*defaultHelper*/,
                            Engine::SceneObject* uiRoot) {
    // Without a HUD there are no buttons to set.
    if (!uiRoot) return;
    const bool transforms = !helper.TransformationControlsPanels.empty();
    SetShown(*uiRoot, kTransformationButtonPath, transforms);
    SetShown(*uiRoot, kGetInButtonPath, !transforms);
}

} // namespace Game
