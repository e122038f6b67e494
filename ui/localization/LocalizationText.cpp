#include "ui/localization/LocalizationText.h"

#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationManager.h"

namespace Game {

void LocalizationText::OnStart() {
    Apply();
}

// Every frame: a language switch shows within one frame, and text other code writes is put back.
void LocalizationText::OnFrame() {
    Apply();
}

void LocalizationText::Apply() {
    Engine::Text* label = GetComponent<Engine::Text>();
    if (!label) return;
    std::string value = LocalizationManager::GetInstance().GetValue(key).value_or("");
    if (label->text != value) label->text = std::move(value);
}

} // namespace Game
