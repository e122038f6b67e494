#include "ui/localization/LocalizationText.h"

#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationManager.h"

namespace Game {

// A label shown again after a switch made while it was hidden is right in its first frame.
void LocalizationText::OnEnable() {
    Apply();
}

void LocalizationText::OnStart() {
    Apply();
}

// After the frame hooks, so a switch made by any frame hook (a button, a key) is on every label in the
// frame it happened, and text other code writes into the label is put back before it is drawn.
void LocalizationText::OnAfterFrame() {
    Apply();
}

void LocalizationText::Apply() {
    if (!looked_) {
        label_ = GetComponent<Engine::Text>();
        looked_ = true;
    }
    Engine::Text* label = label_.get();
    if (!label) return;
    LocalizationManager& manager = LocalizationManager::GetInstance();
    const std::string* value = manager.Find(key);
    if (!value) {
        // Asked of the manager once per language, not every frame.
        if (reportedFor_ != manager.language || reportedKey_ != key) {
            manager.ReportMissingKey(key, gameObject().name());
            reportedFor_ = manager.language;
            reportedKey_ = key;
        }
        if (!label->text.empty()) label->text.clear();
        return;
    }
    if (label->text != *value) label->text = *value;
}

} // namespace Game
