#include "core/quality/QualityButton.h"

#include "core/quality/QualityManager.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void QualityButton::OnCreate() {
    subscription_ = QualityManager::updateQuality.Subscribe([this] { UpdateButtonState(); }, this);
}

void QualityButton::SetQualityLvl() {
    QualityManager::ChangeQuality(QualityLvl, ApplyNow);
}

void QualityButton::UpdateButtonState() {
    const bool selected = QualityManager::QualityLvl() == QualityLvl;
    if (Engine::SceneObject* on = OnStateObject.get()) on->SetActive(selected);
    if (Engine::SceneObject* off = OffStateObject.get()) off->SetActive(!selected);
}

} // namespace Game
