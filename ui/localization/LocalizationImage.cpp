#include "ui/localization/LocalizationImage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/localization/LocalizationManager.h"

namespace Game {

// A picture shown again after a switch made while it was hidden is right in its first frame.
void LocalizationImage::OnEnable() {
    if (key != LocalizationManager::GetInstance().language) Apply();
}

void LocalizationImage::OnStart() {
    Apply();
}

// After the frame hooks, like the labels, so pictures and texts change in the same frame.
void LocalizationImage::OnAfterFrame() {
    if (key != LocalizationManager::GetInstance().language) Apply();
}

void LocalizationImage::Apply() {
    key = LocalizationManager::GetInstance().language;
    const std::string* picture = key == LocalizationManager::chinese   ? &zh
                                 : key == LocalizationManager::english ? &en
                                                                       : nullptr;
    Engine::Image* image = GetComponent<Engine::Image>();
    if (!picture || !image || image->spritePath == *picture) return;
    image->SetSprite(nullptr); // drop the old picture; the new path loads on the next draw
    image->spritePath = *picture;
}

} // namespace Game
